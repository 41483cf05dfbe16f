/*
 * Drives the balance window through its boxes and buttons and checks two results: the bytes of
 * vlmbalance.ini, and the balance the window works out from that file and the ledgers. The file is
 * compared right after a click, while the computed balance is waited for with the event loop
 * running. SetUp writes the codes, two ledgers and the balance file before a test builds its
 * window, which opens on October's ledger.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <filesystem>
#include <string>

#include "core/balance/carry_over_chains.h"
#include "dialog_test_actions.h"
#include "report_test_files.h"
#include "support/file_bytes.h"
#include "support/wait_until.h"
#include "ui/dialogs/frm_balance.h"

namespace velmora::testing {
namespace {

// Today is 2002/10/20. September's 収支 is 200,000 on a 基本残高 of 10,000; October's so far
// 240,800, so the ledgers give 450,800 for today.
class BalanceDialogTest : public ReportWindowTest {
 protected:
  void SetUp() override {
    WriteCodeFile({u"001,給料", u"101,食費", u"102,光熱費"});
    WriteLedger("200209.vlm", {u"2002/09/25,001,九月分,250000", u"2002/09/26,101,家賃,50000"});
    october =
        WriteLedger("200210.vlm", {u"2002/10/05,001,十月分,250000", u"2002/10/06,101,スーパー,5000",
                                   u"2002/10/08,102,電気,4200"});
    // Only September has a line, so October's opening balance has to come from it: 10,000 +
    // 200,000 = 210,000.
    WriteBytes(folder / "vlmbalance.ini", "200209,10000\r\n");
  }

  QLineEdit& Box(frmBalance& window, const char* name) { return Control<QLineEdit>(window, name); }
  QPushButton& Button(frmBalance& window, const char* name) {
    return Control<QPushButton>(window, name);
  }
  // Reads the label anew at each call, so that a wait can poll it.
  std::string Computed(frmBalance& window) {
    return Control<QLabel>(window, "lblComputed").text().toStdString();
  }

  QString october;
  // gtest builds a new fixture for each test, so nothing gathered here passes from one test to the
  // next.
  CarryOverChains carryOvers;
};

TEST_F(BalanceDialogTest, LaysOutItsControlsInTwips) {
  frmBalance window(context, october, 0, carryOvers);
  EXPECT_EQ(window.windowTitle(), "残高の設定");
  ExpectLayout(window, {{"lblMonth", 120, 150, 1095, 255},
                        {"txtMonth", 1320, 120, 1455, 270},
                        {"lblBase", 120, 510, 1095, 255},
                        {"txtBase", 1320, 480, 1455, 270},
                        {"cmdSetBase", 2880, 450, 2010, 375},
                        {"lblNow", 120, 990, 1095, 255},
                        {"txtNow", 1320, 960, 1455, 270},
                        {"cmdAdjust", 2880, 930, 2010, 375},
                        {"lblComputed", 120, 1410, 4770, 255},
                        {"cmdClose", 3795, 1800, 1095, 375}});
  EXPECT_EQ(window.size(), QSize(334, 153));  // 5010 x 2295 twips
  // The window is never shown, so isVisible() would be false even for a label meant to be seen.
  EXPECT_FALSE(Control<QLabel>(window, "lblProblems").isVisibleTo(&window));
  EXPECT_EQ(Box(window, "txtMonth").text(), "2002/10");
  EXPECT_EQ(Button(window, "cmdAdjust").text(), "今の残高に合わせる(&A)");
}

TEST_F(BalanceDialogTest, TheMoneyHeldTodayIsKeptAsACorrectionAtTodaysDate) {
  frmBalance window(context, october, 0, carryOvers);
  ASSERT_TRUE(WaitUntil([&] { return Button(window, "cmdAdjust").isEnabled(); }));
  EXPECT_EQ(Computed(window), "計算上の残高: 450,800");

  Box(window, "txtNow").setText(QStringLiteral("450,000"));
  Button(window, "cmdAdjust").click();
  // The file gets the difference, 450,000 - 450,800 = -800, under October with today's date, after
  // September's untouched line.
  EXPECT_EQ(ReadBytes(folder / "vlmbalance.ini"), "200209,10000\r\n200210,-800,2002/10/20\r\n");
  ASSERT_TRUE(WaitUntil([&] { return Computed(window) == "計算上の残高: 450,000"; }));
  // No entry was added to any ledger.
  EXPECT_EQ(ReadBytes(folder / "200210.vlm").find("-800"), std::string::npos);
}

TEST_F(BalanceDialogTest, ABalanceIsSetForTheChosenMonth) {
  frmBalance window(context, october, 0, carryOvers);
  Box(window, "txtBase").setText(QStringLiteral("300000"));
  Button(window, "cmdSetBase").click();
  EXPECT_EQ(ReadBytes(folder / "vlmbalance.ini"), "200209,10000\r\n200210,300000\r\n");
  // October's own balance takes the place of what September carries over: 300,000 + 240,800 =
  // 540,800.
  ASSERT_TRUE(WaitUntil([&] { return Computed(window) == "計算上の残高: 540,800"; }));

  // There is no month 13: it is refused with a message, and the file keeps the bytes of the first
  // click.
  Box(window, "txtMonth").setText(QStringLiteral("2002/13"));
  Button(window, "cmdSetBase").click();
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text, "月は 2026/12 のように入力してください。");
  EXPECT_EQ(ReadBytes(folder / "vlmbalance.ini"), "200209,10000\r\n200210,300000\r\n");
}

// A month mistyped with a letter O and a correction on a day that does not exist: both are
// named, the window grows for the sentence, and a new 基本残高 leaves both lines standing.
TEST_F(BalanceDialogTest, LinesThatDoNotReadAreNamedAndKept) {
  // Kept to compare the whole file later: the unread lines must come back byte for byte, with the
  // new line after them.
  const std::string typed =
      ReadBytes(std::filesystem::path(VELMORA_FIXTURES_DIR) / "balance" / "with_typos.ini");
  WriteBytes(folder / "vlmbalance.ini", typed);
  frmBalance window(context, october, 0, carryOvers);
  const QLabel& problems = Control<QLabel>(window, "lblProblems");
  EXPECT_TRUE(problems.isVisibleTo(&window));
  EXPECT_EQ(problems.text(),
            "残高ファイル vlmbalance.ini の 2, 4 行目を読めないため無視しました。");
  // The sentence pushes the close button from 1800 to 2400 twips, and the window grows by the same
  // 600, which is 40 pixels: 153 + 40 = 193.
  ExpectLayout(window,
               {{"lblProblems", 120, 1800, 4770, 510}, {"cmdClose", 3795, 2400, 1095, 375}});
  EXPECT_EQ(window.size(), QSize(334, 193));  // 5010 x 2895 twips

  Box(window, "txtBase").setText(QStringLiteral("300000"));
  Button(window, "cmdSetBase").click();
  EXPECT_EQ(ReadBytes(folder / "vlmbalance.ini"), typed + "200210,300000\r\n");
  ASSERT_TRUE(WaitUntil([&] { return Computed(window) == "計算上の残高: 540,800"; }));
  EXPECT_TRUE(prompts.messages.empty());
}

}  // namespace
}  // namespace velmora::testing
