#include "core/ledger/ledger_block_cutter.h"

#include <algorithm>
#include <array>

#include "core/text/byte_window.h"

namespace velmora {
namespace {

constexpr std::array<char, 1> kCr = {'\r'};
constexpr std::array<char, 1> kLf = {'\n'};
constexpr std::array<char, 1> kComma = {','};

}  // namespace

// Inlined into the marking loop, which keeps the stretch in registers.
[[gnu::always_inline]] inline LedgerBlockCutter::StretchMarks LedgerBlockCutter::MarksAt(
    const char* at, const char* end) {
  if (at >= end) return {};
  const ByteWindow window(at, end);
  return {window.Marks<kCr>(), window.Marks<kLf>(), window.Marks<kComma>()};
}

void LedgerBlockCutter::Begin(std::string_view block) {
  block_ = block;
  stretches_ = (block.size() + kStretch - 1) / kStretch;
  marked_ = 0;
  // One more stretch of no marks for MarksFrom near the end.
  if (commas_.size() < stretches_ + 1) commas_.resize(stretches_ + 1);
  commas_[stretches_] = 0;
  // A record for each byte of a chunk at most, and four written past the last: no more than
  // the block needs, since a cutter may be made for a few lines only.
  const size_t chunkBytes = std::min(stretches_, kChunkStretches) * kStretch;
  if (breakEnds_.size() < chunkBytes + 4) breakEnds_.resize(chunkBytes + 4);
  next_ = MarksAt(block.data(), block.data() + block.size());
}

bool LedgerBlockCutter::MarkChunk() {
  if (marked_ == stretches_) return false;
  // The loop works on copies in registers: its stores of marks could otherwise be the
  // members' own bytes, for all the compiler knows, and it would reload them each time.
  const char* const bytes = block_.data();
  const char* const end = bytes + block_.size();
  const size_t last = std::min(stretches_, marked_ + kChunkStretches);
  uint64_t* const commas = commas_.data();
  uint32_t* const breakEnds = breakEnds_.data();
  StretchMarks next = next_;
  size_t breakCount = 0;
  for (size_t k = marked_; k < last; ++k) {
    const StretchMarks marks = next;
    next = MarksAt(bytes + (k + 1) * kStretch, end);
    commas[k] = marks.commas;
    const uint64_t lfAfter = marks.lf >> 1 | next.lf << (kStretch - 1);
    uint64_t ends = marks.lf | (marks.cr & ~lfAfter);
    const auto base = static_cast<uint32_t>(k * kStretch);
    // Four records are written unconditionally, which covers a stretch of ordinary lines
    // without a branch on how many of them end in it; the count keeps only the real ones.
    uint32_t* const out = breakEnds + breakCount;
    size_t count = 0;
#pragma GCC unroll 4
    for (int i = 0; i < 4; ++i) {
      // The top bit keeps the count of zeros defined, and branch-free, once no end is left.
      out[i] = base + static_cast<uint32_t>(__builtin_ctzll(ends | uint64_t{1} << 63));
      count += ends != 0 ? 1 : 0;
      ends &= ends - 1;
    }
    for (; ends != 0; ends &= ends - 1) {
      out[count++] = base + static_cast<uint32_t>(__builtin_ctzll(ends));
    }
    breakCount += count;
  }
  marked_ = last;
  next_ = next;
  breakCount_ = breakCount;
  return true;
}

}  // namespace velmora
