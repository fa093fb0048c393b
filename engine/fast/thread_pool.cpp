#include "thread_pool.h"

namespace morvo {

ThreadPool& ThreadPool::instance() {
  static ThreadPool threads;
  return threads;
}

void ThreadPool::start(int count, const std::function<void(int)>& work) {
  {
    const std::lock_guard lock(mutex_);
    while (static_cast<int>(threads_.size()) < count - 1) addThread();
    work_ = &work;
    count_ = count;
    running_ = count - 1;
    ++round_;
  }
  wake_.notify_all();
}

// A thread takes part in the rounds that start after it: one added between
// rounds must not take the last round, finished, for a new one.
void ThreadPool::addThread() {
  const int index = static_cast<int>(threads_.size()) + 1;
  threads_.emplace_back([this, index, seen = round_] { serve(index, seen); });
  threadCount_.store(static_cast<int>(threads_.size()));
}

void ThreadPool::prepare(int count) {
  const std::lock_guard lock(mutex_);
  if (static_cast<int>(threads_.size()) >= count - 1 || starting_ || stopping_) return;
  starting_ = true;
  if (starter_.joinable()) starter_.join();  // done: it cleared starting_ last
  starter_ = std::thread([this, count] { startThreads(count); });
}

// One thread at a time, so that start() never waits long for the lock.
void ThreadPool::startThreads(int count) {
  for (;;) {
    const std::lock_guard lock(mutex_);
    if (static_cast<int>(threads_.size()) >= count - 1 || stopping_) {
      starting_ = false;
      return;
    }
    addThread();
  }
}

bool ThreadPool::isReady(int count) const { return threadCount_.load() >= count - 1; }

void ThreadPool::wait() {
  std::unique_lock lock(mutex_);
  finished_.wait(lock, [this] { return running_ == 0; });
}

// Each round every thread wakes; those the round needs run their share.
// A caller waits for them all before it starts the next round, so no thread
// can still be in one round when the next begins.
void ThreadPool::serve(int index, std::uint64_t seen) {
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
  if (starter_.joinable()) starter_.join();
  wake_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

}  // namespace morvo
