#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "core/categories/report_categories.h"

namespace velmora {

// Which categories a ledger line's code key matches, found without going through the
// categories one by one on each of a million lines.
class CategoryIndex {
 public:
  explicit CategoryIndex(const std::vector<ReportCategory>& categories);

  // The positions of the categories whose code key is `key`, in the order of the code file.
  std::span<const uint32_t> Matches(uint64_t key) const {
    const uint32_t number = ThreeDigitNumber(key);
    if (number < kThreeDigitCodes) {
      const Run run = byNumber_[number];
      return {positions_.data() + run.begin, run.count};
    }
    return OtherMatches(key);
  }

 private:
  static constexpr uint32_t kThreeDigitCodes = 1000;

  // The number of a key of three digit characters, or kThreeDigitCodes for any other key.
  static uint32_t ThreeDigitNumber(uint64_t key) {
    const auto digit = [key](int at) {
      return static_cast<uint32_t>((key >> (16 * at)) & 0xFFFF) - u'0';
    };
    const uint32_t d0 = digit(0);
    const uint32_t d1 = digit(1);
    const uint32_t d2 = digit(2);
    if (key >> 48 != 0 || d0 > 9 || d1 > 9 || d2 > 9) return kThreeDigitCodes;
    return d0 * 100 + d1 * 10 + d2;
  }

  std::span<const uint32_t> OtherMatches(uint64_t key) const;

  struct Run {
    uint32_t begin = 0;
    uint32_t count = 0;
  };
  // Every category's position, grouped by code key, each group in file order.
  std::vector<uint32_t> positions_;
  std::vector<uint64_t> keys_;  // the key of each entry of positions_, ascending
  std::array<Run, kThreeDigitCodes> byNumber_{};
};

}  // namespace velmora
