#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace morvo {

// A thread pool: threads that stay alive from search to search, so that
// sharing out a search's work costs a wake-up rather than starting threads.
// Its threads are started the first time they are needed, or ahead of that
// by prepare().
class ThreadPool {
 public:
  static ThreadPool& instance();

  // Runs work(1) to work(count - 1) on threads of the pool and returns at
  // once; wait() returns when all of them have returned. One caller at a
  // time, and `work` must live until wait() returns.
  void start(int count, const std::function<void(int)>& work);
  void wait();

  // Starts the threads a later start(count) needs on a thread of their own,
  // and returns at once: starting threads takes a millisecond or more, which
  // the caller can spend searching.
  void prepare(int count);
  // Whether the threads start(count) needs are running.
  bool isReady(int count) const;

  ~ThreadPool();

 private:
  void serve(int index, std::uint64_t seen);
  // Adds a thread; the caller holds `mutex_`.
  void addThread();
  void startThreads(int count);

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable finished_;
  std::vector<std::thread> threads_;  // thread i - 1 runs work(i)
  const std::function<void(int)>* work_ = nullptr;
  int count_ = 0;
  int running_ = 0;
  std::uint64_t round_ = 0;
  bool stopping_ = false;
  std::thread starter_;  // the thread prepare() started, if any
  bool starting_ = false;
  std::atomic<int> threadCount_ = 0;
};

}  // namespace morvo
