/*
 * Turns typed text into search conditions and tests months and ledger lines against them.
 * SearchWords and ReadAmountBound give words and bounds in the form a SearchQuery holds;
 * InQueryMonths picks the months and MatchesQuery judges a single line. Words and descriptions are
 * both brought to search form, so a plain substring find can compare them.
 */
#include "core/search/search_query.h"

#include "core/ledger/ledger_line.h"
#include "core/search/cp932_search_fold.h"
#include "core/text/number_conversion.h"
#include "core/text/search_form.h"
#include "core/text/stored_amount.h"
#include "core/text/typed_forms.h"

namespace velmora {

namespace {

bool IsBlank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\u3000'; }

// An entry with an empty code is neither income nor expenditure, but Any still takes it.
bool InCategoryScope(const SearchQuery& query, std::string_view code) {
  switch (query.scope) {
    case CategoryScope::Any:
      return true;
    case CategoryScope::Income:
      return !code.empty() && code[0] == '0';
    case CategoryScope::Expenditure:
      return !code.empty() && code[0] == '1';
    case CategoryScope::One:
      return code == query.code;
  }
  return false;
}

bool InAmountRange(const SearchQuery& query, std::string_view amountText) {
  // Without a bound the amount is not read at all, so a line with an unreadable amount can still
  // match.
  if (!query.minAmount && !query.maxAmount) return true;
  // An amount that does not read is in no range.
  const std::optional<int32_t> amount = ReadStoredAmount(amountText);
  if (!amount) return false;
  // Both bounds are inclusive: 1000 to 2000 takes 1000 and 2000.
  return (!query.minAmount || *amount >= *query.minAmount) &&
         (!query.maxAmount || *amount <= *query.maxAmount);
}

}  // namespace

std::vector<std::u16string> SearchWords(std::u16string_view typed) {
  std::vector<std::u16string> words;
  size_t at = 0;
  while (at < typed.size()) {
    while (at < typed.size() && IsBlank(typed[at])) ++at;
    size_t end = at;
    while (end < typed.size() && !IsBlank(typed[end])) ++end;
    // After trailing blanks `at` and `end` both stand at the end of the text; the test keeps out
    // an empty word, which would match every description.
    if (end > at) words.push_back(SearchForm(typed.substr(at, end - at)));
    at = end;
  }
  return words;
}

std::optional<AmountBound> ReadAmountBound(std::u16string_view typed) {
  const std::u16string ascii = ToAsciiDigitsAndSigns(typed);
  if (ascii.find_first_not_of(u" \t\u3000") == std::u16string::npos) return AmountBound{};
  const std::optional<int32_t> amount = ReadAmount(ascii);
  if (!amount) return std::nullopt;
  return AmountBound{*amount};
}

bool InQueryMonths(const SearchQuery& query, LedgerMonth month) {
  return (!query.firstMonth || month >= *query.firstMonth) &&
         (!query.lastMonth || month <= *query.lastMonth);
}

bool MatchesQuery(const SearchQuery& query, std::string_view line, std::u16string& scratch) {
  return MatchesQuery(query, CutEntryLine(line, FindEntryCommas(line)), scratch);
}

bool MatchesQuery(const SearchQuery& query, const EntryFieldBytes& fields,
                  std::u16string& scratch) {
  // The code and amount are checked first, so a line they rule out is never decoded.
  if (!InCategoryScope(query, fields.code) || !InAmountRange(query, fields.amount)) return false;
  if (query.words.empty()) return true;
  // AppendCp932SearchForm adds to what is there; without this the previous line's description
  // could match.
  scratch.clear();
  AppendCp932SearchForm(fields.description, scratch);
  for (const std::u16string& word : query.words) {
    // Words may stand in any order and overlap: "ab" and "bc" are both found in "abc".
    if (scratch.find(word) == std::u16string::npos) return false;
  }
  return true;
}

}  // namespace velmora
