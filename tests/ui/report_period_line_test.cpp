#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dialog_test_actions.h"
#include "report_test_files.h"
#include "ui/reports/frm_budget_report.h"
#include "ui/reports/frm_percentage.h"
#include "ui/reports/frm_sum.h"
#include "ui/reports/frm_transition.h"

namespace velmora::testing {
namespace {

// With 締め日 24, October runs from 9/25 to 10/24.
class ReportPeriodLineTest : public ReportWindowTest {
 protected:
  void SetUp() override {
    WriteCodeFile({u"001,給料", u"101,食費"});
    WriteLedger("200209.vlm", {u"2002/09/25,001,九月分,240000"});
    october = WriteLedger("200210.vlm", {u"2002/10/05,101,スーパー,3500"});
  }

  static QLabel& Line(QDialog& window) { return Control<QLabel>(window, "lblPeriod"); }

  QString october;
};

// A report laid out in twips, its size with 末日, and its top and bottom controls' places then.
struct TwipsReport {
  const char* caption;
  std::function<std::unique_ptr<QDialog>(AppContext&, const QString&, int)> open;
  QSize size;
  std::vector<TwipsPlace> places;
};

const std::vector<TwipsReport>& TwipsReports() {
  static const std::vector<TwipsReport> reports = {
      {"月集計",
       [](AppContext& context, const QString& ledger, int closingDay) {
         return std::make_unique<frmSum>(context, ledger, closingDay);
       },
       QSize(402, 273),
       {{"Frame6", 120, 120, 5775, 3015}, {"cmdClose", 4680, 3600, 1215, 375}}},
      {"推移",
       [](AppContext& context, const QString& ledger, int closingDay) {
         auto window = std::make_unique<frmTransition>(context);
         window->Open(ledger, closingDay);
         return window;
       },
       QSize(433, 302),
       {{"picDisplay", 120, 120, 6255, 3855}, {"cmdClose", 5280, 4080, 1095, 375}}},
      {"構成比",
       [](AppContext& context, const QString& ledger, int closingDay) {
         return std::make_unique<frmPercentage>(context, ledger, closingDay);
       },
       QSize(456, 327),
       {{"picDisplay", 120, 120, 6615, 4215}, {"cmdClose", 5520, 4440, 1215, 375}}},
  };
  return reports;
}

// The line takes a row above everything else; with 末日 there is none and nothing moves.
TEST_F(ReportPeriodLineTest, AClosingDaysLineStatesThePeriodAboveTheWindowsControls) {
  for (const TwipsReport& report : TwipsReports()) {
    SCOPED_TRACE(report.caption);
    const std::unique_ptr<QDialog> window = report.open(context, october, 24);
    EXPECT_TRUE(Line(*window).isVisibleTo(window.get()));
    EXPECT_EQ(Line(*window).text(), "期間：2002年10月（9/25〜10/24）");
    EXPECT_EQ(window->size(), report.size + QSize(0, 24));  // one row of 360 twips
    ExpectLayout(*window, {{"lblPeriod", 120, 120, report.size.width() * 15 - 240, 255}});
    std::vector<TwipsPlace> moved = report.places;
    for (TwipsPlace& place : moved) place.top += 360;
    ExpectLayout(*window, moved);

    const std::unique_ptr<QDialog> monthEnd = report.open(context, october, 0);
    EXPECT_FALSE(Line(*monthEnd).isVisibleTo(monthEnd.get()));
    EXPECT_EQ(monthEnd->size(), report.size);
    ExpectLayout(*monthEnd, report.places);
  }
}

// 推移 is one window for the whole run: each opening fits it to the closing day of the time.
TEST_F(ReportPeriodLineTest, TheTrendWindowFitsEachOpeningsClosingDay) {
  frmTransition window(context);
  window.Open(october, 24);
  window.Open(october, 24);
  EXPECT_EQ(window.size(), QSize(433, 326));
  ExpectLayout(window, {{"cmdClose", 5280, 4440, 1095, 375}});
  window.Open(october, 0);
  EXPECT_FALSE(Line(window).isVisibleTo(&window));
  EXPECT_EQ(window.size(), QSize(433, 302));
  ExpectLayout(window, {{"picDisplay", 120, 120, 6255, 3855}, {"cmdClose", 5280, 4080, 1095, 375}});
}

// A file not named by its month is read whole: the line says so and the title names it.
TEST_F(ReportPeriodLineTest, AFileReadWholeIsSaidToBeReadWhole) {
  const QString other = WriteLedger("family.vlm", {u"2002/10/05,101,スーパー,3500"});
  frmSum window(context, october, 24);
  prompts.AnswerNextFileDialog(other);
  Control<QPushButton>(window, "cmdSelect").click();
  EXPECT_EQ(window.windowTitle(), "月集計 - family.vlm");
  EXPECT_EQ(Line(window).text(), "期間：ファイル全体");
  EXPECT_EQ(window.size(), QSize(402, 297));
}

// 予算と実績 is laid out by layouts and has always named its file in a line; the title now
// states the period too, and stays the caption alone with 末日.
TEST_F(ReportPeriodLineTest, TheBudgetReportsTitleStatesThePeriod) {
  const std::filesystem::path budgets = folder / "vlmbudget.ini";
  WriteLines(budgets, {u"101,30000"});
  frmBudgetReport window(context, october, budgets, 24);
  EXPECT_EQ(window.windowTitle(), "予算と実績 - 2002年10月（9/25〜10/24）");
  EXPECT_EQ(Control<QLabel>(window, "lblFile").text(), "200210.vlm 2002年10月（9/25〜10/24）");
  frmBudgetReport monthEnd(context, october, budgets, 0);
  EXPECT_EQ(monthEnd.windowTitle(), "予算と実績");
  EXPECT_EQ(Control<QLabel>(monthEnd, "lblFile").text(), "200210.vlm");
  EXPECT_EQ(monthEnd.size(), window.size());
}

}  // namespace
}  // namespace velmora::testing
