#include "core/search/ledger_search.h"

#include <algorithm>
#include <cstring>

#include "core/ledger/ledger_block_cutter.h"
#include "core/ledger/ledger_line.h"
#include "core/search/cp932_sources.h"
#include "core/text/number_conversion.h"

namespace velmora {

namespace {

bool IsBreak(char c) { return c == '\r' || c == '\n'; }

// The CP932 byte sequences of which every line that can match a word holds one: the sources of
// the word's unit with the fewest and longest of them, since a single byte such as "a" also
// turns up inside other characters and lets more lines through. Nothing when the query has no
// words; none at all when a word holds a unit no CP932 text gives, so that nothing matches.
std::optional<std::vector<std::string>> LineMarks(const SearchQuery& query) {
  std::optional<std::vector<std::string>> best;
  size_t bestCost = 0;
  for (const std::u16string& word : query.words) {
    for (const char16_t unit : word) {
      const std::vector<std::string>& sources = Cp932SourcesOf(unit);
      size_t cost = 0;
      for (const std::string& source : sources) cost += source.size() == 1 ? 8 : 1;
      if (!best || cost < bestCost) {
        best = sources;
        bestCost = cost;
      }
    }
  }
  return best;
}

// Where `mark` next stands in `block` at or after `from`, found by its last byte. Of a CP932
// character that is its second byte, which few others of ordinary text share, whereas every
// hiragana begins with 0x82 and every katakana with 0x83. "喫" is 0x8B 0x69, and in the
// benchmark's ledgers 0x8B stands five times as often as 0x69, each a stop of memchr and a
// comparison: by the first byte (string_view::find) BM_SearchWord took 173 ms, by the last it
// takes 114 ms (bench_search_bench, medians of 5, load average 7 on 15 cores).
size_t FindMark(std::string_view block, std::string_view mark, size_t from) {
  const size_t last = mark.size() - 1;
  for (size_t at = from + last; at < block.size(); ++at) {
    const void* found = std::memchr(block.data() + at, mark[last], block.size() - at);
    if (found == nullptr) break;
    at = static_cast<size_t>(static_cast<const char*>(found) - block.data());
    if (block.substr(at - last, last) == mark.substr(0, last)) return at - last;
  }
  return std::string_view::npos;
}

// Calls `visit` with each line of the block of whole lines that holds one of the marks, in
// order, by the line rules of ForEachLine; the other lines are never cut or decoded.
template <typename Visit>
void ForEachMarkedLine(std::string_view block, const std::vector<std::string>& marks,
                       Visit&& visit) {
  // Where each mark next stands at or after `from`; found again only once passed.
  std::vector<size_t> next(marks.size(), 0);
  for (size_t k = 0; k < marks.size(); ++k) next[k] = FindMark(block, marks[k], 0);
  size_t from = 0;
  while (true) {
    size_t hit = std::string_view::npos;
    for (size_t k = 0; k < marks.size(); ++k) {
      if (next[k] != std::string_view::npos && next[k] < from)
        next[k] = FindMark(block, marks[k], from);
      hit = std::min(hit, next[k]);
    }
    if (hit == std::string_view::npos) return;
    size_t start = hit;
    while (start > 0 && !IsBreak(block[start - 1])) --start;
    size_t end = hit;
    while (end < block.size() && !IsBreak(block[end])) ++end;
    visit(block.substr(start, end - start));
    from = end + 1;
  }
}

}  // namespace

void SearchFolder(const LedgerFolder& folder, const SearchQuery& query, const std::stop_token& stop,
                  const std::function<void(MonthSearched)>& found) {
  std::vector<LedgerMonth> months = folder.Months();
  std::reverse(months.begin(), months.end());
  std::u16string scratch;
  const std::optional<std::vector<std::string>> marks = LineMarks(query);
  for (const LedgerMonth month : months) {
    if (stop.stop_requested()) return;
    if (!InQueryMonths(query, month)) continue;
    MonthSearched searched{month};
    const auto look = [&](std::string_view line) {
      if (MatchesQuery(query, line, scratch)) searched.hits.Add(line);
    };
    // Without words every line is looked at, cut as the reports cut a ledger's lines.
    LedgerBlockCutter cutter;
    const auto lookAtCut = [&](const LedgerLine& line) {
      if (MatchesQuery(query, line.Fields(), scratch)) searched.hits.Add(line.Bytes());
      return true;
    };
    const MonthRead read = folder.Read(month, [&](std::string_view block) {
      if (marks) {
        ForEachMarkedLine(block, *marks, look);
      } else {
        cutter.ForEachLine(block, lookAtCut);
      }
      return !stop.stop_requested();
    });
    if (stop.stop_requested()) return;
    searched.unreadable = read == MonthRead::Unreadable;
    found(std::move(searched));
  }
}

std::string_view MonthHits::Line(size_t k) const {
  const size_t begin = k == 0 ? 0 : ends_[k - 1];
  return std::string_view(lines_).substr(begin, ends_[k] - begin);
}

size_t MonthHits::Occurrence(size_t k) const {
  const std::string_view line = Line(k);
  size_t before = 0;
  for (size_t j = 0; j < k; ++j) before += Line(j) == line ? 1 : 0;
  return before;
}

void SearchTotals::Add(std::string_view line) {
  ++count;
  const EntryFieldBytes fields = CutEntryLine(line, FindEntryCommas(line));
  const int64_t amount = ReadAmount(fields.amount).value_or(0);
  if (!fields.code.empty() && fields.code[0] == '0') income += amount;
  if (!fields.code.empty() && fields.code[0] == '1') expenditure += amount;
}

std::optional<size_t> FindHitInLedger(const Ledger& ledger, const SearchHit& hit) {
  size_t equalBefore = 0;
  for (size_t k = 0; k < ledger.size(); ++k) {
    if (ledger.LineBytes(k) == hit.line && equalBefore++ == hit.occurrence) return k;
  }
  return std::nullopt;
}

}  // namespace velmora
