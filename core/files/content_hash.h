#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

namespace velmora {

// A running 64-bit hash of a file's bytes, fed with them in pieces of any size as they are read
// or written, so that naming a whole file's content costs no read of its own: XXH3, which takes
// under 2 ms for the 33 MB of the benchmarks' 1,000,000-line ledger in reads of 128 KiB, and
// gives the same value for the same bytes from one run, build and machine to the next. Enough
// to tell two versions of a file apart; not meant to resist an adversary.
class ContentHash {
 public:
  ContentHash();
  ContentHash(ContentHash&&) noexcept;
  ContentHash& operator=(ContentHash&&) noexcept;
  ~ContentHash();

  void Add(std::string_view bytes);
  // The hash of every byte added so far.
  uint64_t Value() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace velmora
