/*
 * Sorts the category positions by code key once, so that each lookup returns a ready slice of
 * them: through a table for three-digit codes, by binary search for other keys.
 */
#include "core/reports/category_index.h"

#include <algorithm>
#include <numeric>

namespace velmora {

CategoryIndex::CategoryIndex(const std::vector<ReportCategory>& categories) {
  positions_.resize(categories.size());
  std::iota(positions_.begin(), positions_.end(), uint32_t{0});
  // Stable, so that categories with equal keys stay in file order.
  std::stable_sort(positions_.begin(), positions_.end(), [&categories](uint32_t a, uint32_t b) {
    return categories[a].codeKey < categories[b].codeKey;
  });
  for (const uint32_t position : positions_) keys_.push_back(categories[position].codeKey);
  for (uint32_t i = 0; i < keys_.size(); ++i) {
    const uint32_t number = ThreeDigitNumber(keys_[i]);
    if (number == kThreeDigitCodes) continue;
    // Equal keys are adjacent, so a begin and a count describe them: entries 4 and 5 become {4,
    // 2}.
    if (byNumber_[number].count == 0) byNumber_[number].begin = i;
    ++byNumber_[number].count;
  }
}

std::span<const uint32_t> CategoryIndex::OtherMatches(uint64_t key) const {
  // An unknown key gives first == last and so an empty span.
  const auto [first, last] = std::equal_range(keys_.begin(), keys_.end(), key);
  return {positions_.data() + (first - keys_.begin()), static_cast<size_t>(last - first)};
}

}  // namespace velmora
