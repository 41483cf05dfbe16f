#include "core/import/column_layout.h"

#include <algorithm>
#include <array>

#include "core/import/statement_amount.h"
#include "core/import/statement_date.h"
#include "core/text/comparison_form.h"

namespace velmora {

namespace {

struct HeaderWord {
  std::u16string_view word;
  ColumnRole role;
};

// Words of the headers that card companies and banks write. A compound names what its last
// word names ("入出金内容" is a text, "1月支払金額" an amount), so a word at the end of a
// cell counts before one inside it; among equal matches the longer word wins.
constexpr std::array<HeaderWord, 50> kHeaderWords = {{
    {u"利用日", ColumnRole::Date},       {u"ご利用日", ColumnRole::Date},
    {u"ご利用年月日", ColumnRole::Date}, {u"利用年月日", ColumnRole::Date},
    {u"取引日", ColumnRole::Date},       {u"お取引日", ColumnRole::Date},
    {u"取引年月日", ColumnRole::Date},   {u"年月日", ColumnRole::Date},
    {u"取扱日付", ColumnRole::Date},     {u"取扱日", ColumnRole::Date},
    {u"月日", ColumnRole::Date},         {u"日付", ColumnRole::Date},
    {u"date", ColumnRole::Date},         {u"利用店名・商品名", ColumnRole::Text},
    {u"ご利用店名", ColumnRole::Text},   {u"利用店名", ColumnRole::Text},
    {u"店名", ColumnRole::Text},         {u"ご利用箇所", ColumnRole::Text},
    {u"ご利用場所", ColumnRole::Text},   {u"ご利用先", ColumnRole::Text},
    {u"利用先", ColumnRole::Text},       {u"摘要", ColumnRole::Text},
    {u"内容", ColumnRole::Text},         {u"お取り扱い内容", ColumnRole::Text},
    {u"取引内容", ColumnRole::Text},     {u"詳細", ColumnRole::Text},
    {u"商品名", ColumnRole::Text},       {u"支払い金額", ColumnRole::Out},
    {u"お支払金額", ColumnRole::Out},    {u"お引出し", ColumnRole::Out},
    {u"お引出し金額", ColumnRole::Out},  {u"出金金額", ColumnRole::Out},
    {u"出金", ColumnRole::Out},          {u"払出金額", ColumnRole::Out},
    {u"引出金額", ColumnRole::Out},      {u"預かり金額", ColumnRole::In},
    {u"お預り金額", ColumnRole::In},     {u"お預入れ", ColumnRole::In},
    {u"お預入れ金額", ColumnRole::In},   {u"入金金額", ColumnRole::In},
    {u"入金", ColumnRole::In},           {u"受入金額", ColumnRole::In},
    {u"預入金額", ColumnRole::In},       {u"利用金額", ColumnRole::Amount},
    {u"ご利用金額", ColumnRole::Amount}, {u"ご利用額", ColumnRole::Amount},
    {u"利用額", ColumnRole::Amount},     {u"入出金", ColumnRole::Amount},
    {u"取引金額", ColumnRole::Amount},   {u"金額", ColumnRole::Amount},
}};

// A header cell's role and how surely its words name it: 3 for the whole cell, 2 for its
// last word, 1 for a word inside it, each plus the word's length.
struct HeaderMatch {
  ColumnRole role = ColumnRole::Ignore;
  size_t strength = 0;
};

// The cell's words without blanks and without what is in parentheses ("入出金(円)").
std::u16string HeaderWords(std::u16string_view cell) {
  const std::u16string folded = ComparisonForm(cell);
  std::u16string words;
  int depth = 0;
  for (const char16_t c : folded) {
    if (c == u'(') {
      ++depth;
    } else if (c == u')') {
      depth = std::max(depth - 1, 0);
    } else if (depth == 0 && c != u' ') {
      words.push_back(c);
    }
  }
  return words;
}

HeaderMatch MatchHeader(std::u16string_view cell) {
  const std::u16string words = HeaderWords(cell);
  HeaderMatch best;
  if (words.empty()) return best;
  constexpr size_t kPlace = 100;
  for (const HeaderWord& candidate : kHeaderWords) {
    size_t strength = 0;
    if (words == candidate.word) {
      strength = 3 * kPlace;
    } else if (words.ends_with(candidate.word)) {
      strength = 2 * kPlace;
    } else if (words.find(candidate.word) != std::u16string::npos) {
      strength = kPlace;
    } else {
      continue;
    }
    strength += candidate.word.size();
    if (strength > best.strength) best = {candidate.role, strength};
  }
  return best;
}

// The roles a header row names: all its text columns, and for each other role the column
// that names it most surely, the first of equals.
std::vector<ColumnRole> RolesOfHeader(const CsvRow& header) {
  std::vector<HeaderMatch> matches;
  for (const std::u16string& cell : header) matches.push_back(MatchHeader(cell));
  std::vector<ColumnRole> roles(header.size(), ColumnRole::Ignore);
  for (size_t column = 0; column < matches.size(); ++column) {
    const HeaderMatch& match = matches[column];
    if (match.role == ColumnRole::Text) {
      roles[column] = ColumnRole::Text;
      continue;
    }
    const bool best = std::none_of(matches.begin(), matches.end(), [&](const HeaderMatch& other) {
      const size_t at = static_cast<size_t>(&other - matches.data());
      return other.role == match.role &&
             (other.strength > match.strength || (other.strength == match.strength && at < column));
    });
    if (best) roles[column] = match.role;
  }
  return roles;
}

bool NamesEntries(const std::vector<ColumnRole>& roles) {
  const auto has = [&](ColumnRole role) {
    return std::find(roles.begin(), roles.end(), role) != roles.end();
  };
  return has(ColumnRole::Date) &&
         (has(ColumnRole::Amount) || has(ColumnRole::Out) || has(ColumnRole::In));
}

const std::u16string* CellAt(const CsvRow& row, size_t column) {
  return column < row.size() ? &row[column] : nullptr;
}

// The roles the cells' forms suggest, for a statement without a header.
std::vector<ColumnRole> RolesOfCells(const std::vector<CsvRow>& rows) {
  size_t width = 0;
  for (const CsvRow& row : rows) width = std::max(width, row.size());
  std::vector<ColumnRole> roles(width, ColumnRole::Ignore);
  std::vector<size_t> dates(width, 0);
  for (const CsvRow& row : rows) {
    for (size_t column = 0; column < row.size(); ++column) {
      if (ReadStatementDate(row[column])) ++dates[column];
    }
  }
  const size_t dateColumn =
      static_cast<size_t>(std::max_element(dates.begin(), dates.end()) - dates.begin());
  if (width == 0 || dates[dateColumn] == 0) return roles;
  roles[dateColumn] = ColumnRole::Date;

  // Over the rows that are entries, a column of amounts holds nothing else, and a column of
  // text holds mostly what is neither date nor amount.
  bool amountFound = false;
  for (size_t column = 0; column < width; ++column) {
    if (column == dateColumn) continue;
    size_t amounts = 0, texts = 0, others = 0;
    for (const CsvRow& row : rows) {
      const std::u16string* date = CellAt(row, dateColumn);
      const std::u16string* cell = CellAt(row, column);
      if (!date || !ReadStatementDate(*date) || !cell || cell->empty()) continue;
      if (ReadStatementAmount(*cell)) {
        ++amounts;
      } else if (ReadStatementDate(*cell)) {
        ++others;
      } else {
        ++texts;
      }
    }
    if (amounts > 0 && texts == 0 && others == 0 && !amountFound && column > dateColumn) {
      roles[column] = ColumnRole::Amount;
      amountFound = true;
    } else if (texts > amounts + others) {
      roles[column] = ColumnRole::Text;
    }
  }
  return roles;
}

}  // namespace

ColumnRole RoleOfHeader(std::u16string_view cell) { return MatchHeader(cell).role; }

StatementLayout GuessLayout(const std::vector<CsvRow>& rows) {
  // The lines about the account before the header are a few, not hundreds.
  constexpr size_t kHeaderWithin = 100;
  for (size_t row = 0; row < std::min(rows.size(), kHeaderWithin); ++row) {
    std::vector<ColumnRole> roles = RolesOfHeader(rows[row]);
    if (!NamesEntries(roles)) continue;
    const auto amount = std::find(roles.begin(), roles.end(), ColumnRole::Amount);
    // Only a signed column needs its direction; card companies name theirs by 利用.
    const bool spending =
        amount == roles.end() ||
        HeaderWords(rows[row][static_cast<size_t>(amount - roles.begin())]).find(u"利用") !=
            std::u16string::npos;
    return {row, std::move(roles), spending};
  }
  return {std::nullopt, RolesOfCells(rows), true};
}

}  // namespace velmora
