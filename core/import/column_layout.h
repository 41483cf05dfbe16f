#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/import/csv_rows.h"

namespace velmora {

// What a statement's column holds. Several columns may be Text: they are joined with a blank.
enum class ColumnRole {
  Date,
  Text,
  Amount,  // one signed amount
  Out,     // money out
  In,      // money in
  Ignore,
};

// Every role, in the order the import window offers them.
inline constexpr std::array<ColumnRole, 6> kColumnRoles = {ColumnRole::Date,   ColumnRole::Text,
                                                           ColumnRole::Amount, ColumnRole::Out,
                                                           ColumnRole::In,     ColumnRole::Ignore};

// How a statement's rows are read.
struct StatementLayout {
  // The row that names the columns; nothing when the statement has none. The rows before it
  // (the account, the date of the statement) are no entries.
  std::optional<size_t> headerRow;
  std::vector<ColumnRole> roles;
  // True when a positive amount of the Amount column is money spent, as on a card statement
  // ("ご利用金額"), where a refund is negative; false when it is money in, as on a bank's
  // signed column ("入出金").
  bool amountIsSpending = true;

  ColumnRole RoleOf(size_t column) const {
    return column < roles.size() ? roles[column] : ColumnRole::Ignore;
  }
};

// The role a header cell's words name, with how surely: the header words of Japanese card
// companies and banks ("ご利用日", "摘要", "お引出し", "お預入れ", "入出金(円)"), matched
// in the comparison form. Nothing when the words name no role.
ColumnRole RoleOfHeader(std::u16string_view cell);

// The layout the rows suggest: the first row (of the first hundred) whose words name a date column
// and an amount column is the header, and its words give the roles; without such a row, the roles
// come from the cells' forms (the column that reads as dates, the first column of amounts after it,
// the columns of other text).
StatementLayout GuessLayout(const std::vector<CsvRow>& rows);

}  // namespace velmora
