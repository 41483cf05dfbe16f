#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFontMetrics>
#include <QPushButton>
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "core/balance/carry_over_chains.h"
#include "dialog_test_actions.h"
#include "report_test_files.h"
#include "support/wait_until.h"
#include "ui/reports/frm_transition.h"
#include "ui/toolkit/drawing_surface.h"

namespace velmora::testing {
namespace {

class FrmTransitionTest : public ReportWindowTest {
 protected:
  void SetUp() override {
    // February 2004 has 29 days. The balance is 1000 on days 1 and 2, -500 from day 3 on.
    february = WriteLedger("200402.vlm", {u"2004/02/01,001,給料,1000", u"2004/02/03,101,食費,1,500",
                                          u"2004/02/00,001,日付なし,99999"});
  }

  const DrawingSurface& Surface() const { return *window.findChild<DrawingSurface*>("picDisplay"); }

  void Click(const char* button) { window.findChild<QPushButton*>(button)->click(); }

  // The fifteen tick labels, bottom to top, that a drawing at the zoom would print.
  static std::vector<std::string> TickLabels(const std::vector<std::string>& printed) {
    // The tick labels are printed before the day numbers. The min keeps the range inside the
    // vector when fewer than fifteen texts were printed, so such a case fails as a comparison.
    return {printed.begin(), printed.begin() + std::min<size_t>(printed.size(), 15)};
  }

  // The labels' digits grouped by three: 640000 is " 640,000 ".
  static std::vector<std::string> Ticks(int zoom) {
    std::vector<std::string> labels;
    for (int tick = -4; tick <= 10; ++tick) {
      const int value = tick * 2000 * zoom;
      std::string digits = std::to_string(std::abs(value));
      for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) {
        digits.insert(static_cast<size_t>(at), ",");
      }
      labels.push_back((value < 0 ? "-" : " ") + digits + " ");
    }
    return labels;
  }

