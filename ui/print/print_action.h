#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "core/print/file_prints.h"
#include "core/print/print_document.h"
#include "core/print/print_kind.h"
#include "ui/toolkit/app_context.h"

class QDialog;

namespace velmora {

// Gives a report window Ctrl+P and "印刷..." in its right-click menu. Both print what `make`
// gives through the system's print dialog; when it gives nothing, the window shows nothing to
// print and the user is told so.
void AddPrintAction(QDialog& window, AppContext& context,
                    std::function<std::optional<PrintDocument>()> make);

// The print of the month's report of `kind` of the ledger file a window shows, over the
// month's period for `closingDay` as the window reads it, the trend as `trend` shows it (by
// default as its window opens), 集計 with the balances carried over by the main window's
// `carryOvers`; nothing when there is no file or it does not read.
std::optional<PrintDocument> MonthPrintOf(AppContext& context, PrintKind kind,
                                          const QString& ledgerPath, int closingDay,
                                          TrendView trend = {},
                                          const std::filesystem::path& budgetFile = {},
                                          CarryOverChains* carryOvers = nullptr);

// The heading's day printed: today's.
std::u16string PrintedOn(const ProcessFacts& facts);

// Tells the user that there is nothing to print.
void ReportNothingToPrint(Prompts& prompts, QWidget* window);

}  // namespace velmora
