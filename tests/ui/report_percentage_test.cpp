/*
 * Opens the window of shares on small ledgers and checks its chart through the drawing operations
 * the surface records, not through pixels. Describe and PrintedTexts turn that record into
 * strings; a category takes seven operations in a fixed order, so index 7 * row + n finds a single
 * one. Further tests cover empty, negative and oversized shares, long names, failed drawings, the
 * file dialog and the layout. Dialogs and messages go through scripted prompts, whose answers must
 * be queued before the click that needs them.
 */
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QPushButton>
#include <string>
#include <vector>

#include "dialog_test_actions.h"
#include "report_test_files.h"
#include "support/access_keys.h"
#include "ui/reports/frm_percentage.h"
#include "ui/toolkit/drawing_surface.h"

namespace velmora::testing {
namespace {

class FrmPercentageTest : public ReportWindowTest {
 protected:
  void SetUp() override {
    WriteCodeFile({u"001,給料", u"002,賞与", u"101,食費", u"102,光熱費"});
    // Income 300000 and 100000: 75% and 25%. Expenditure 1 and 7: 12.5 and 87.5 go to the
    // even neighbours 12% and 88%. The unknown code counts nowhere.
    october = WriteLedger("200210.vlm", {u"2002/10/05,001,十月分,300000",
                                         u"2002/10/06,002,賞与,100000", u"2002/10/07,101,パン,1",
                                         u"2002/10/08,102,電気,7", u"2002/10/09,199,不明,1000"});
  }

  // The surface is found by its object name. Renaming picDisplay would make this a null
  // dereference and not a failed expectation.
  const DrawingSurface& Surface(const frmPercentage& window) const {
    return *window.findChild<DrawingSurface*>("picDisplay");
  }

  static void ClickSelect(frmPercentage& window) {
    window.findChild<QPushButton*>("cmdSelect")->click();
  }

