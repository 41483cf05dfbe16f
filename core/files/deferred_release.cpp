#include "core/files/deferred_release.h"

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include <condition_variable>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>
#include <vector>

namespace velmora {
namespace {

// One thread for the whole process closes what the holds hand it. A thread per release would
// cost more to start than the release it takes off the caller.
struct Releaser {
  std::mutex mutex;
  std::condition_variable wake;
  std::vector<int> waiting;
  bool running = false;
};

// Never destroyed: the thread waits on it until the process ends.
Releaser& TheReleaser() {
  static Releaser* const releaser = new Releaser;
  return *releaser;
}

[[noreturn]] void Release(Releaser& releaser) {
  std::unique_lock lock(releaser.mutex);
  for (;;) {
    releaser.wake.wait(lock, [&releaser] { return !releaser.waiting.empty(); });
    std::vector<int> descriptors;
    descriptors.swap(releaser.waiting);
    lock.unlock();
    for (const int fd : descriptors) ::close(fd);
    lock.lock();
  }
}

// A forked process gets the descriptors still waiting but not the thread, and must not get
// the lock in the middle of a hand-over: the fork waits for the lock, and the new process
// starts a thread of its own at its first release. Its condition variable still counts the
// thread that waited on it as a waiter, for which a notify would wait forever in the new
// process: it gets a new one, with no waiter.
void KeepAcrossForks() {
  ::pthread_atfork([] { TheReleaser().mutex.lock(); }, [] { TheReleaser().mutex.unlock(); },
                   [] {
                     Releaser& releaser = TheReleaser();
                     new (&releaser.wake) std::condition_variable;
                     releaser.running = false;
                     releaser.mutex.unlock();
                   });
}

}  // namespace

// O_PATH reads nothing and opens anything without waiting, a FIFO as well, yet keeps the file.
DeferredRelease::DeferredRelease(const std::filesystem::path& file)
    : fd_(::open(file.c_str(), O_PATH | O_CLOEXEC)) {}

DeferredRelease::~DeferredRelease() {
  if (fd_ < 0) return;
  static std::once_flag forks;
  std::call_once(forks, KeepAcrossForks);
  Releaser& releaser = TheReleaser();
  const std::lock_guard lock(releaser.mutex);
  if (!releaser.running) {
    try {
      std::thread(Release, std::ref(releaser)).detach();
      releaser.running = true;
    } catch (const std::system_error&) {
      ::close(fd_);
      return;
    }
  }
  releaser.waiting.push_back(fd_);
  releaser.wake.notify_one();
}

}  // namespace velmora
