// The pool the search threads live in: every round runs each share once, on
// threads started then or ahead of time, and a thread started between rounds
// waits for the next one.

#include "thread_pool.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <functional>
#include <thread>

namespace morvo {
namespace {

struct Round {
  std::array<std::atomic<int>, 8> runs{};
  std::function<void(int)> work = [this](int index) { ++runs[static_cast<std::size_t>(index)]; };

  void expectRan(int count) const {
    for (int i = 0; i < 8; ++i) EXPECT_EQ(runs[static_cast<std::size_t>(i)], i >= 1 && i < count);
  }
};

void waitUntilReady(const ThreadPool& pool, int count) {
  while (!pool.isReady(count)) std::this_thread::yield();
}

TEST(ThreadPool, RunsEachShareOfARoundOnce) {
  ThreadPool pool;
  EXPECT_FALSE(pool.isReady(4));
  Round first;
  pool.start(4, first.work);
  pool.wait();
  first.expectRan(4);
  EXPECT_TRUE(pool.isReady(4));
  Round smaller;
  pool.start(3, smaller.work);
  pool.wait();
  smaller.expectRan(3);
}

TEST(ThreadPool, ThreadsStartedAheadTakeOnlyLaterRounds) {
  ThreadPool pool;
  Round small;
  pool.start(2, small.work);
  pool.wait();
  pool.prepare(6);
  waitUntilReady(pool, 6);
  small.expectRan(2);
  Round large;
  pool.start(6, large.work);
  pool.wait();
  large.expectRan(6);
}

TEST(ThreadPool, StartDoesNotWaitForPrepareToFinish) {
  ThreadPool pool;
  pool.prepare(8);
  Round round;
  pool.start(8, round.work);
  pool.wait();
  round.expectRan(8);
}

}  // namespace
}  // namespace morvo
