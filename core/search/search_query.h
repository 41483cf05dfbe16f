#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/folder/ledger_month.h"
#include "core/ledger/ledger_line.h"

namespace velmora {

// Which categories a search looks at.
enum class CategoryScope {
  Any,
  Income,       // the codes that begin with "0", as the reports count income
  Expenditure,  // the codes that begin with "1"
  One,          // one code
};

// What the user looks for across the months of a folder. Every condition that is set must
// hold; one that is not set holds for every entry.
struct SearchQuery {
  // Words of the description, each in its search form; every one must occur in it.
  std::vector<std::u16string> words = {};
  CategoryScope scope = CategoryScope::Any;
  std::string code = {};  // CP932 bytes of the code, for CategoryScope::One
  std::optional<int64_t> minAmount = {};
  std::optional<int64_t> maxAmount = {};
  std::optional<LedgerMonth> firstMonth = {};
  std::optional<LedgerMonth> lastMonth = {};
};

// The words of a typed description: the text cut at its blanks (half-width and full-width
// spaces), each word in its search form.
std::vector<std::u16string> SearchWords(std::u16string_view typed);

// A bound of the amount as the user types it: empty (or blanks) is no bound; digits and signs
// read in their full-width forms too, "1,200" and "１，２００" alike. Nothing when the text
// is no amount.
struct AmountBound {
  std::optional<int64_t> value;
};
std::optional<AmountBound> ReadAmountBound(std::u16string_view typed);

// Whether the month lies within the query's months.
bool InQueryMonths(const SearchQuery& query, LedgerMonth month);

// Whether the stored ledger line (CP932, without its break) is one the query looks for.
// `scratch` is room for the description's search form, kept by the caller from line to line.
bool MatchesQuery(const SearchQuery& query, std::string_view line, std::u16string& scratch);
// The same of a line already cut into its fields.
bool MatchesQuery(const SearchQuery& query, const EntryFieldBytes& fields, std::u16string& scratch);

}  // namespace velmora
