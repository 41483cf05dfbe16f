#pragma once

#include <filesystem>
#include <string>

#include "core/print/print_kind.h"
#include "core/reports/ledger_span.h"

namespace velmora {

// The title of a month's page: "2026年12月　帳簿" for a ledger file named 202612.vlm read
// whole, "2026年12月（11/25〜12/24）　月集計" for that month's period with closing day 24, as
// the report windows' titles name it; the kind's name alone for a file of another name.
std::u16string MonthTitle(PrintKind kind, const LedgerSpan& ledger);

// "2026年　年間集計".
std::u16string YearTitle(int year);

// "印刷日 2027/01/03".
std::u16string PrintedOnText(int year, int month, int day);

// The name a PDF of a month is offered under: the ledger's name with .pdf (202612.pdf),
// "帳簿.pdf" for a ledger not yet saved.
std::filesystem::path MonthPdfName(const std::filesystem::path& ledgerFile);

// "2026年間集計.pdf".
std::filesystem::path YearPdfName(int year);

}  // namespace velmora
