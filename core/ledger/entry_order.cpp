#include "core/ledger/entry_order.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace velmora {
namespace {

// The date is all before the first comma: looking for that one alone keeps the checks over a
// whole loaded ledger short.
std::string_view DateOf(const Ledger& ledger, size_t index) {
  const std::string_view line = ledger.LineBytes(index);
  return line.substr(0, line.find(','));
}

// The first position in [from, ledger.size()) whose date does not satisfy `before`, for a
// `before` that holds for a leading run of the dates.
template <typename Before>
size_t PartitionPoint(const Ledger& ledger, size_t from, Before&& before) {
  size_t low = from;
  size_t high = ledger.size();
  while (low < high) {
    const size_t middle = low + (high - low) / 2;
    if (before(DateOf(ledger, middle))) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  return low;
}

}  // namespace

bool IsInDateOrder(const Ledger& ledger) {
  for (size_t i = 1; i < ledger.size(); ++i) {
    if (DateOf(ledger, i) < DateOf(ledger, i - 1)) return false;
  }
  return true;
}

void SortByDate(Ledger& ledger) {
  // Each date is cut once, not at every comparison.
  std::vector<std::string_view> dates(ledger.size());
  for (size_t i = 0; i < dates.size(); ++i) dates[i] = DateOf(ledger, i);
  std::vector<size_t> order(ledger.size());
  std::iota(order.begin(), order.end(), size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [&dates](size_t a, size_t b) { return dates[a] < dates[b]; });
  ledger.Reorder(order);
}

size_t DatedPosition(const Ledger& sorted, std::string_view date, size_t wanted) {
  const size_t low = PartitionPoint(sorted, 0, [date](std::string_view d) { return d < date; });
  const size_t high =
      PartitionPoint(sorted, low, [date](std::string_view d) { return !(date < d); });
  return std::clamp(wanted, low, high);
}

}  // namespace velmora
