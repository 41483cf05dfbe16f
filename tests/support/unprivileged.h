#pragma once

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace velmora::testing {

// The user and group "nobody", who owns nothing the test makes.
inline constexpr uid_t kNobody = 65534;

// Runs `action` where permissions hold: as root (whom they do not stop) in a child process
// that has become kNobody, otherwise in this process. Whether it returned true.
inline bool RunUnprivileged(const std::function<bool()>& action) {
  if (::geteuid() != 0) return action();
  const pid_t child = ::fork();
  if (child == 0) {
    const bool done = ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0 && action();
    ::_exit(done ? 0 : 1);
  }
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace velmora::testing
