#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/import/column_layout.h"
#include "core/import/csv_rows.h"

namespace velmora {

// The name of a role as the import window and the layouts file write it: 日付, 内訳, 金額,
// 支払, 入金, 無視.
std::u16string_view RoleName(ColumnRole role);

// The layouts file keeps, one CP932 line a header, the roles the user chose for the statements
// with that header: "日付,内訳,金額,無視=ご利用日,ご利用店名,ご利用金額,備考", a comma inside a
// header cell written "，" and a line break inside one a blank. The header comes last, since
// only it may hold "=". Headers that differ only in their numbers are one header. The file's
// other lines (the default categories, default_memory.h) are kept as they are.

// The roles remembered for the header; nothing when the file has none of its width.
std::optional<std::vector<ColumnRole>> FindRememberedRoles(std::string_view fileBytes,
                                                           const CsvRow& header);

// The file's bytes with the roles for the header in place of any it held, the other lines
// kept; nothing when the header holds a character that CP932 cannot hold.
std::optional<std::string> RememberRoles(std::string_view fileBytes, const CsvRow& header,
                                         const std::vector<ColumnRole>& roles);

}  // namespace velmora
