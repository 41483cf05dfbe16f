/*
 * Hangs printing on report windows and gathers what a month's print needs. The action asks its
 * maker for a document when triggered, then either hands it to ReportPrinter or tells the user
 * there is nothing; MonthPrintOf builds such a document from a ledger's path and the program's
 * files.
 */
#include "ui/print/print_action.h"

#include <QAction>
#include <QDate>
#include <QDateTime>
#include <QDialog>

#include "core/print/file_prints.h"
#include "core/print/print_titles.h"
#include "ui/print/report_printer.h"
#include "ui/reports/report_window.h"
#include "ui/toolkit/qt_text.h"

namespace velmora {

void AddPrintAction(QDialog& window, AppContext& context,
                    std::function<std::optional<PrintDocument>()> make) {
  auto* print = new QAction(QStringLiteral("印刷..."), &window);
  print->setObjectName(QStringLiteral("mnuPrint"));
  print->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
  print->setShortcutContext(Qt::WindowShortcut);
  window.addAction(print);
  window.setContextMenuPolicy(Qt::ActionsContextMenu);
  // The window is the connection's context, so the handler goes with it; the AppContext is held by
  // reference and must outlive the window. The maker is copied and runs at each trigger, so it can
  // give what the window shows by then.
  QObject::connect(print, &QAction::triggered, &window, [&window, &context, make] {
    const std::optional<PrintDocument> document = make();
    if (!document) {
      ReportNothingToPrint(context.prompts, &window);
      return;
    }
    ReportPrinter(context, &window).Print(*document);
  });
}

std::optional<PrintDocument> MonthPrintOf(AppContext& context, PrintKind kind,
                                          const QString& ledgerPath, int closingDay,
                                          TrendView trend, const std::filesystem::path& budgetFile,
                                          CarryOverChains* carryOvers) {
  if (ledgerPath.isEmpty()) return std::nullopt;
  // The same closing day goes into the report's span and along with the carry-overs, so the two
  // cannot differ.
  return MonthReportPrint(
      kind, {CategoryCodeFile(context.facts), budgetFile, context.facts.Files().BalanceFile()},
      ReportSpan(ledgerPath, closingDay), trend, PrintedOn(context.facts),
      {carryOvers, closingDay});
}

std::u16string PrintedOn(const ProcessFacts& facts) {
  // The date comes from ProcessFacts rather than from QDate directly, so the printed day follows
  // the clock the facts give.
  const QDate today = facts.Now().date();
  return PrintedOnText(today.year(), today.month(), today.day());
}

void ReportNothingToPrint(Prompts& prompts, QWidget* window) {
  prompts.ShowMessage(window, QStringLiteral("印刷するものがありません。"), QStringLiteral("印刷"),
                      MessageIcon::Information, MessageButtons::Ok);
}

}  // namespace velmora
