#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/print/print_document.h"
#include "ui/toolkit/app_context.h"

class QDialog;

namespace velmora {

// Gives a report window Ctrl+P and "印刷..." in its right-click menu. Both print what `make`
// gives through the system's print dialog; when it gives nothing, the window shows nothing to
// print and the user is told so.
void AddPrintAction(QDialog& window, AppContext& context,
                    std::function<std::optional<PrintDocument>()> make);

// The heading's day printed: today's.
std::u16string PrintedOn(const ProcessFacts& facts);

// Tells the user that there is nothing to print.
void ReportNothingToPrint(Prompts& prompts, QWidget* window);

}  // namespace velmora
