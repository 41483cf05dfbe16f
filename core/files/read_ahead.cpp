#include "core/files/read_ahead.h"

#include <algorithm>
#include <system_error>

namespace velmora {
namespace {

// As much as a plain copy of a file reads at once.
constexpr size_t kReadSize = 128 * 1024;

}  // namespace

ReadAhead::ReadAhead(LineBlockReader& reader, char* into, size_t count) {
  try {
    thread_ = std::jthread(
        [this, &reader, into, count](std::stop_token stop) { Fill(stop, reader, into, count); });
  } catch (const std::system_error&) {
    // No thread to be had: the bytes are then read before the caller sees any, as they would
    // be without reading ahead.
    Fill({}, reader, into, count);
  }
}

void ReadAhead::Fill(std::stop_token stop, LineBlockReader& reader, char* into, size_t count) {
  size_t read = 0;
  while (read < count && !stop.stop_requested()) {
    const size_t got = reader.ReadInto(into + read, std::min(kReadSize, count - read));
    if (got == 0) break;
    read += got;
    // Release: the bytes just read are visible to the caller that sees the new count.
    state_.store(read, std::memory_order_release);
    state_.notify_one();
  }
  state_.store(read | kDone, std::memory_order_release);
  state_.notify_one();
}

size_t ReadAhead::Wait(size_t seen) const {
  size_t state = state_.load(std::memory_order_acquire);
  while ((state & kDone) == 0 && state <= seen) {
    state_.wait(state, std::memory_order_acquire);
    state = state_.load(std::memory_order_acquire);
  }
  return state & ~kDone;
}

}  // namespace velmora
