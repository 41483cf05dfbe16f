#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "core/ledger/ledger_line.h"

namespace velmora {

// Cuts a block of whole ledger lines, by the line rules of ForEachLine, in two passes over
// each few kilobytes: the first marks every 64 bytes once for the breaks and the commas and
// writes down where each break ends, and the second reads each line's end and first three
// commas off those records while the bytes are still in the nearest cache. Unlike a cutter
// that finds each line's end from the one before it, no line waits for the scan of the
// previous line's bytes, and no branch depends on how the lines fall in the 64-byte
// stretches. The records take a few bytes for every 64 of the largest block and are kept
// for the next block.
//
// Speed: what the load and the reports take on 1,000,000 lines (bench_ledger_file_bench
// ReadLedger/1000000, bench_reports_bench BM_Summarize, BM_ReadDailySums, BM_ComputeShares on
// their ledger of 1,000,000 lines; medians of 3 runs by turns, load average 8 on 15 cores):
// with this cutter 10.7, 6.2, 9.9 and 6.4 ms; with a plain cutter that reads a byte at a time
// 23.5, 13.5, 24.7 and 14.2 ms (2.2x to 2.5x). That plain cutter is LedgerLineCutter, which
// cuts single lines, and ledger_block_cutter_test.cpp holds this one to it.
class LedgerBlockCutter {
 public:
  // Calls `visit` with each line of the block, cut, until it returns false. False when a visit
  // ended it. Everything a line's visit calls is inlined into the loop: the visits are small,
  // and a million calls of them cost more than their work.
  template <typename Visit>
  [[gnu::flatten]] bool ForEachLine(std::string_view block, Visit&& visit);

 private:
  static constexpr size_t kStretch = 64;
  // Stretches marked before their lines are read: 4 KiB, which stays in the nearest cache.
  static constexpr size_t kChunkStretches = 64;

  // The two bytes CR LF as TwoBytesAt reads them.
  static constexpr uint16_t kCrLf = '\r' | '\n' << 8;
  static uint16_t TwoBytesAt(const char* at) {
    uint16_t bytes = 0;
    std::memcpy(&bytes, at, 2);
    return bytes;
  }

  // The marks of one stretch that the breaks' ends need: a CR ends a break unless an LF
  // follows it, and that LF may stand in the next stretch.
  struct StretchMarks {
    uint64_t cr = 0;
    uint64_t lf = 0;
    uint64_t commas = 0;
  };

  // The marks of the stretch at `at`; none past the end.
  static StretchMarks MarksAt(const char* at, const char* end);

  // Makes room for the block's records and marks its first stretch.
  void Begin(std::string_view block);
  // Marks the next chunk of stretches: their commas in commas_, the ends of the breaks in them
  // in breakEnds_[0, breakCount_); false when the block has no stretch left.
  bool MarkChunk();

  // The marks of the 64 bytes from `position` on, of which those past the stretches marked so
  // far are not yet known.
  static uint64_t MarksFrom(const std::vector<uint64_t>& marks, size_t position) {
    const size_t stretch = position / kStretch;
    const unsigned offset = position % kStretch;
    // Two shifts keep an offset of 0 from shifting by the whole width.
    return marks[stretch] >> offset | marks[stretch + 1] << 1 << (kStretch - 1 - offset);
  }

  // The first three commas of a line at `start` of the bytes marked so far.
  EntryCommas CommasOf(std::string_view line, size_t start) const {
    if (line.size() >= kStretch) return FindEntryCommas(line);
    // The bit past the line stands for each comma it lacks (its position is the line's
    // length), and keeps every count of zeros below from meeting an empty mask.
    const uint64_t end = uint64_t{1} << line.size();
    uint64_t marks = (MarksFrom(commas_, start) & (end - 1)) | end;
    EntryCommas commas;
    commas.first = static_cast<uint32_t>(__builtin_ctzll(marks));
    marks = (marks & (marks - 1)) | end;
    commas.second = static_cast<uint32_t>(__builtin_ctzll(marks));
    marks = (marks & (marks - 1)) | end;
    commas.third = static_cast<uint32_t>(__builtin_ctzll(marks));
    return commas;
  }

  std::string_view block_;
  size_t stretches_ = 0;          // of the block, the last one perhaps short
  size_t marked_ = 0;             // stretches marked so far
  StretchMarks next_;             // the marks of stretch marked_
  std::vector<uint64_t> commas_;  // bit i of entry k: byte 64 k + i is a comma
  // The position of the last byte of each line break of the chunk; room for four records
  // more than the chunk has bytes, which its marking writes whether it has them or not.
  std::vector<uint32_t> breakEnds_;
  size_t breakCount_ = 0;
};

template <typename Visit>
bool LedgerBlockCutter::ForEachLine(std::string_view block, Visit&& visit) {
  Begin(block);
  const char* const bytes = block.data();
  size_t start = 0;
  while (MarkChunk()) {
    for (size_t i = 0; i < breakCount_; ++i) {
      const size_t breakEnd = breakEnds_[i];
      // A break that ends in LF began one byte earlier when a CR stands there: that CR is
      // then no break's end, so it belongs to this line, and the two bytes are read as one.
      const bool crLf = breakEnd > 0 && TwoBytesAt(bytes + breakEnd - 1) == kCrLf;
      const std::string_view line(bytes + start, breakEnd - start - (crLf ? 1 : 0));
      if (!visit(LedgerLine(line, CommasOf(line, start)))) {
        return false;
      }
      start = breakEnd + 1;
    }
  }
  // The last line of a file may have no break.
  if (start < block.size()) {
    const std::string_view line(bytes + start, block.size() - start);
    return visit(LedgerLine(line, CommasOf(line, start)));
  }
  return true;
}

}  // namespace velmora
