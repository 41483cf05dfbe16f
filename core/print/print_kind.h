#pragma once

#include <array>
#include <string>

#include "core/print/page_ops.h"

namespace velmora {

// What the print commands can print, in the order the choice lists them.
enum class PrintKind { Ledger, Summary, Trend, Shares, Budget, Yearly };

inline constexpr std::array<PrintKind, 6> kPrintKinds = {PrintKind::Ledger, PrintKind::Summary,
                                                         PrintKind::Trend,  PrintKind::Shares,
                                                         PrintKind::Budget, PrintKind::Yearly};

// "帳簿", "月集計", "残高推移", "構成比", "予算と実績", "年間集計".
std::u16string PrintKindName(PrintKind kind);

// A4, upright for the tables of a month and the shares, across for the year and the trend.
PageSize DefaultPageSize(PrintKind kind);

}  // namespace velmora
