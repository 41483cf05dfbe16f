#include "core/ledger/entry_order.h"

#include <algorithm>

namespace velmora {
namespace {

bool DateBefore(const Entry& a, const Entry& b) { return a.date() < b.date(); }

}  // namespace

bool IsInDateOrder(const std::vector<Entry>& entries) {
  return std::is_sorted(entries.begin(), entries.end(), DateBefore);
}

void SortByDate(std::vector<Entry>& entries) {
  std::stable_sort(entries.begin(), entries.end(), DateBefore);
}

size_t DatedPosition(const std::vector<Entry>& sorted, std::u16string_view date, size_t wanted) {
  const auto first =
      std::lower_bound(sorted.begin(), sorted.end(), date,
                       [](const Entry& e, std::u16string_view d) { return e.date() < d; });
  const auto last =
      std::upper_bound(first, sorted.end(), date,
                       [](std::u16string_view d, const Entry& e) { return d < e.date(); });
  const size_t low = static_cast<size_t>(first - sorted.begin());
  const size_t high = static_cast<size_t>(last - sorted.begin());
  return std::clamp(wanted, low, high);
}

}  // namespace velmora
