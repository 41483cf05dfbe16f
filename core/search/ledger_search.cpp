#include "core/search/ledger_search.h"

#include <algorithm>
#include <unordered_map>

#include "core/files/line_file.h"
#include "core/ledger/ledger_line.h"
#include "core/text/number_conversion.h"

namespace velmora {

void SearchFolder(const LedgerFolder& folder, const SearchQuery& query, const std::stop_token& stop,
                  const std::function<void(MonthSearched)>& found) {
  std::vector<LedgerMonth> months = folder.Months();
  std::reverse(months.begin(), months.end());
  std::u16string scratch;
  for (const LedgerMonth month : months) {
    if (stop.stop_requested()) return;
    if (!InQueryMonths(query, month)) continue;
    MonthSearched searched{month, {}, false};
    const MonthRead read = folder.Read(month, [&](std::string_view block) {
      ForEachLine(block, [&](std::string_view line) {
        if (!MatchesQuery(query, line, scratch)) return;
        searched.hits.push_back({month, std::string(line), 0});
      });
      return !stop.stop_requested();
    });
    if (stop.stop_requested()) return;
    // Equal lines are counted once the month's hits stand still in memory.
    std::unordered_map<std::string, size_t> before;
    for (SearchHit& hit : searched.hits) hit.occurrence = before[hit.line]++;
    searched.unreadable = read == MonthRead::Unreadable;
    found(std::move(searched));
  }
}

void SearchTotals::Add(const SearchHit& hit) {
  ++count;
  const EntryFieldBytes fields = CutEntryLine(hit.line, FindEntryCommas(hit.line));
  const int64_t amount = ReadAmount(fields.amount).value_or(0);
  if (!fields.code.empty() && fields.code[0] == '0') income += amount;
  if (!fields.code.empty() && fields.code[0] == '1') expenditure += amount;
}

}  // namespace velmora
