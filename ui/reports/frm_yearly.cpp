/*
 * Reads one year's ledger files from a folder on a worker thread and shows them as a table and a
 * chart that fit themselves to the window. The constructor, the year field and the folder button
 * lead to ReadYear, which empties summary_, reads the budgets at once and starts the worker. The
 * worker posts its progress and the finished summary back to the window's thread, where ShowYear
 * stores the summary before the table, chart and problem lines are made from it. Printing and the
 * CSV export work from the same summary_. generation_ ties a posted result to the reading that
 * produced it.
 */
#include "ui/reports/frm_yearly.h"

#include <QEvent>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRect>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

#include "core/balance/year_carry_over.h"
#include "core/budgets/budget_file.h"
#include "core/folder/ledger_month.h"
#include "core/print/print_titles.h"
#include "core/print/report_prints.h"
#include "core/reports/budget_report.h"
#include "core/reports/read_problems.h"
#include "core/reports/yearly_chart.h"
#include "core/reports/yearly_table.h"
#include "ui/print/print_action.h"
#include "ui/reports/chart_replay.h"
#include "ui/reports/csv_export.h"
#include "ui/reports/report_icon.h"
#include "ui/reports/report_window.h"
#include "ui/toolkit/add_button.h"
#include "ui/toolkit/add_control.h"
#include "ui/toolkit/drawing_surface.h"
#include "ui/toolkit/qt_text.h"

