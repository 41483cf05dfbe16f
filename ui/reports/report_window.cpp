/*
 * Holds what the report windows have in common: setting up a fixed-size window with its chart and
 * problem lines, choosing a ledger file, wording titles and periods, and telling the user of a
 * file or line that failed. The functions keep no state and work on the window, dialog or path
 * they are given. Titles and period texts both go through PeriodCaption, which asks ReportSpan, so
 * they name the same period.
 */
#include "ui/reports/report_window.h"

#include <QDialog>
#include <QFileInfo>
#include <QLabel>

#include "core/files/regular_file.h"
#include "core/program/program_files.h"
#include "core/reports/read_problems.h"
#include "ui/toolkit/add_control.h"
#include "ui/toolkit/dialog_window.h"
#include "ui/toolkit/drawing_surface.h"
#include "ui/toolkit/file_dialog.h"
#include "ui/toolkit/ledger_file_filters.h"
#include "ui/toolkit/process_facts.h"
#include "ui/toolkit/prompts.h"
#include "ui/toolkit/qt_text.h"
#include "ui/toolkit/twips.h"

namespace velmora {

namespace {
const QString kUnreadableText = QStringLiteral("ファイルを読み込めませんでした。");
const QString kUnreadableTitle = QStringLiteral("読み込みエラー");
}  // namespace

std::filesystem::path CategoryCodeFile(const ProcessFacts& facts) {
  return facts.Files().CategoryFile();
}

void SetUpReportWindow(QDialog& window, const char* name, const QString& caption,
                       int innerWidthTwips, int innerHeightTwips) {
  window.setObjectName(QString::fromLatin1(name));
  window.setWindowTitle(caption);
  window.setWindowFlags(FixedDialogFlags(DialogBorder::FixedSingle) |
                        Qt::MSWindowsFixedSizeDialogHint);
  FixInnerSizeInTwips(window, innerWidthTwips, innerHeightTwips);
}

DrawingSurface* AddChart(QWidget& parent, int left, int top, int width, int height) {
  auto* chart = AddControl<DrawingSurface>(&parent, "picDisplay", left, top, width, height);
  // A copy of the chart's own font changed in size alone, so the family stays the same.
  QFont font = chart->font();
  font.setPointSize(7);
  chart->setFont(font);
  return chart;
}

QLabel* MakeProblemsLabel() {
  auto* label = NamedControl<QLabel>("lblProblems");
  label->setWordWrap(true);
  label->setStyleSheet(QStringLiteral("color: rgb(200, 0, 0);"));
  label->hide();
  return label;
}

void ShowProblems(QLabel& label, const std::vector<std::u16string>& problems) {
  // Each problem gets its own line. An empty list clears the text and hides the label, so a call
  // after each reading also removes the problems of the one before.
  QStringList lines;
  for (const std::u16string& problem : problems) lines.append(ToQString(problem));
  label.setText(lines.join(QLatin1Char('\n')));
  label.setVisible(!lines.isEmpty());
}

std::optional<QString> ChooseLedgerFile(FileDialog& dialog, int flags) {
  // Set at each call, so the dialog opens with the ledger filter whatever it was used for before.
  dialog.filter = kReportLedgerFilter;
  dialog.filterIndex = 1;
  dialog.flags = flags;
  return dialog.ShowOpen();
}

QString ReportTitle(const QString& caption, const QString& ledgerPath, int closingDay) {
  if (ledgerPath.isEmpty()) return caption;
  // The period names the month its file is named by, so the title stays short enough to read
  // whole in the window's title bar.
  const QString period = PeriodCaption(ledgerPath, closingDay);
  return caption + QStringLiteral(" - ") +
         (period.isEmpty() ? QFileInfo(ledgerPath).fileName() : period);
}

// An empty result stands for no period, and callers test for it: ReportTitle then falls back to
// the file's name and PeriodText adds nothing.
QString PeriodCaption(const QString& ledgerPath, int closingDay) {
  if (ledgerPath.isEmpty()) return QString();
  const std::optional<MonthPeriod> period = ReportSpan(ledgerPath, closingDay).Period();
  return period ? ToQString(period->Caption()) : QString();
}

QString PeriodText(const QString& ledgerPath, int closingDay) {
  const QString period = PeriodCaption(ledgerPath, closingDay);
  // The space belongs to the result, so a caller can append it to a name without testing whether
  // there is a period.
  return period.isEmpty() ? QString() : QStringLiteral(" ") + period;
}

LedgerSpan ReportSpan(const QString& ledgerPath, int closingDay) {
  return LedgerSpan::OfLedger(ToPath(ledgerPath), closingDay);
}

bool LedgerFileOpens(const QString& ledgerPath) {
  // The file is opened and let go within this statement, so the answer holds for that moment and a
  // later read can still fail.
  return RegularFile::Open(ToPath(ledgerPath)).has_value();
}

void ReportUnreadableLedger(Prompts& prompts, QWidget* window) {
  prompts.ShowMessage(window, kUnreadableText, kUnreadableTitle, MessageIcon::Warning,
                      MessageButtons::Ok);
}

void ReportRefusedLine(Prompts& prompts, QWidget* window, const LineRefusal& refusal) {
  // At opening the window is not shown yet: the box stands over the window that opened it
  // rather than in a corner of the screen.
  QWidget* over = window->isVisible() ? window : window->parentWidget();
  // The title is the one used for an unreadable file; the text says which line was refused.
  prompts.ShowMessage(over, ToQString(LineRefusalText(refusal)), kUnreadableTitle,
                      MessageIcon::Warning, MessageButtons::Ok);
}

}  // namespace velmora
