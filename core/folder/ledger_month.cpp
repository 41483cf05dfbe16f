/*
 * Converts between a month and the name of its ledger file, and steps from month to month across
 * the ends of years.
 */
#include "core/folder/ledger_month.h"

#include <cstdio>
#include <string_view>

#include "core/text/ascii_text.h"

namespace velmora {
namespace {

constexpr int kLastYear = 9999;

}  // namespace

std::optional<LedgerMonth> LedgerMonth::FromFileName(const std::filesystem::path& file) {
  // The name's own bytes: a Linux name need not be UTF-8, and the form is ASCII alone.
  const std::string name = file.filename().native();
  // Six digits and four characters of extension make 10. The size is tested first, so that
  // substr(6) cannot throw and the digit loop stays inside the name.
  if (name.size() != 10 || !EqualsIgnoringAsciiCase(std::string_view(name).substr(6), ".vlm")) {
    return std::nullopt;
  }
  int digits[6];
  for (size_t k = 0; k < 6; ++k) {
    if (name[k] < '0' || name[k] > '9') return std::nullopt;
    digits[k] = name[k] - '0';
  }
  // "202612" gives ((2 * 10 + 0) * 10 + 2) * 10 + 6 = 2026 and 1 * 10 + 2 = 12.
  const LedgerMonth month{((digits[0] * 10 + digits[1]) * 10 + digits[2]) * 10 + digits[3],
                          digits[4] * 10 + digits[5]};
  if (month.month < 1 || month.month > kMonthsInYear) return std::nullopt;
  return month;
}

std::string LedgerMonth::FileName() const {
  char name[16];
  // The zero padding keeps the ten characters that FromFileName requires: March of year 5 is
  // "000503.vlm".
  std::snprintf(name, sizeof name, "%04d%02d.vlm", year, month);
  return name;
}

std::optional<LedgerMonth> LedgerMonth::Previous() const {
  if (month > 1) return LedgerMonth{year, month - 1};
  if (year == 0) return std::nullopt;
  return LedgerMonth{year - 1, kMonthsInYear};
}

std::optional<LedgerMonth> LedgerMonth::Next() const {
  if (month < kMonthsInYear) return LedgerMonth{year, month + 1};
  if (year == kLastYear) return std::nullopt;
  return LedgerMonth{year + 1, 1};
}

}  // namespace velmora
