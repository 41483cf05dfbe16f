#pragma once

#include <QString>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/folder/month_period.h"
#include "core/reports/ledger_span.h"

class QDialog;
class QLabel;
class QWidget;

namespace velmora {

struct LineRefusal;
class DrawingSurface;
class FileDialog;
class ProcessFacts;
class Prompts;

// The category code file next to the program.
std::filesystem::path CategoryCodeFile(const ProcessFacts& facts);

// Names the report window, gives it its caption and a fixed inner area in twips, and leaves it
// a single fixed border with neither minimise nor maximise button.
void SetUpReportWindow(QDialog& window, const char* name, const QString& caption,
                       int innerWidthTwips, int innerHeightTwips);

// The window's chart, named picDisplay and placed in twips, labelled in a small font so that a
// day number nearly fits under its bar and a name nearly within its row.
DrawingSurface* AddChart(QWidget& parent, int left, int top, int width, int height);

// The red line under a report's figures that names what could not be read, named
// lblProblems and hidden while there is nothing to name.
QLabel* MakeProblemsLabel();
void ShowProblems(QLabel& label, const std::vector<std::u16string>& problems);

// Prepares the dialog for choosing a ledger file and shows it; nothing on cancel.
std::optional<QString> ChooseLedgerFile(FileDialog& dialog, int flags);

// The window's title: its caption and, after a dash, the name of the ledger file it shows
// ("月集計 - 202612.vlm"), or the month's period in its place when a closing day other than
// 末日 gives a ledger named yyyymm.vlm one ("月集計 - 2026年12月（11/25〜12/24）"); the caption
// alone while it shows none.
QString ReportTitle(const QString& caption, const QString& ledgerPath,
                    int closingDay = kClosingMonthEnd);

// The lines a report reads of the ledger: the month's period for the closing day.
LedgerSpan ReportSpan(const QString& ledgerPath, int closingDay);
// The month's period as the reports name it ("2026年12月（11/25〜12/24）"); empty when the
// report reads the file whole, and for no file.
QString PeriodCaption(const QString& ledgerPath, int closingDay);
// The period that follows the file's name where a report names its ledger
// (" 2026年12月（11/25〜12/24）"); empty when the report reads the file whole.
QString PeriodText(const QString& ledgerPath, int closingDay);

// Whether the ledger file can be opened for reading at all, whatever its contents.
bool LedgerFileOpens(const QString& ledgerPath);

// Tells the user that the chosen ledger file could not be read. The window has cleared what
// it showed first, so that no other file's figures stand in its place.
void ReportUnreadableLedger(Prompts& prompts, QWidget* window);

// Tells the user which line of the ledger file the report could not take, and why; the window
// has cleared what it showed first, as for an unreadable file.
void ReportRefusedLine(Prompts& prompts, QWidget* window, const LineRefusal& refusal);

}  // namespace velmora
