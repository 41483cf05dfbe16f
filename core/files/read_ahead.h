#pragma once

#include <atomic>
#include <cstddef>
#include <stop_token>
#include <thread>

#include "core/files/line_block_reader.h"

namespace velmora {

// Reads a file's first bytes into a fixed buffer on a thread of its own, so that the caller
// can work on the bytes already in while the next ones are read: the time is then about the
// longer of the two instead of their sum. The reader is only used by that thread until it
// ends; the caller goes on with it (to read what follows, or to ask whether it failed) once
// this object is gone.
class ReadAhead {
 public:
  // Starts reading at most `count` bytes into `into`, which stays in place until this object
  // is gone.
  ReadAhead(LineBlockReader& reader, char* into, size_t count);
  ReadAhead(const ReadAhead&) = delete;
  ReadAhead& operator=(const ReadAhead&) = delete;

  // The count of bytes read, once it is more than `seen` or no more are coming (`count` are
  // read, the file ended or a read failed).
  size_t Wait(size_t seen) const;

 private:
  // The count of bytes read, with kDone set once no more are coming: one word, so that the
  // caller can wait for either to change.
  static constexpr size_t kDone = size_t{1} << (sizeof(size_t) * 8 - 1);

  void Fill(std::stop_token stop, LineBlockReader& reader, char* into, size_t count);

  std::atomic<size_t> state_{0};
  // Last, so that the thread is joined before the state it writes to goes; a caller that
  // leaves early (by an exception) stops it at its next read.
  std::jthread thread_;
};

}  // namespace velmora
