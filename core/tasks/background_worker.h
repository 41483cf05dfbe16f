#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <stop_token>
#include <thread>

namespace velmora {

// The one way the program works off the window thread: a window that has slow work (reading a
// year of ledgers, learning a month's descriptions) owns one worker, which runs that work on a
// thread of its own, one job after the other.
//
// A job gets a stop token and ends soon once a stop is requested; what it reports it hands to
// the window's thread by the window's own means. Starting a job asks the running one to stop
// and takes the place of one that has not begun, since only the latest request still matters.
// Destroying the worker, when its window closes, stops the running job and joins the thread, so
// no job outlives the window it reports to.
class BackgroundWorker {
 public:
  using Job = std::function<void(std::stop_token)>;

  BackgroundWorker();
  ~BackgroundWorker();
  BackgroundWorker(const BackgroundWorker&) = delete;
  BackgroundWorker& operator=(const BackgroundWorker&) = delete;

  void Start(Job job);

 private:
  void Run(std::stop_token stop);

  std::mutex mutex_;
  std::condition_variable_any wake_;
  Job next_;                  // the job that has not begun
  std::stop_source running_;  // the stop of the job that runs
  // Last, so that the thread starts once the rest is in place.
  std::jthread thread_;
};

}  // namespace velmora
