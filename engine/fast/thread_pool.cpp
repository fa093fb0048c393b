#include "thread_pool.h"

namespace morvo {

ThreadPool& ThreadPool::instance() {
  static ThreadPool threads;
  return threads;
}

void ThreadPool::start(int count, const std::function<void(int)>& work) {
  {
    const std::lock_guard lock(mutex_);
    while (static_cast<int>(threads_.size()) < count - 1) {
      const int index = static_cast<int>(threads_.size()) + 1;
      threads_.emplace_back([this, index] { serve(index); });
    }
    work_ = &work;
    count_ = count;
    running_ = count - 1;
    ++round_;
  }
  wake_.notify_all();
}

void ThreadPool::wait() {
  std::unique_lock lock(mutex_);
  finished_.wait(lock, [this] { return running_ == 0; });
}

// Each round every thread wakes; those the round needs run their share.
// A caller waits for them all before it starts the next round, so no thread
// can still be in one round when the next begins.
void ThreadPool::serve(int index) {
  std::uint64_t seen = 0;
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this, seen] { return stopping_ || round_ != seen; });
    if (stopping_) return;
    seen = round_;
    if (index >= count_) continue;
    const std::function<void(int)>& work = *work_;
    lock.unlock();
    work(index);
    lock.lock();
    if (--running_ == 0) finished_.notify_one();
  }
}

ThreadPool::~ThreadPool() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

}  // namespace morvo
