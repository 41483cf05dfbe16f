/*
 * Checks that one worker runs jobs one after another on a thread other than the caller's, that a
 * new job asks the running one to stop, and that destroying the worker waits for the job. Each job
 * reports through a promise, and the test thread waits on its future before the next step, so the
 * order of events is forced rather than timed.
 */
#include "core/tasks/background_worker.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <optional>
#include <stop_token>

namespace velmora {
namespace {

// An upper limit, not a delay: a wait returns as soon as its future is ready.
constexpr std::chrono::seconds kPatience{30};

// Blocks a job until its stop is requested, as slow work that checks its token would end.
void WaitForStop(const std::stop_token& stop) {
  std::mutex mutex;
  std::condition_variable_any stopped;
  std::unique_lock lock(mutex);
  // The predicate stays false and nothing notifies, so only a stop request ends this wait.
  stopped.wait(lock, stop, [] { return false; });
}

bool Ready(const std::future<void>& future) {
  return future.wait_for(kPatience) == std::future_status::ready;
}

TEST(BackgroundWorkerTest, RunsEachJobOnAThreadOfItsOwn) {
  BackgroundWorker worker;
  std::promise<std::thread::id> ran;
  worker.Start([&](std::stop_token) { ran.set_value(std::this_thread::get_id()); });
  std::future<std::thread::id> thread = ran.get_future();
  ASSERT_EQ(thread.wait_for(kPatience), std::future_status::ready);
  EXPECT_NE(thread.get(), std::this_thread::get_id());

  std::promise<void> second;
  worker.Start([&](std::stop_token) { second.set_value(); });
  EXPECT_TRUE(Ready(second.get_future()));
}

TEST(BackgroundWorkerTest, ANewJobStopsTheRunningOne) {
  BackgroundWorker worker;
  std::promise<void> began;
  std::atomic<bool> stopped = false;
  worker.Start([&](std::stop_token stop) {
    began.set_value();
    WaitForStop(stop);
    // Set only after the wait ends, so finding it true once the next job has run shows that the
    // two did not overlap.
    stopped = true;
  });
  ASSERT_TRUE(Ready(began.get_future()));
  std::promise<void> next;
  worker.Start([&](std::stop_token) { next.set_value(); });
  EXPECT_TRUE(Ready(next.get_future()));
  EXPECT_TRUE(stopped);
}

TEST(BackgroundWorkerTest, AJobNotBegunGivesWayToALaterOne) {
  BackgroundWorker worker;
  std::promise<void> began;
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  // This job ignores its token, so the stop asked for by the later Start calls cannot free the
  // worker before release is set.
  worker.Start([&, released](std::stop_token) {
    began.set_value();
    released.wait();
  });
  ASSERT_TRUE(Ready(began.get_future()));
  std::atomic<bool> replacedRan = false;
  worker.Start([&](std::stop_token) { replacedRan = true; });
  std::promise<void> latest;
  worker.Start([&](std::stop_token) { latest.set_value(); });
  // Must follow both Start calls; released earlier, the middle job could begin before the last one
  // replaced it.
  release.set_value();
  EXPECT_TRUE(Ready(latest.get_future()));
  EXPECT_FALSE(replacedRan);
}

TEST(BackgroundWorkerTest, ClosingStopsTheRunningJobAndWaitsForIt) {
  std::atomic<bool> stopped = false;
  {
    BackgroundWorker worker;
    std::promise<void> began;
    worker.Start([&](std::stop_token stop) {
      began.set_value();
      WaitForStop(stop);
      stopped = true;
    });
    ASSERT_TRUE(Ready(began.get_future()));
  }
  // Needs no wait: the worker's destructor has returned by now, so the job must have ended.
  EXPECT_TRUE(stopped);
}

}  // namespace
}  // namespace velmora
