#include "core/tasks/background_worker.h"

#include <utility>

namespace velmora {

BackgroundWorker::BackgroundWorker() : thread_([this](std::stop_token stop) { Run(stop); }) {}

BackgroundWorker::~BackgroundWorker() {
  {
    // Both under the lock, so that the thread cannot begin a job that nothing would stop.
    std::lock_guard lock(mutex_);
    thread_.request_stop();
    running_.request_stop();
  }
  thread_.join();
}

void BackgroundWorker::Start(Job job) {
  std::lock_guard lock(mutex_);
  running_.request_stop();
  next_ = std::move(job);
  wake_.notify_one();
}

void BackgroundWorker::Run(std::stop_token stop) {
  while (true) {
    Job job;
    std::stop_token jobStop;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, stop, [this] { return static_cast<bool>(next_); });
      if (stop.stop_requested()) return;
      job = std::exchange(next_, nullptr);
      running_ = std::stop_source();
      jobStop = running_.get_token();
    }
    job(jobStop);
  }
}

}  // namespace velmora
