/*
 * Builds page titles, the printing date and PDF names from a ledger's span, a path or plain
 * numbers, taking the wording of each kind from PrintKindName.
 */
#include "core/print/print_titles.h"

#include <optional>

#include "core/folder/ledger_month.h"
#include "core/folder/month_period.h"
#include "core/text/ascii_text.h"

namespace velmora {
namespace {

std::u16string TwoDigits(int value) { return (value < 10 ? u"0" : u"") + DecimalText(value); }

}  // namespace

std::u16string MonthTitle(PrintKind kind, const LedgerSpan& ledger) {
  const std::optional<LedgerMonth> month = LedgerMonth::FromFileName(ledger.LedgerFile());
  if (!month) return PrintKindName(kind);
  // A span without a period of its own falls back to one made from the file name's month and
  // kClosingMonthEnd.
  const MonthPeriod period = ledger.Period().value_or(MonthPeriod::Of(*month, kClosingMonthEnd));
  return period.Caption() + u"\u3000" + PrintKindName(kind);
}

std::u16string YearTitle(int year) {
  return DecimalText(year) + u"年\u3000" + PrintKindName(PrintKind::Yearly);
}

std::u16string PrintedOnText(int year, int month, int day) {
  return u"印刷日 " + DecimalText(year) + u"/" + TwoDigits(month) + u"/" + TwoDigits(day);
}

std::filesystem::path MonthPdfName(const std::filesystem::path& ledgerFile) {
  if (ledgerFile.empty()) return std::filesystem::path(PrintKindName(PrintKind::Ledger) + u".pdf");
  // Drops the folders and replaces the extension, so .pdf is not added after the old one.
  return ledgerFile.filename().replace_extension(".pdf");
}

std::filesystem::path YearPdfName(int year) {
  return std::filesystem::path(DecimalText(year) + u"年間集計.pdf");
}

}  // namespace velmora
