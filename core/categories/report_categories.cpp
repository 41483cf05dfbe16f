/*
 * Reads the category code file for the reports, one category per line, with a packed key for
 * matching ledger lines.
 */
#include "core/categories/report_categories.h"

#include <limits>

#include "core/encoding/char_prefix.h"
#include "core/encoding/cp932.h"
#include "core/files/line_file.h"
#include "core/ledger/ledger_line.h"

namespace velmora {

std::optional<std::vector<ReportCategory>> ReadReportCategories(std::string_view codeFile) {
  std::vector<ReportCategory> categories;
  bool tooMany = false;
  ForEachLine(codeFile, [&](std::string_view bytes) {
    if (categories.size() == static_cast<size_t>(std::numeric_limits<int16_t>::max())) {
      tooMany = true;
      return;
    }
    ReportCategory& category = categories.emplace_back();
    // The comma has no meaning here: "1,Food" gives the code "1,F" and the name "Food".
    category.code = CharPrefix(bytes, 3).Text();
    // Padding comes before CodeKey, whose result for any other length matches no code.
    category.code.resize(3, u' ');
    category.name = DecodeCp932(LedgerLine(bytes).AfterFirstComma());
    category.codeKey = CodeKey(category.code);
  });
  if (tooMany) return std::nullopt;
  return categories;
}

}  // namespace velmora