  QString october;
};

TEST_F(FrmPercentageTest, OpeningChartsEveryCategoryInItsRow) {
  frmPercentage window(context, october);
  const std::vector<std::string> ops = Describe(Surface(window));
  // Four categories of seven operations: a line and the name, the wiped bar area, the bar, its
  // outline, then a line and the figure.
  ASSERT_EQ(ops.size(), 4u * 7);
  // Income rows at s = k + 1, expenditure rows one lower at s = k + 2.
  EXPECT_EQ(std::vector<std::string>(ops.begin(), ops.begin() + 7),
            (std::vector<std::string>{"Line (0,2)-(0,2) 255,255,255", "Text (0,2) '給料'",
                                      "FilledBox (10,2)-(110,4) 255,255,255",
                                      "FilledBox (10,2)-(85,4) 0,0,255", "Box (10,2)-(85,4) 0,0,0",
                                      "Line (86,3)-(86,2) 255,255,255", "Text (86,2) '75%'"}));
  // A row starts at y = 2 * s, which gives 2 and 4 for income and 8 and 10 for expenditure. The
  // bar starts at x = 10 and is one unit wide for each percent, so 88% ends at 98 and its figure
  // stands one unit further, at 99.
  EXPECT_EQ(
      std::vector<std::string>(ops.begin() + 21, ops.end()),
      (std::vector<std::string>{"Line (0,10)-(0,10) 255,255,255", "Text (0,10) '光熱費'",
                                "FilledBox (10,10)-(110,12) 255,255,255",
                                "FilledBox (10,10)-(98,12) 255,0,0", "Box (10,10)-(98,12) 0,0,0",
                                "Line (99,15)-(99,10) 255,255,255", "Text (99,10) '88%'"}));
  EXPECT_EQ(
      PrintedTexts(Surface(window)),
      (std::vector<std::string>{"給料", "75%", "賞与", "25%", "食費", "12%", "光熱費", "88%"}));
  // Counting rows from 0, index 10 is the bar of row 1 (7 + 3) and index 17 that of row 2 (14 +
  // 3). 25% ends at 35 and 12% at 22.
  EXPECT_EQ(ops[10], "FilledBox (10,4)-(35,6) 0,0,255");
  EXPECT_EQ(ops[17], "FilledBox (10,8)-(22,10) 255,0,0");

  EXPECT_EQ(Surface(window).ToPixels({0, 0}), QPointF(0, 0));
  // The far corner of the surface is unit (120, 50), so a full bar, which ends at 110, leaves ten
  // units for its figure.
  EXPECT_EQ(Surface(window).ToPixels({120, 50}),
            QPointF(Surface(window).width(), Surface(window).height()));
  EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(FrmPercentageTest, AKindWithoutEntriesAndANegativeShare) {
  const QString refunds =
      WriteLedger("refund.vlm", {u"2002/11/01,101,パン,300", u"2002/11/02,102,返金,-100"});
  frmPercentage window(context, refunds);
  // The expenditure total is 300 - 100 = 200, so the shares are 150% and -50%. Income has no
  // entries and a total of 0, which has to give 0% and not a division by zero.
  EXPECT_EQ(
      PrintedTexts(Surface(window)),
      (std::vector<std::string>{"給料", "0%", "賞与", "0%", "食費", "150%", "光熱費", "-50%"}));
  const std::vector<std::string> ops = Describe(Surface(window));
  EXPECT_EQ(ops[3], "FilledBox (10,2)-(10,4) 0,0,255");
  // Over 100%: the full bar, its figure beside it within the surface.
  EXPECT_EQ(ops[17], "FilledBox (10,8)-(110,10) 255,0,0");
  EXPECT_EQ(ops[19], "Line (111,12)-(111,8) 255,255,255");
  // Under 0%: no bar reaching back over the name.
  EXPECT_EQ(ops[24], "FilledBox (10,10)-(10,12) 255,0,0");
  EXPECT_EQ(ops[26], "Line (11,15)-(11,10) 255,255,255");
}

TEST_F(FrmPercentageTest, ALongNameStaysWholeBesideTheBarsAtEverySize) {
  const QString name = QStringLiteral("子どもの習い事と塾の月謝");
  WriteCodeFile({u"001,給料", u"101,子どもの習い事と塾の月謝"});
  frmPercentage window(context, WriteLedger("200212.vlm", {u"2002/12/01,101,ピアノ,7000"}));
  // A hidden widget gets its resize event only when it is shown, and the resize below has to
  // redraw at once.
  window.show();
  // A lambda and not a value, since the resize below draws a new list at a new scale.
  const auto barStart = [&] {
    const DrawOp& wipe = Surface(window).DisplayList().at(2);  // the first row's bar area
    EXPECT_EQ(wipe.kind, DrawOp::Kind::FilledBox);
    return Surface(window).ToPixels(wipe.from).x();
  };
  const double nameWidth = QFontMetricsF(Surface(window).font()).horizontalAdvance(name);
  EXPECT_GE(barStart(), nameWidth);
  // The two limits keep the bars clear of the name but no more than 8 pixels away from it.
  EXPECT_LE(barStart(), nameWidth + 8);

  window.resize(window.width() + 300, window.height() + 100);
  // The surface takes up all of the growth, while the close button keeps its 81 by 25 pixels and
  // moves with the corner.
  EXPECT_EQ(Surface(window).size(), QSize(441 + 300, 281 + 100));
  EXPECT_GE(barStart(), nameWidth);  // drawn again for the new size: the name keeps its size
  EXPECT_LE(barStart(), nameWidth + 8);
  EXPECT_EQ(window.findChild<QWidget*>("cmdClose")->geometry(),
            QRect(368 + 300, 296 + 100, 81, 25));
}

TEST_F(FrmPercentageTest, OpeningWithoutALedgerLeavesTheSurfaceEmpty) {
  // An empty path is no failure: nothing is drawn, and no file is asked for until the select
  // button is pressed.
  frmPercentage window(context, QString());
  EXPECT_TRUE(Surface(window).DisplayList().empty());
  EXPECT_TRUE(prompts.fileDialogs.empty());
}

// A line the shares cannot take is named; a missing code file ends the drawing quietly.
TEST_F(FrmPercentageTest, AFailedDrawingLeavesTheSurfaceCleared) {
  struct Case {
    const char* what;
    std::u16string ledgerLine;
    bool removeCodeFile;
    std::vector<QString> messages;
  };
  // The first ledger line has five fields, so b stands where the amount belongs and cannot be read
  // as a number.
  for (const Case& failure : std::vector<Case>{
           {"amount no number",
            u"2002/12/01,101,a,b,1200",
            false,
            {QStringLiteral("1 行目: 金額を数値として読めません。")}},
           {"code file missing", u"2002/12/01,001,給料,3000", true, {}},
       }) {
    SCOPED_TRACE(failure.what);
    prompts.messages.clear();
    // Written again for each case, since a case may remove the file and the window needs it to
    // chart october.
    WriteCodeFile({u"001,給料", u"002,賞与", u"101,食費", u"102,光熱費"});
    frmPercentage window(context, october);
    // There has to be a chart first, or the empty list after the choice would not show that it was
    // cleared.
    ASSERT_FALSE(Surface(window).DisplayList().empty());
    const QString path = WriteLedger("bad.vlm", {failure.ledgerLine});
    // Removed after the window has drawn once, so that the drawing after the choice is the one
    // that fails.
    if (failure.removeCodeFile) std::filesystem::remove(folder / "vlmcode.ini");

    prompts.AnswerNextFileDialog(path);
    ClickSelect(window);
    EXPECT_TRUE(Surface(window).DisplayList().empty());
    std::vector<QString> shown;
    for (const RecordedMessage& message : prompts.messages) shown.push_back(message.text);
    EXPECT_EQ(shown, failure.messages);
    if (!prompts.messages.empty()) {
      EXPECT_EQ(prompts.messages[0].title, QStringLiteral("読み込みエラー"));
      EXPECT_EQ(prompts.messages[0].icon, MessageIcon::Warning);
    }
  }
}

TEST_F(FrmPercentageTest, AChosenFileThatCannotBeReadClearsTheChartAndSaysSo) {
  const std::vector<QString> unreadable = UnreadableLedgers();
  for (const QString& path : unreadable) {
    SCOPED_TRACE(path.toStdString());
    frmPercentage window(context, october);
    EXPECT_EQ(window.windowTitle(), "構成比 - 200210.vlm");
    prompts.AnswerNextFileDialog(path);
    ClickSelect(window);
    EXPECT_TRUE(Surface(window).DisplayList().empty());
    // The title drops the file name together with the chart, so it does not name a ledger that is
    // no longer shown.
    EXPECT_EQ(window.windowTitle(), "構成比");
  }
  // The messages are not cleared between the rounds, so the count covers all the paths.
  ExpectOnlyUnreadableMessages(unreadable.size());
}

TEST_F(FrmPercentageTest, SelectAsksForALedgerAndCancelKeepsTheChart) {
  frmPercentage window(context, QString());
  prompts.AnswerNextFileDialog(october);
  ClickSelect(window);
  const std::vector<std::string> chart = Describe(Surface(window));
  EXPECT_EQ(chart.size(), 4u * 7);

  // nullopt stands for a cancelled dialog.
  prompts.AnswerNextFileDialog(std::nullopt);
  ClickSelect(window);
  EXPECT_EQ(Describe(Surface(window)), chart);

  ASSERT_EQ(prompts.fileDialogs.size(), 2u);
  EXPECT_EQ(prompts.fileDialogs[0].filter,
            "Velmoraファイル(*.vlm)|*.vlm|すべてのファイル(*.*)|*.*");
  EXPECT_EQ(prompts.fileDialogs[0].filterIndex, 1);
  EXPECT_EQ(prompts.fileDialogs[0].flags, 4);
  EXPECT_EQ(prompts.fileDialogs[0].fileName, "");
  // The first dialog had no file name to offer, as the window was opened without a ledger. The
  // second offers the ledger on display.
  EXPECT_EQ(prompts.fileDialogs[1].fileName, october);
  EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(FrmPercentageTest, EveryButtonHasAnAccessKeyOfItsOwnAndShowsWhole) {
  frmPercentage window(context, october);
  window.show();
  ExpectButtonsWithTheirOwnKeys(window);
}

TEST_F(FrmPercentageTest, LayoutAndClose) {
  frmPercentage window(context, QString());
  EXPECT_EQ(window.objectName(), "frmPercentage");
  EXPECT_EQ(window.windowTitle(), "構成比");
  // 15 twips make a pixel here: 6840 / 15 = 456 and 4905 / 15 = 327. ExpectLayout below is given
  // its positions and sizes in twips.
  EXPECT_EQ(window.size(), QSize(456, 327));         // 6840 x 4905 twips
  EXPECT_EQ(window.minimumSize(), QSize(456, 327));  // it may grow, never shrink
  EXPECT_EQ(window.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
  EXPECT_FALSE(window.windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_TRUE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(window.windowFlags() & Qt::WindowCloseButtonHint);
  ExpectLayout(window, {{"picDisplay", 120, 120, 6615, 4215},
                        {"cmdSelect", 3720, 4440, 1695, 375},
                        {"cmdClose", 5520, 4440, 1215, 375}});
  EXPECT_TRUE(window.findChild<QPushButton*>("cmdClose")->isDefault());

  // Set before ShowModal, which does not return until the window is closed. ScriptUsedUp at the
  // end shows that the handler did run.
  prompts.HandleNextModal([&](QDialog&) {
    window.findChild<QPushButton*>("cmdClose")->click();
    EXPECT_FALSE(window.isVisible());
  });
  prompts.ShowModal(window);
  EXPECT_TRUE(prompts.ScriptUsedUp());
}

}  // namespace
}  // namespace velmora::testing