namespace velmora {
namespace {

// A reading that ends sooner than this shows no progress bar.
constexpr int kProgressDelayMs = 300;
// Fifteen columns of seven-digit amounts and the row names.
constexpr int kLeastWidth = 940;
// A floor in pixels, which FitColumns raises when the table's rows need more.
constexpr int kLeastHeight = 560;
constexpr int kFirstWidth = 1000;
constexpr int kFirstHeight = 700;
// The chart gives way to the table's rows down to this height.
constexpr int kLeastChartHeight = 120;
// Room beside an amount in its cell, as the style leaves it.
constexpr int kCellPadding = 12;
const QColor kMissingMonthHeading(160, 160, 160);
const QColor kFailedMonthHeading(255, 0, 0);
const QColor kNegativeBalance(255, 0, 0);
const QString kReadingText = QStringLiteral("読み込み中...");

// Enter in the year field reads the year; it must not press a button.
QPushButton* Button(const char* name, const QString& caption) {
  return NamedButton(name, caption, ButtonEnter::Ignored);
}

// A month that was read gives an empty text, which shows no tooltip, so FillTable can set the
// result on a month's heading without testing the status first.
QString MonthHeadingTip(MonthStatus status) {
  switch (status) {
    case MonthStatus::NoFile:
      return QStringLiteral("ファイルがありません");
    case MonthStatus::Unreadable:
      return QStringLiteral("ファイルを読めません");
    case MonthStatus::Read:
      break;
  }
  return {};
}

// Why a balance of the table is not known: the file its month's chain could not sum.
QString UnknownCarryOverTip(const YearlySummary& summary, YearlyTableRow::Kind kind, int month) {
  // summary.carryOvers must hold a value here; FillTable asks only for cells marked unknown. The
  // month is the table's column, counted from 0, so 3 is the fourth month.
  const MonthCarryOver& carried = (*summary.carryOvers)[static_cast<size_t>(month)];
  const CarryOver& balance =
      kind == YearlyTableRow::Kind::CarriedIn ? carried.carriedIn : carried.carriedOut;
  return ToQString(UnknownCarryOverText(balance.unreadableFile));
}

}  // namespace

// Builds and connects the controls, settles the folder and the year, and starts the first reading
// itself. The context and carryOvers are kept as a reference and a pointer, so both must outlive
// the window.
frmYearly::frmYearly(AppContext& context, const QString& strSaveFilePath,
                     std::filesystem::path budgetFile, int closingDay, CarryOverChains* carryOvers,
                     QWidget* parent)
    : QDialog(parent),
      context_(context),
      budgetFile_(std::move(budgetFile)),
      closingDay_(closingDay),
      carryOvers_(carryOvers),
      cdlFolder(context.prompts, this),
      cdlSave(context.prompts, this) {
  setObjectName(QStringLiteral("frmYearly"));
  setWindowTitle(QStringLiteral("年間集計"));
  setWindowIcon(ReportIcon(ReportKind::Summary));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
  setSizeGripEnabled(true);
  setMinimumSize(kLeastWidth, kLeastHeight);
  resize(kFirstWidth, kFirstHeight);

  txtYear = NamedControl<QSpinBox>("txtYear");
  txtYear->setRange(1, 9999);
  // Without keyboard tracking valueChanged waits until the entry is finished; with it, typing 2026
  // would start readings for 2, 20 and 202 on the way.
  txtYear->setKeyboardTracking(false);
  txtYear->setSuffix(QStringLiteral(" 年"));
  cmdPrevYear = Button("cmdPrevYear", QStringLiteral("前年(&P)"));
  cmdNextYear = Button("cmdNextYear", QStringLiteral("翌年(&N)"));
  cmdFolder = Button("cmdFolder", QStringLiteral("フォルダの選択(&F)..."));
  lblFolder = NamedControl<QLabel>("lblFolder");
  lblFolder->setTextInteractionFlags(Qt::TextSelectableByMouse);
  auto* top = new QHBoxLayout;
  top->addWidget(txtYear);
  top->addWidget(cmdPrevYear);
  top->addWidget(cmdNextYear);
  top->addSpacing(16);
  top->addWidget(cmdFolder);
  top->addWidget(lblFolder, 1);

  lblPeriod = NamedControl<QLabel>("lblPeriod");
  lblPeriod->setText(ToQString(ClosingDayText(closingDay_)));
  lblPeriod->setVisible(!lblPeriod->text().isEmpty());

  grdYear = NamedControl<QTableWidget>("grdYear");
  grdYear->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grdYear->setSelectionBehavior(QAbstractItemView::SelectRows);
  grdYear->setWordWrap(false);
  // Rows and columns cannot be dragged, because FitColumns sets the column widths and adds up the
  // row heights to size the table.
  grdYear->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grdYear->verticalHeader()->setDefaultSectionSize(grdYear->fontMetrics().height() + 4);
  grdYear->setColumnCount(kYearlyColumns);
  grdYear->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grdYear->installEventFilter(this);

  lblProblems = MakeProblemsLabel();

  picDisplay = NamedControl<DrawingSurface>("picDisplay");
  picDisplay->setMinimumHeight(kLeastChartHeight);
  picDisplay->installEventFilter(this);

  lblStatus = NamedControl<QLabel>("lblStatus");
  prgReading = NamedControl<QProgressBar>("prgReading");
  // The value counts the months done, so after three of them the text reads "3 / 12 か月".
  prgReading->setRange(0, kMonthsInYear);
  prgReading->setFormat(QStringLiteral("%v / %m か月"));
  prgReading->hide();
  cmdCsv = Button("cmdCsv", QStringLiteral("CSV出力(&V)..."));
  cmdClose = Button("cmdClose", QStringLiteral("閉じる(&C)"));
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(lblStatus);
  bottom->addWidget(prgReading);
  bottom->addStretch(1);
  bottom->addWidget(cmdCsv);
  bottom->addWidget(cmdClose);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(lblPeriod);
  layout->addWidget(grdYear);
  layout->addWidget(lblProblems);
  // The chart has the stretch factor and the table a height fixed by FitColumns, so height to
  // spare goes to the chart.
  layout->addWidget(picDisplay, 1);
  layout->addLayout(bottom);

  connect(txtYear, &QSpinBox::valueChanged, this, [this] { ReadYear(); });
  // The step changes the field, whose valueChanged starts the reading, so the two buttons do not
  // call ReadYear themselves. At 1 or 9999 a step out of the range changes nothing and reads
  // nothing.
  connect(cmdPrevYear, &QPushButton::clicked, this, [this] { txtYear->stepBy(-1); });
  connect(cmdNextYear, &QPushButton::clicked, this, [this] { txtYear->stepBy(1); });
  connect(cmdFolder, &QPushButton::clicked, this, [this] { cmdFolder_Click(); });
  connect(cmdCsv, &QPushButton::clicked, this, [this] { cmdCsv_Click(); });
  connect(cmdClose, &QPushButton::clicked, this, &QDialog::close);
  // The year as the window shows it, once it has been read.
  AddPrintAction(*this, context_, [this]() -> std::optional<PrintDocument> {
    // During a reading summary_ is already emptied although the table still shows the last year,
    // so there is nothing to print until ShowYear has stored the new one.
    if (reading_ || summary_.monthsRead == 0) return std::nullopt;
    return YearlyPrint(
        summary_, monthlyBudget_,
        {YearTitle(summary_.year), ToPath(folder_).u16string(), PrintedOn(context_.facts)});
  });

  const std::optional<LedgerMonth> month = LedgerMonth::FromFileName(ToPath(strSaveFilePath));
  if (!strSaveFilePath.isEmpty()) folder_ = QFileInfo(strSaveFilePath).absolutePath();
  // The signal is held back so that the first reading starts once, from the call below. It could
  // not be left to the signal alone, as setValue sends none when the field already holds that
  // year.
  const QSignalBlocker quiet(txtYear);
  txtYear->setValue(month ? month->year : context_.facts.Now().date().year());
  ReadYear();
}

void frmYearly::ReadYear() {
  // Raised first, even when no folder is chosen, so that whatever is still queued from an earlier
  // reading no longer matches and is dropped.
  const int generation = ++generation_;
  const int year = txtYear->value();
  summary_ = YearlySummary{};
  summary_.year = year;
  ReadBudgets();
  lblFolder->setText(folder_);
  cmdCsv->setEnabled(false);
  if (folder_.isEmpty()) {
    reading_ = false;
    lblStatus->setText(QStringLiteral("フォルダの選択で家計簿のフォルダを選んでください。"));
    FillTable();
    DrawChart();
    NameProblems();
    return;
  }

  reading_ = true;
  // The table keeps the last year until this one is read, greyed so as not to pass for it.
  grdYear->setEnabled(false);
  lblStatus->setText(kReadingText);
  prgReading->setValue(0);
  // The timer remembers its own generation; one left over from a replaced reading would otherwise
  // show the bar too early for the next.
  QTimer::singleShot(kProgressDelayMs, this, [this, generation] {
    if (reading_ && generation == generation_) prgReading->show();
  });
  // The worker gets its own copies of the paths, the year and the closing day, so it does not read
  // members that the window may change meanwhile.
  const YearFiles files{CategoryCodeFile(context_.facts), ToPath(folder_),
                        context_.facts.Files().BalanceFile(), closingDay_};
  // A year asked for while another is read stops that reading: only the latest is shown.
  reader_.Start([this, generation, files, year, chains = carryOvers_](std::stop_token stop) {
    // Shared and const, so that the queued call can carry the summary to the window's thread
    // without copying its contents; ShowYear makes the one copy.
    auto summary = std::make_shared<const YearlySummary>(SummarizeYearOfFiles(
        files, year, chains,
        [this, generation](int monthsDone) {
          // This callback must not touch the widgets from the worker's side, so the count is
          // queued and handled by the window's own thread.
          QMetaObject::invokeMethod(
              this, [this, generation, monthsDone] { ShowProgress(generation, monthsDone); },
              Qt::QueuedConnection);
        },
        stop));
    // A stopped reading posts no summary. A stop that comes just after this test is caught by the
    // generation check in ShowYear.
    if (stop.stop_requested()) return;
    QMetaObject::invokeMethod(
        this, [this, generation, summary] { ShowYear(generation, summary); }, Qt::QueuedConnection);
  });
}

void frmYearly::ShowProgress(int generation, int monthsDone) {
  if (generation == generation_) prgReading->setValue(monthsDone);
}

void frmYearly::ShowYear(int generation, const std::shared_ptr<const YearlySummary>& summary) {
  // Returns before reading_ is cleared, since a later ReadYear has taken over and its state must
  // stand until its own result comes.
  if (generation != generation_) return;
  reading_ = false;
  prgReading->hide();
  grdYear->setEnabled(true);
  summary_ = *summary;
  lblStatus->setText(QStringLiteral("%1 年: %2 か月分を集計しました。")
                         .arg(summary_.year)
                         .arg(summary_.monthsRead));
  cmdCsv->setEnabled(summary_.monthsRead > 0);
  FillTable();
  DrawChart();
  NameProblems();
}

// The monthly budget's total over the categories of the code file; no row without budgets.
void frmYearly::ReadBudgets() {
  // Runs with every ReadYear, so a budget file changed while the window is open counts from the
  // next reading on.
  SmallFileState state = SmallFileState::Read;
  const std::optional<BudgetFile> file = ReadBudgetFile(budgetFile_, &state);
  budgetProblems_ = DescribeBudgetProblems(file, state);
  // Cleared first, so that no total of an earlier reading remains when either file cannot be read
  // or there are no budgets.
  monthlyBudget_.reset();
  const std::optional<std::vector<ExpenditureCategory>> categories =
      ReadExpenditureCategories(CategoryCodeFile(context_.facts));
  if (file && categories && !file->budgets.empty()) {
    monthlyBudget_ = MonthlyBudgetTotal(*categories, file->budgets);
  }
}

void frmYearly::FillTable() {
  const YearlyTable table = BuildYearlyTable(summary_, monthlyBudget_);
  // This also deletes the headings, so they are built again with the cells. The table owns the
  // items handed to it.
  grdYear->clear();
  grdYear->setRowCount(static_cast<int>(table.rows.size()));
  for (int column = 0; column < kYearlyColumns; ++column) {
    auto* heading = new QTableWidgetItem(ToQString(table.headers[static_cast<size_t>(column)]));
    // The months come first; the columns after them have no entry in summary_.months and keep a
    // plain heading.
    if (column < kMonthsInYear) {
      const MonthStatus status = summary_.months[static_cast<size_t>(column)].status;
      // A month without a file is only absent; one whose file failed wants the user's eye.
      if (status == MonthStatus::NoFile) heading->setForeground(kMissingMonthHeading);
      if (status == MonthStatus::Unreadable) heading->setForeground(kFailedMonthHeading);
      heading->setToolTip(MonthHeadingTip(status));
    }
    grdYear->setHorizontalHeaderItem(column, heading);
  }
  for (int r = 0; r < static_cast<int>(table.rows.size()); ++r) {
    const YearlyTableRow& row = table.rows[static_cast<size_t>(r)];
    auto* label = new QTableWidgetItem(ToQString(row.label));
    // One font serves the row's name and its cells, so a total row is bold throughout and
    // FitColumns measures its figures at their bold width.
    QFont font = label->font();
    font.setBold(IsTotalRow(row.kind));
    label->setFont(font);
    grdYear->setVerticalHeaderItem(r, label);
    for (int column = 0; column < kYearlyColumns; ++column) {
      const auto at = static_cast<size_t>(column);
      const std::optional<int64_t>& cell = row.cells[at];
      auto* item = new QTableWidgetItem(ToQString(YearlyCellText(row, at)));
      item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      item->setFont(font);
      if (ShowsNegativeInRed(row.kind) && cell && *cell < 0) {
        item->setForeground(kNegativeBalance);
      }
      if (row.unknown[at]) item->setToolTip(UnknownCarryOverTip(summary_, row.kind, column));
      grdYear->setItem(r, column, item);
    }
  }
  // Comes last because it measures the finished texts and fonts. Only here is a lack of width
  // acted on; the event filter ignores it, so that the user can narrow the window.
  if (const int lacking = FitColumns(); lacking > 0) Widen(lacking);
}

// Each column fits its widest figure and heading, and the months share what is left over. The
// table takes the height of its rows and of a scroll bar when the columns are wider than it;
// the chart gets the rest, and the window grows to show every row. Gives the width the columns
// lack.
int frmYearly::FitColumns() {
  QHeaderView& header = *grdYear->horizontalHeader();
  std::array<int, kYearlyColumns> needed{};
  int total = 0;
  for (int column = 0; column < kYearlyColumns; ++column) {
    // The hint covers the heading; the cells are then measured in their own fonts.
    int widest = header.sectionSizeHint(column);
    for (int r = 0; r < grdYear->rowCount(); ++r) {
      const QTableWidgetItem* item = grdYear->item(r, column);
      widest = std::max(widest,
                        QFontMetrics(item->font()).horizontalAdvance(item->text()) + kCellPadding);
    }
    needed[static_cast<size_t>(column)] = widest;
    total += widest;
  }
  // The row names' header takes its new width only when the table lays out again.
  const int room =
      grdYear->width() - 2 * grdYear->frameWidth() - grdYear->verticalHeader()->sizeHint().width();
  // Columns wider than the room leave nothing to share. With 100 pixels to spare each month gets
  // 100 / 12 = 8 and the first four get one of the remaining 4, so 4 x 9 + 8 x 8 = 100 and no gap
  // stays at the right.
  const int spare = std::max(0, room - total);
  for (int column = 0; column < kYearlyColumns; ++column) {
    const int share = column < kMonthsInYear
                          ? spare / kMonthsInYear + (column < spare % kMonthsInYear ? 1 : 0)
                          : 0;
    header.resizeSection(column, needed[static_cast<size_t>(column)] + share);
  }

  int rows = header.sizeHint().height() + 2 * grdYear->frameWidth();
  for (int r = 0; r < grdYear->rowCount(); ++r) rows += grdYear->verticalHeader()->sectionSize(r);
  if (total > room) rows += grdYear->horizontalScrollBar()->sizeHint().height();
  // A new height sends the table a Resize, which leads back here through eventFilter; the
  // comparison ends the round once the height agrees.
  if (grdYear->height() != rows) {
    grdYear->setFixedHeight(rows);
    // The layout's minimum now counts the new table height and the chart's least height, so the
    // window cannot be made too low for the rows.
    setMinimumHeight(std::max(kLeastHeight, layout()->minimumSize().height()));
    if (height() < minimumHeight()) resize(width(), minimumHeight());
  }
  // Above 0 the columns do not fit: 1060 needed with 1000 of room gives 60. At 0 or below they do.
  return total - room;
}

// Figures wider than the table widen the window by what they lack, on both sides alike, as far
// as its screen allows; a window narrowed by the user grows again only for new figures.
void frmYearly::Widen(int lacking) {
  const QRect area = screen()->availableGeometry();
  const int frame = frameGeometry().width() - width();
  // resize counts the inside of the window alone, so the frame is taken off the screen's width. A
  // width of 1000 lacking 120 becomes 1120 where the screen has room.
  const int wider = std::min(width() + lacking, area.width() - frame);
  // For a window already at the screen's limit or past it, going on would make it narrower.
  if (wider <= width()) return;
  // A dialog not shown yet is centred on its parent when it is.
  if (isVisible()) {
    // Half the growth goes to the left: from 1000 to 1120, an x of 400 becomes 340.
    const int left = x() - (wider - width()) / 2;
    // Keeps both edges on the screen. The upper bound cannot fall below the lower, as std::clamp
    // requires, because wider is at most area.width() - frame.
    move(std::clamp(left, area.left(), area.left() + area.width() - wider - frame), y());
  }
  resize(wider, height());
}

void frmYearly::DrawChart() {
  const double width = picDisplay->width();
  const double height = picDisplay->height();
  // One unit of the chart is one pixel of the surface, and the chart is computed for that same
  // size, so it has to be drawn anew at each resize.
  picDisplay->SetScaleSize(width, height);
  ReplayChart(DrawYearlyChart(summary_, width, height), *picDisplay);
}

void frmYearly::NameProblems() {
  std::vector<std::u16string> problems = DescribeYearProblems(summary_);
  // Without a folder no month was looked for, so the year has nothing to report; problems with the
  // budget file are still named.
  if (folder_.isEmpty()) problems.clear();
  problems.insert(problems.end(), budgetProblems_.begin(), budgetProblems_.end());
  ShowProblems(*lblProblems, problems);
}

bool frmYearly::eventFilter(QObject* watched, QEvent* event) {
  // The surface has its new size by the time this event arrives, so the chart is computed for it.
  // The event is passed on below for the widget's own handling.
  if (watched == picDisplay && event->type() == QEvent::Resize) DrawChart();
  if (watched == grdYear && event->type() == QEvent::Resize) FitColumns();
  return QDialog::eventFilter(watched, event);
}

void frmYearly::cmdFolder_Click() {
  cdlFolder.fileName = folder_;
  const std::optional<QString> chosen = cdlFolder.ShowFolder();
  // Cancelling leaves the folder and a running reading as they are.
  if (!chosen) return;
  folder_ = *chosen;
  ReadYear();
}

void frmYearly::cmdCsv_Click() {
  // The year comes from summary_, whose figures are exported. The button is enabled only by
  // ShowYear, so those figures are in place by then.
  const QString name = QStringLiteral("%1年間集計.csv").arg(summary_.year);
  const QString initial = folder_.isEmpty() ? name : folder_ + QLatin1Char('/') + name;
  // Built again from the same summary and budget as FillTable uses, so that the file agrees with
  // the table.
  ExportCsv(context_.prompts, cdlSave, this, initial,
            [this] { return YearlyCsv(BuildYearlyTable(summary_, monthlyBudget_)); });
}

}  // namespace velmora