  QString february;
  // Built from the context that the base class sets up, so it exists before SetUp writes the
  // ledger, and nothing is charted until Open is called.
  frmTransition window{context};
};

TEST_F(FrmTransitionTest, OpeningChartsTheMainWindowsLedger) {
  window.Open(february);
  // The month's highest and lowest balance, 1,000 and -500, fit the smallest zoom.
  EXPECT_EQ(window.intZoom, 2);
  EXPECT_EQ(window.strFileName, february);

  const std::vector<std::string> ops = Describe(Surface());
  ASSERT_EQ(ops.size(), 15u * 3 + 2 + 29u * 3);
  EXPECT_EQ(
      std::vector<std::string>(ops.begin(), ops.begin() + 3),
      (std::vector<std::string>{"Line (1,-16000)-(2,-16000) 0,0,0", "Point (-8,-16000) 255,255,255",
                                "Text (-8,-16000) '-16,000 '"}));
  EXPECT_EQ(
      std::vector<std::string>(ops.begin() + 42, ops.begin() + 47),
      (std::vector<std::string>{"Line (1,40000)-(2,40000) 0,0,0", "Point (-8,40000) 255,255,255",
                                "Text (-8,40000) ' 40,000 '", "Line (2,0)-(62,0) 0,0,0",
                                "Line (2,40000)-(2,-16000) 0,0,0"}));
  EXPECT_EQ(
      std::vector<std::string>(ops.begin() + 47, ops.begin() + 56),
      (std::vector<std::string>{
          "FilledBox (2,1000)-(4,0) 150,150,150", "Box (4,1000)-(2,0) 0,0,0", "Text (2,0) ' 1 '",
          "FilledBox (4,1000)-(6,0) 150,150,150", "Box (6,1000)-(4,0) 0,0,0", "Text (4,0) ' 2 '",
          "FilledBox (6,-500)-(8,0) 200,100,100", "Box (8,-500)-(6,0) 0,0,0", "Text (6,0) ' 3 '"}));
  EXPECT_EQ(ops.back(), "Text (58,0) ' 29 '");
  EXPECT_EQ(TickLabels(PrintedTexts(Surface())), Ticks(2));

  // The scale's corners are the surface's corners.
  EXPECT_EQ(Surface().ToPixels({-8, 40000}), QPointF(0, 0));
  EXPECT_EQ(Surface().ToPixels({66, -16000}), QPointF(Surface().width(), Surface().height()));
  EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(FrmTransitionTest, ZoomStepsByTwoAndStopsAtTwoAndThirtyTwo) {
  window.Open(february);
  EXPECT_EQ(window.intZoom, 2);
  const std::vector<std::string> atTwo = Describe(Surface());
  EXPECT_EQ(TickLabels(PrintedTexts(Surface())), Ticks(2));
  EXPECT_EQ(PrintedTexts(Surface()).front(), "-16,000 ");

  // At a limit the click does nothing at all: not even the changed file is read again.
  WriteLedger("200402.vlm", {u"2004/02/01,001,給料,5"});
  Click("cmdZoomIn");
  EXPECT_EQ(window.intZoom, 2);
  EXPECT_EQ(Describe(Surface()), atTwo);

  Click("cmdZoomOut");
  EXPECT_EQ(window.intZoom, 4);
  EXPECT_EQ(TickLabels(PrintedTexts(Surface())), Ticks(4));
  EXPECT_EQ(Surface().ToPixels({66, -32000}), QPointF(Surface().width(), Surface().height()));

  for (int click = 0; click < 14; ++click) Click("cmdZoomOut");
  EXPECT_EQ(window.intZoom, 32);
  EXPECT_EQ(TickLabels(PrintedTexts(Surface())), Ticks(32));
  EXPECT_EQ(PrintedTexts(Surface())[14], " 640,000 ");
  const std::vector<std::string> atThirtyTwo = Describe(Surface());
  WriteLedger("200402.vlm", {u"2004/02/01,001,給料,6"});
  Click("cmdZoomOut");
  EXPECT_EQ(window.intZoom, 32);
  EXPECT_EQ(Describe(Surface()), atThirtyTwo);
}

// An empty file keeps the chart; a line the chart cannot take blanks it and is named once.
TEST_F(FrmTransitionTest, AFileThatDoesNotReadIsNamedAndTriedAgainOnZoom) {
  window.Open(february);
  const std::vector<std::string> chart = Describe(Surface());
  const QString empty = WriteLedger("empty.vlm", {});
  prompts.AnswerNextFileDialog(empty);
  Click("cmdSelect");
  EXPECT_EQ(window.strFileName, empty);
  EXPECT_EQ(Describe(Surface()), chart);
  EXPECT_TRUE(prompts.messages.empty());

  const QString comma = WriteLedger("comma.vlm", {u"2004/03/01,101,a,b,1200"});
  prompts.AnswerNextFileDialog(comma);
  Click("cmdSelect");
  EXPECT_EQ(window.strFileName, comma);
  EXPECT_EQ(window.windowTitle(), "推移 - comma.vlm");
  EXPECT_TRUE(Surface().DisplayList().empty());
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text, QStringLiteral("1 行目: 金額を数値として読めません。"));
  EXPECT_EQ(prompts.messages[0].title, QStringLiteral("読み込みエラー"));
  prompts.messages.clear();
  Click("cmdZoomOut");
  EXPECT_EQ(window.intZoom, 4);
  EXPECT_TRUE(Surface().DisplayList().empty());

  // Once the file reads, the same zoom draws it.
  WriteLedger("comma.vlm", {u"2004/03/01,101,食費,1200"});
  Click("cmdZoomOut");
  EXPECT_EQ(TickLabels(PrintedTexts(Surface())), Ticks(6));
  EXPECT_EQ(Describe(Surface())[47], "FilledBox (2,-1200)-(4,0) 200,100,100");
  EXPECT_EQ(Describe(Surface()).back(), "Text (62,0) ' 31 '");
  EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(FrmTransitionTest, AChosenFileThatCannotBeReadBlanksTheChartAndSaysSo) {
  const std::vector<QString> unreadable = UnreadableLedgers();
  for (const QString& path : unreadable) {
    SCOPED_TRACE(path.toStdString());
    // Opened anew in each round, so there is a chart to blank and the zoom is back at its start.
    window.Open(february);
    EXPECT_EQ(window.windowTitle(), "推移 - 200402.vlm");
    prompts.AnswerNextFileDialog(path);
    Click("cmdSelect");
    EXPECT_TRUE(Surface().DisplayList().empty());
    EXPECT_EQ(window.windowTitle(), "推移");
    // Zooming tries the chosen file again, not the one charted before.
    Click("cmdZoomOut");
    EXPECT_TRUE(Surface().DisplayList().empty());
  }
  // One message for each path, although the zoom click tried the file as well: the retry fails
  // silently.
  ExpectOnlyUnreadableMessages(unreadable.size());
  window.Open(QString());
  EXPECT_EQ(window.windowTitle(), "推移");
}

TEST_F(FrmTransitionTest, SelectAsksForALedgerAndCancelChangesNothing) {
  window.Open(QString());
  const QString april = WriteLedger("200404.vlm", {u"2004/04/30,001,給料,0"});
  prompts.AnswerNextFileDialog(april);
  Click("cmdSelect");
  EXPECT_EQ(window.strFileName, april);
  const std::vector<std::string> chart = Describe(Surface());
  EXPECT_EQ(chart.size(), 15u * 3 + 2 + 30u * 3);
  EXPECT_EQ(chart.back(), "Text (60,0) ' 30 '");
  // The last three operations belong to day 30. A balance of zero gives a bar without height in
  // the colour of positive ones, so zero does not count as negative.
  EXPECT_EQ(chart[chart.size() - 3], "FilledBox (60,0)-(62,0) 150,150,150");

  prompts.AnswerNextFileDialog(std::nullopt);
  Click("cmdSelect");
  EXPECT_EQ(window.strFileName, april);
  EXPECT_EQ(Describe(Surface()), chart);

  ASSERT_EQ(prompts.fileDialogs.size(), 2u);
  EXPECT_EQ(prompts.fileDialogs[0].filter,
            "Velmoraファイル(*.vlm)|*.vlm|すべてのファイル(*.*)|*.*");
  EXPECT_EQ(prompts.fileDialogs[0].filterIndex, 1);
  EXPECT_EQ(prompts.fileDialogs[0].flags, 4);
  EXPECT_EQ(prompts.fileDialogs[0].fileName, "");
  EXPECT_EQ(prompts.fileDialogs[1].fileName, april);
}

// One window serves every opening: the file charted before is remembered, but each opening
// starts blank, at zoom 10, with a dialog that has not been shown.
TEST_F(FrmTransitionTest, ALaterOpeningWithoutALedgerRemembersTheLastFile) {
  window.Open(QString());
  EXPECT_TRUE(Surface().DisplayList().empty());
  Click("cmdZoomIn");
  // Zooming works without a ledger: the value changes and nothing is drawn.
  EXPECT_EQ(window.intZoom, 8);
  EXPECT_TRUE(Surface().DisplayList().empty());

  prompts.AnswerNextFileDialog(february);
  Click("cmdSelect");
  Click("cmdZoomOut");
  EXPECT_EQ(window.intZoom, 10);

  window.Open(QString());
  EXPECT_EQ(window.intZoom, 10);
  // The remembered name is not charted by the opening itself; the next zoom click reads it and
  // draws it at 12.
  EXPECT_EQ(window.strFileName, february);
  EXPECT_TRUE(Surface().DisplayList().empty());
  Click("cmdZoomOut");
  EXPECT_EQ(TickLabels(PrintedTexts(Surface())), Ticks(12));

  prompts.AnswerNextFileDialog(std::nullopt);
  Click("cmdSelect");
  // The dialog's starting name is kept apart from strFileName: it is empty again after the
  // opening, although february was just charted.
  EXPECT_EQ(prompts.fileDialogs.back().fileName, "");
  EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(FrmTransitionTest, LayoutAndClose) {
  window.Open(QString());
  EXPECT_EQ(window.objectName(), "frmTransition");
  EXPECT_EQ(window.windowTitle(), "推移");
  EXPECT_EQ(window.size(), QSize(433, 302));  // 6495 x 4530 twips
  EXPECT_EQ(window.minimumSize(), window.maximumSize());
  EXPECT_FALSE(window.windowFlags() &
               (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  EXPECT_TRUE(window.windowFlags() & Qt::WindowCloseButtonHint);
  ExpectLayout(window, {{"picDisplay", 120, 120, 6255, 3855},
                        {"cmdZoomIn", 120, 4080, 720, 375},
                        {"cmdZoomOut", 945, 4080, 720, 375},
                        {"cmdSelect", 3480, 4080, 1695, 375},
                        {"cmdClose", 5280, 4080, 1095, 375}});
  EXPECT_TRUE(window.findChild<QPushButton*>("cmdClose")->isDefault());

  prompts.HandleNextModal([&](QDialog&) {
    Click("cmdClose");
    EXPECT_FALSE(window.isVisible());
  });
  prompts.ShowModal(window);
  EXPECT_TRUE(prompts.ScriptUsedUp());
}

}  // namespace
}  // namespace velmora::testing

namespace velmora::testing {
namespace {

// A salary of 250,000 passes the 200,000 that zoom 10 shows; with the 24th as closing day the
// days run from the 25th of the month before.
TEST_F(FrmTransitionTest, AMonthOpensWholeOverItsPeriod) {
  WriteLedger("200401.vlm", {u"2004/01/25,001,給料,250000", u"2004/01/20,101,食費,1000"});
  window.Open(february, 24);
  EXPECT_EQ(window.windowTitle(), "推移 - 2004年2月（1/25〜2/24）");
  EXPECT_EQ(window.intZoom, 14);
  const std::vector<std::string> printed = PrintedTexts(Surface());
  ASSERT_EQ(printed.size(), 15u + 31u);
  EXPECT_EQ(printed[14], " 280,000 ");
  EXPECT_EQ(printed[15], " 25 ");
  EXPECT_EQ(printed[22], " 1 ");
  EXPECT_EQ(printed.back(), " 24 ");
}

}  // namespace
}  // namespace velmora::testing

namespace velmora::testing {
namespace {

// January's 収支 is 250,000 - 1,000 on a 基本残高 of 50,000 at its start: February's bars
// start from 299,000 with "繰越から表示", at the zoom that shows them.
TEST_F(FrmTransitionTest, TheCarryOverBoxStartsTheBarsFromTheMoneyCarriedOver) {
  WriteCodeFile({u"001,給料", u"101,食費"});
  WriteLedger("200401.vlm", {u"2004/01/25,001,給料,250000", u"2004/01/20,101,食費,1000"});
  std::ofstream(folder / "vlmbalance.ini", std::ios::binary) << "200401,50000\r\n";
  CarryOverChains carryOvers;
  window.Open(february, 0, &carryOvers);
  ExpectLayout(window, {{"chkCarryOver", 1770, 4140, 1710, 255}});
  auto& box = *window.findChild<QCheckBox*>("chkCarryOver");
  EXPECT_EQ(box.text(), "繰越から表示(&K)");
  EXPECT_FALSE(box.isChecked());
  EXPECT_EQ(window.intZoom, 2);

  box.click();
  ASSERT_TRUE(WaitUntil([&] { return window.intZoom == 16; }));
  EXPECT_EQ(Describe(Surface())[47], "FilledBox (2,300000)-(4,0) 150,150,150");

  box.click();
  EXPECT_EQ(window.intZoom, 2);
  EXPECT_EQ(Describe(Surface())[47], "FilledBox (2,1000)-(4,0) 150,150,150");
}

}  // namespace
}  // namespace velmora::testing

namespace velmora::testing {
namespace {

// A household holding 3,000,000 at the start of February: with "繰越から表示" the chart opens
// at the zoom that shows 3,001,000, past the 32 that 縮小 stops at for a month that fits, and
// 縮小 goes back there after 拡大; the tick labels of seven digits fit left of the ticks.
TEST_F(FrmTransitionTest, AMonthOfMillionsOpensAndZoomsOutPastThirtyTwo) {
  WriteCodeFile({u"001,給料", u"101,食費"});
  std::ofstream(folder / "vlmbalance.ini", std::ios::binary) << "200402,3000000\r\n";
  CarryOverChains carryOvers;
  window.Open(february, 0, &carryOvers);
  window.findChild<QCheckBox*>("chkCarryOver")->click();
  ASSERT_TRUE(WaitUntil([&] { return window.intZoom == 152; }));
  const std::vector<std::string> labels = PrintedTexts(Surface());
  EXPECT_EQ(labels.front(), "-1,216,000 ");
  EXPECT_EQ(labels[14], " 3,040,000 ");
  const QFontMetrics metrics(Surface().font());
  EXPECT_EQ(Surface().ToPixels({-10.5, 0}).x(), 0);
  EXPECT_LE(metrics.horizontalAdvance(QStringLiteral("-1,216,000")),
            Surface().ToPixels({1, 0}).x());

  Click("cmdZoomOut");
  EXPECT_EQ(window.intZoom, 152);
  Click("cmdZoomIn");
  EXPECT_EQ(window.intZoom, 150);
  Click("cmdZoomOut");
  EXPECT_EQ(window.intZoom, 152);
  EXPECT_EQ(PrintedTexts(Surface()), labels);
}

}  // namespace
}  // namespace velmora::testing
