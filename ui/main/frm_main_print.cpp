/*
 * Turns a choice in the print dialog into one document and passes it to ReportPrinter with a
 * suggested PDF path. The ledger branch builds the document from the ledger in memory, so it works
 * before the ledger has a file. The other kinds need a path and end with a message when there is
 * none. All branches share the file set, the document and the PDF name, which only the yearly
 * branch replaces.
 */
#include <QDir>
#include <QFileInfo>
#include <optional>
#include <string>

#include "core/files/line_file.h"
#include "core/folder/ledger_month.h"
#include "core/print/file_prints.h"
#include "core/print/ledger_print.h"
#include "core/print/print_titles.h"
#include "core/reports/monthly_summary.h"
#include "ui/dialogs/frm_print_choice.h"
#include "ui/main/entry_list_model.h"
#include "ui/main/frm_main.h"
#include "ui/print/print_action.h"
#include "ui/print/print_wait.h"
#include "ui/print/report_printer.h"
#include "ui/reports/report_window.h"
#include "ui/toolkit/qt_text.h"

// The print commands of the file menu: the ledger is printed from the entries of the list,
// unsaved ones included; every report from the current ledger file, as its window reads it.

namespace velmora {

void frmMain::RunPrintCommand(PrintWay way) {
  frmPrintChoice choice(PrintWayName(way), this);
  context_.prompts.ShowModal(choice);
  const std::optional<PrintKind> kind = choice.Chosen();
  // A dialog closed without a choice ends the command before any file is read.
  if (!kind) return;

  const QString path = strSaveFilePath();
  // The folder stays empty for a ledger without a file, and the PDF path at the end tests for
  // that.
  const QString folder = path.isEmpty() ? QString() : QFileInfo(path).absolutePath();
  const ReportFiles files{CategoryCodeFile(context_.facts), context_.facts.Files().BudgetFile(),
                          context_.facts.Files().BalanceFile()};
  std::optional<PrintDocument> document;
  QString pdfName = PathToQString(MonthPdfName(ToPath(path)));
  if (*kind == PrintKind::Ledger) {
    if (document_.ledger().empty()) {
      ReportNothingToPrint(context_.prompts, this);
      return;
    }
    // Paper keeps no "—" for a balance about to be known: the print waits for the carry-over.
    const bool carriedIn = WaitToPrint(
        this, QStringLiteral("繰越を計算しています..."),
        [this](std::function<void()> step) {
          return connect(entries_, &EntryListModel::CarriedInCame, this, std::move(step));
        },
        [this] { return !entries_->AwaitsCarriedIn(); });
    if (!carriedIn) return;
    // The pieces are joined into one text because the totals are counted from bytes; taking them
    // from the ledger in memory makes the totals agree with the printed entries.
    std::string entries;
    document_.ledger().ForEachFilePiece(
        [&entries](std::string_view piece) { entries.append(piece); });
    // Without a readable code file the totals stay empty and the ledger is printed all the same.
    const std::optional<std::string> codes = ReadWholeFile(files.codeFile);
    const std::optional<MonthlySummary> totals =
        codes ? std::optional(SummarizeBytes(*codes, entries)) : std::nullopt;
    document =
        LedgerPrint(document_.ledger(), entries_->CarriedIn(), state_.reportCategories, totals,
                    {MonthTitle(PrintKind::Ledger, ToPath(path)),
                     ToPath(path).filename().u16string(), PrintedOn(context_.facts)},
                    entries_->Corrections());
  } else if (path.isEmpty()) {
    ReportNothingToPrint(context_.prompts, this);
    return;
  } else if (*kind == PrintKind::Yearly) {
    const std::optional<LedgerMonth> month = LedgerMonth::FromFileName(ToPath(path));
    // A file name that gives no month falls back to the current year. A name read as March 2023
    // prints 2023, and the PDF is then named for 2023 too.
    const int year = month ? month->year : context_.facts.Now().date().year();
    document = YearPrint(files, ToPath(folder), year, PrintedOn(context_.facts),
                         state_.preferences.closingDay, &carryOvers_);
    pdfName = PathToQString(YearPdfName(year));
  } else {
    document = MonthPrintOf(context_, *kind, path, state_.preferences.closingDay, {},
                            files.budgetFile, &carryOvers_);
    // An empty result means the month could not be built from the file, so the command stops
    // before the document is dereferenced for printing.
    if (!document) {
      ReportUnreadableLedger(context_.prompts, this);
      return;
    }
  }
  // The PDF is suggested beside the ledger; without a folder the bare name is passed on.
  const QString pdfPath = folder.isEmpty() ? pdfName : QDir(folder).filePath(pdfName);
  ReportPrinter(context_, this).Run(way, *document, pdfPath);
}

}  // namespace velmora
