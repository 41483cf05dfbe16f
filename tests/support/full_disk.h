#pragma once

#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

namespace velmora::testing {

// Writes that extend a file fail in this process while it lives, as on a full disk: a limit
// on the size of the files written (the writes fail with EFBIG, which the program takes for a
// full disk, and the signal that comes with it is ignored).
class FileSizeLimit {
 public:
  FileSizeLimit() {
    ::getrlimit(RLIMIT_FSIZE, &before_);
    ignored_ = ::signal(SIGXFSZ, SIG_IGN);
    rlimit none = before_;
    none.rlim_cur = 0;
    ::setrlimit(RLIMIT_FSIZE, &none);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &before_);
    ::signal(SIGXFSZ, ignored_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit before_{};
  sighandler_t ignored_ = SIG_DFL;
};

// A folder on a disk that the test fills and frees, in a child process: a small tmpfs in a
// mount namespace of the child's own where it may mount one, else the file size limit above.
class FillableDisk {
 public:
  const std::filesystem::path& folder() const { return folder_; }
  bool isTmpfs() const { return tmpfs_; }
  void Fill() {
    if (!tmpfs_) {
      limit_.emplace();
      return;
    }
    std::ofstream filler(folder_ / "filler", std::ios::binary);
    const std::string block(4096, 'f');
    while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) &&
           filler.flush()) {
    }
  }
  void Free() {
    if (!tmpfs_) {
      limit_.reset();
      return;
    }
    std::filesystem::remove(folder_ / "filler");
  }

  // Runs `body` in a child process with the disk at `folder` (an empty folder made there);
  // the child's exit status, -1 when it did not exit.
  static int RunInChild(const std::filesystem::path& folder,
                        const std::function<int(FillableDisk&)>& body) {
    std::filesystem::create_directories(folder);
    const pid_t child = ::fork();
    if (child == 0) {
      FillableDisk disk;
      disk.folder_ = folder;
      disk.tmpfs_ = MountTmpfs(folder);
      ::_exit(body(disk));
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
  }

 private:
  static bool MountTmpfs(const std::filesystem::path& folder) {
    const uid_t uid = ::geteuid();
    const gid_t gid = ::getegid();
    if (::unshare(CLONE_NEWNS) != 0) {
      if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
      // The files made stay the test's own.
      const auto write = [](const char* file, const std::string& text) {
        std::ofstream out(file);
        return static_cast<bool>(out << text);
      };
      write("/proc/self/setgroups", "deny");
      if (!write("/proc/self/uid_map", std::to_string(uid) + " " + std::to_string(uid) + " 1") ||
          !write("/proc/self/gid_map", std::to_string(gid) + " " + std::to_string(gid) + " 1")) {
        return false;
      }
    }
    // Nothing mounted here reaches the test's own mount namespace.
    if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return false;
    return ::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=64k") == 0;
  }

  std::filesystem::path folder_;
  bool tmpfs_ = false;
  std::optional<FileSizeLimit> limit_;
};

}  // namespace velmora::testing
