/*
 * Checks the window that sums a ledger by category into an income and an expenditure list, with
 * boxes for both sums, their difference and the money carried over. The fixture writes the code
 * file that names the categories and an October ledger; the tests open the window on a ledger or
 * choose one through its button, then read the controls by object name. File dialogs and messages
 * go through prompts, which records them and gives queued answers, so an answer must be queued
 * before the click that needs it. Sums are there as soon as the constructor or the click returns,
 * but the carried-over figures arrive later and are waited for. Many failure tests first show a
 * good summary, so that figures left standing can be told from figures cleared.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QApplication>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolTip>
#include <fstream>
#include <string>
#include <vector>

#include "core/balance/carry_over_chains.h"
#include "dialog_test_actions.h"
#include "report_test_files.h"
#include "support/access_keys.h"
#include "support/program_fonts.h"
#include "support/shown_text.h"
#include "support/wait_until.h"
#include "ui/reports/frm_sum.h"
#include "ui/toolkit/report_list.h"
#include "ui/toolkit/report_list_view.h"

namespace velmora::testing {
namespace {

class FrmSumTest : public ReportWindowTest {
 protected:
  void SetUp() override {
    WriteCodeFile({u"001,給料", u"002,賞与", u"101,食費", u"102,光熱費", u"103,雑費"});
    // 食費 gets 3,500 + 1,500 = 5,000, where the second amount is written with a thousands comma and
    // must still be read whole. With 4,200 for 光熱費 the expenditure is 9,200. 賞与 and 雑費 have no
    // lines, so each list also has a category without an amount.
    october =
        WriteLedger("200210.vlm", {u"2002/10/05,001,十月分,250000", u"2002/10/06,101,スーパー,3500",
                                   u"2002/10/07,101,コンビニ,1,500", u"2002/10/08,102,電気,4200"});
  }

  // Gives each row as "name|amount", so a category without an amount ends in a bare bar. The model
  // counts its rows from 1, and sub-item 1 is the amount column. The name passed in must be that
  // of a ReportListView with a ReportListModel behind it.
  static std::vector<std::string> Rows(const frmSum& window, const char* list) {
    auto* view = window.findChild<ReportListView*>(list);
    auto* items = qobject_cast<ReportListModel*>(view->model());
    std::vector<std::string> rows;
    for (int index = 1; index <= items->Count(); ++index) {
      rows.push_back(items->Text(index).toStdString() + "|" +
                     items->SubItem(index, 1).toStdString());
    }
    return rows;
  }

  static std::string Box(const frmSum& window, const char* name) {
    return window.findChild<QLineEdit*>(name)->text().toStdString();
  }

  // The colour is read from the palette's Text role, so the window has to set it there for these
  // checks to see it.
  static QColor TotalColour(const frmSum& window) {
    return window.findChild<QLineEdit*>("txtTotal")->palette().color(QPalette::Text);
  }

  // Income 250,000 against expenditure 9,200, in black.
  static void ExpectOctober(const frmSum& window) {
    EXPECT_EQ(Rows(window, "lvIncome"), (std::vector<std::string>{"給料|250,000", "賞与|"}));
    EXPECT_EQ(Rows(window, "lvExpenditure"),
              (std::vector<std::string>{"食費|5,000", "光熱費|4,200", "雑費|"}));
    EXPECT_EQ(Box(window, "txtIncome"), "250,000");
    EXPECT_EQ(Box(window, "txtExpenditure"), "9,200");
    // 250,000 - 9,200 = 240,800.
    EXPECT_EQ(Box(window, "txtTotal"), "240,800");
    EXPECT_EQ(TotalColour(window), QColor(0, 0, 0));
  }

  // click() runs the whole choice before it returns, so the answer to the file dialog must already
  // be queued and the new figures can be read straight afterwards.
  static void ClickSelect(frmSum& window) { window.findChild<QPushButton*>("cmdSelect")->click(); }

  QString october;
};

TEST_F(FrmSumTest, OpeningSummarisesTheMainWindowsLedger) {
  frmSum window(context, october);
  ExpectOctober(window);
  // The path handed over is enough: opening neither asks for a file nor reports anything.
  EXPECT_TRUE(prompts.messages.empty());
  EXPECT_TRUE(prompts.fileDialogs.empty());
}

TEST_F(FrmSumTest, OpeningWithoutALedgerPathReadsNothing) {
  // Without a ledger path the window has to open even with no code file there. The lists then have
  // no rows at all, unlike those for an empty ledger, which still name the categories.
  std::filesystem::remove(folder / "vlmcode.ini");
  frmSum window(context, QString());
  EXPECT_TRUE(Rows(window, "lvIncome").empty());
  EXPECT_TRUE(Rows(window, "lvExpenditure").empty());
  for (const char* box : {"txtIncome", "txtExpenditure", "txtTotal"}) {
    EXPECT_EQ(Box(window, box), "") << box;
  }
  EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(FrmSumTest, LayoutFollowsTheTwipsOfTheWindow) {
  frmSum window(context, QString());
  EXPECT_EQ(window.windowTitle(), "月集計");
  // One row taller than the three boxes need: the money carried over stands below them.
  EXPECT_EQ(window.size(), QSize(402, 273));         // 6030 x 4095 twips
  EXPECT_EQ(window.minimumSize(), QSize(402, 273));  // it may grow, never shrink
  EXPECT_EQ(window.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
  EXPECT_FALSE(window.windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_TRUE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(window.windowFlags() & Qt::WindowCloseButtonHint);
  // Places are relative to each control's parent, which is why Frame3 stands at 0, 0 and both
  // lists share the place 120, 240. One pixel is 15 twips, so 120 twips are 8 pixels.
  ExpectLayout(window, {{"Frame6", 120, 120, 5775, 3015},
                        {"Frame1", 120, 120, 2895, 2535},
                        {"Frame3", 0, 0, 2895, 2055},
                        {"lvIncome", 120, 240, 2655, 1695},
                        {"Label1", 840, 2160, 375, 255},
                        {"txtIncome", 1320, 2160, 1455, 270},
                        {"Frame4", 3000, 120, 2895, 2535},
                        {"Frame2", 0, 0, 2895, 2055},
                        {"lvExpenditure", 120, 240, 2655, 1695},
                        {"txtExpenditure", 1320, 2160, 1455, 270},
                        {"Label3", 3240, 2640, 855, 255},
                        {"txtTotal", 4200, 2640, 1455, 270},
                        {"lblCarriedIn", 480, 3270, 855, 255},
                        {"txtCarriedIn", 1440, 3240, 1455, 270},
                        {"lblCarriedOut", 3360, 3270, 855, 255},
                        {"txtCarriedOut", 4320, 3240, 1455, 270},
                        {"cmdSelect", 2760, 3600, 1695, 375},
                        {"cmdClose", 4680, 3600, 1215, 375}});
  // The places above hold only under these parents, so a control moved to another frame fails here
  // by name.
  EXPECT_EQ(window.findChild<QWidget*>("txtTotal")->parentWidget()->objectName(), "Frame6");
  EXPECT_EQ(window.findChild<QWidget*>("lvIncome")->parentWidget()->objectName(), "Frame3");
  EXPECT_EQ(window.findChild<QGroupBox*>("Frame3")->title(), "収入");
  EXPECT_EQ(window.findChild<QGroupBox*>("Frame2")->title(), "支出");
  // In a dialog the default button is the one that Enter presses.
  EXPECT_TRUE(window.findChild<QPushButton*>("cmdClose")->isDefault());

  auto* items =
      qobject_cast<ReportListModel*>(window.findChild<ReportListView*>("lvExpenditure")->model());
  ASSERT_EQ(items->columns().size(), 2u);
  EXPECT_EQ(items->columns()[0].header, "区分");
  EXPECT_EQ(items->columns()[0].widthTwips, 1200);
  EXPECT_EQ(items->columns()[1].header, "金額");
  EXPECT_EQ(items->columns()[1].widthTwips, 0);  // as wide as its figures need
  EXPECT_EQ(items->columns()[1].alignment, Qt::AlignRight);

  for (const char* name : {"txtIncome", "txtExpenditure", "txtTotal"}) {
    auto* box = window.findChild<QLineEdit*>(name);
    EXPECT_TRUE(box->isReadOnly()) << name;
    EXPECT_TRUE(box->alignment() & Qt::AlignRight) << name;
    // The read-only boxes take the button colour as their background, which sets them apart from
    // fields that can be edited.
    EXPECT_EQ(box->palette().color(QPalette::Base), box->palette().color(QPalette::Button)) << name;
  }
}

TEST_F(FrmSumTest, AnEnlargedWindowSharesItsGrowthBetweenTheLists) {
  frmSum window(context, october);
  // The window is shown first because Qt holds back the resize event of a hidden widget until it
  // is shown.
  window.show();
  window.resize(402 + 200, 273 + 100);
  const auto place = [&](const char* name) { return window.findChild<QWidget*>(name)->geometry(); };
  // The 200 extra pixels of width are halved: each list grows by 100, the expenditure frame also
  // moves right by 100, and controls at the right edge move by the full 200. The 100 extra pixels
  // of height go to both lists in full, and whatever stands below them moves down by 100.
  EXPECT_EQ(place("Frame6"), QRect(8, 8, 385 + 200, 201 + 100));
  EXPECT_EQ(place("Frame1"), QRect(8, 8, 193 + 100, 169 + 100));
  EXPECT_EQ(place("lvIncome"), QRect(8, 16, 177 + 100, 113 + 100));
  EXPECT_EQ(place("txtIncome"), QRect(88 + 100, 144 + 100, 97, 18));
  EXPECT_EQ(place("Frame4"), QRect(200 + 100, 8, 193 + 100, 169 + 100));
  EXPECT_EQ(place("lvExpenditure"), QRect(8, 16, 177 + 100, 113 + 100));
  EXPECT_EQ(place("txtTotal"), QRect(280 + 200, 176 + 100, 97, 18));
  EXPECT_EQ(place("cmdClose"), QRect(312 + 200, 240 + 100, 81, 25));
  EXPECT_EQ(place("txtCarriedOut"), QRect(288 + 200, 216 + 100, 97, 18));
}

TEST_F(FrmSumTest, TheNameTakesWhatTheAmountLeavesAndACutNameShowsWhole) {
  WriteCodeFile({u"001,給料", u"101,子どもの習い事と塾の月謝と教材費"});
  const QString month =
      WriteLedger("200212.vlm", {u"2002/12/01,001,給料,1234567", u"2002/12/02,101,ピアノ,12000"});
  frmSum window(context, month);
  window.show();
  auto& list = *window.findChild<ReportListView*>("lvExpenditure");
  // The width is measured in the list's own font, so the bounds below hold whichever font is in
  // use.
  const int amount = list.fontMetrics().horizontalAdvance(QStringLiteral("12,000"));
  EXPECT_GE(list.columnWidth(1), amount + 6);
  EXPECT_LE(list.columnWidth(1), amount + 40);  // no more than the figure and its caption need
  // The two columns fill the view exactly, so the name column gets what the amount column leaves.
  EXPECT_EQ(list.columnWidth(0) + list.columnWidth(1), list.viewport()->width());
  auto& items = *static_cast<ReportListModel*>(list.model());
  // The role may also carry a vertical alignment, so only the horizontal part is compared.
  EXPECT_EQ(items.data(items.index(0, 1), Qt::TextAlignmentRole).value<Qt::Alignment>() &
                Qt::AlignHorizontal_Mask,
            Qt::AlignRight);

  const QRect name = list.visualRect(items.index(0, 0));
  // The event is sent straight to the viewport, where item views handle tooltips, so the test
  // needs no mouse and no hover delay.
  QHelpEvent help(QEvent::ToolTip, name.center(), list.viewport()->mapToGlobal(name.center()));
  QApplication::sendEvent(list.viewport(), &help);
  EXPECT_EQ(QToolTip::text(), QStringLiteral("子どもの習い事と塾の月謝と教材費"));
  // The tooltip is shared by the whole application and would otherwise stay up after this test.
  QToolTip::hideText();
}

TEST_F(FrmSumTest, EveryButtonHasAnAccessKeyOfItsOwnAndShowsWhole) {
  frmSum window(context, october);
  window.show();
  ExpectButtonsWithTheirOwnKeys(window);
}

TEST_F(FrmSumTest, TheDifferenceTurnsRedBelowZeroAndBlackAgain) {
  // 1,000 of income less 2,234 of expenditure gives -1,234.
  const QString overspent =
      WriteLedger("200211.vlm", {u"2002/11/01,002,冬,1000", u"2002/11/02,103,旅行,2234"});
  frmSum window(context, overspent);
  EXPECT_EQ(Rows(window, "lvIncome"), (std::vector<std::string>{"給料|", "賞与|1,000"}));
  EXPECT_EQ(Box(window, "txtTotal"), "-1,234");
  EXPECT_EQ(TotalColour(window), QColor(255, 0, 0));

  prompts.AnswerNextFileDialog(october);
  ClickSelect(window);
  ExpectOctober(window);

  // Nothing left: the income and expenditure boxes empty, the difference empty and black.
  prompts.AnswerNextFileDialog(WriteLedger("empty.vlm", {}));
  ClickSelect(window);
  // An empty ledger still counts as a summary: the categories stay with blank amounts, whereas a
  // failed reading leaves no rows.
  EXPECT_EQ(Rows(window, "lvIncome"), (std::vector<std::string>{"給料|", "賞与|"}));
  EXPECT_EQ(Box(window, "txtIncome"), "");
  EXPECT_EQ(Box(window, "txtTotal"), "");
  EXPECT_EQ(TotalColour(window), QColor(0, 0, 0));
  EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(FrmSumTest, TheFileDialogAsksForAnyLedgerAndStartsFromTheLastChoice) {
  frmSum window(context, QString());
  prompts.AnswerNextFileDialog(october);
  ClickSelect(window);
  // An answer without a path stands for a cancelled dialog.
  prompts.AnswerNextFileDialog(std::nullopt);
  ClickSelect(window);

  // The lines below index both requests, so the test has to stop here if one is missing.
  ASSERT_EQ(prompts.fileDialogs.size(), 2u);
  const FileDialogRequest& first = prompts.fileDialogs[0];
  EXPECT_FALSE(first.save);
  EXPECT_EQ(first.filter, "Velmoraファイル(*.vlm)|*.vlm|すべてのファイル(*.*)|*.*");
  EXPECT_EQ(first.filterIndex, 1);
  EXPECT_EQ(first.flags, 2);
  EXPECT_EQ(first.fileName, "");
  // The first dialog had no name to start from, as the window opened without a ledger; the second
  // starts from the file chosen in the first.
  EXPECT_EQ(prompts.fileDialogs[1].fileName, october);
  // The cancelled showing left the summary as it was.
  ExpectOctober(window);
  EXPECT_TRUE(prompts.messages.empty());
}

// Each failure starts from the October summary, then summarises what fails. A failure while
// reading clears the lists and keeps all three boxes.
// A line the summary cannot take empties the window and is named; a missing code file leaves
// the boxes as they were.
TEST_F(FrmSumTest, AFailedSummaryClearsTheListsAndNamesTheLineItCouldNotTake) {
  // One round of the loop: the ledger lines to write, whether the code file goes missing, and the
  // boxes and messages expected afterwards.
  struct Case {
    const char* what;
    std::u16string firstLine;
    std::u16string secondLine;  // empty lines count but match no category
    bool removeCodeFile;
    std::vector<std::string> boxes;  // txtIncome, txtExpenditure, txtTotal
    std::vector<QString> messages;
  };
  for (const Case& failure : std::vector<Case>{
           {"amount no number",
            u"2002/12/01,101,食費,1",
            u"2002/12/01,001,給料,三千",
            false,
            {"", "", ""},
            {QStringLiteral("2 行目: 金額を数値として読めません。")}},
           {"sum out of range",
            u"2002/12/01,001,給料,2147483647",
            u"2002/12/25,001,給料,1",
            false,
            {"", "", ""},
            {QStringLiteral("2 行目: 合計が扱える金額の範囲を超えます。")}},
           {"code file missing",
            u"2002/12/01,001,給料,3000",
            u"",
            true,
            {"250,000", "9,200", "240,800"},
            {}},
       }) {
    SCOPED_TRACE(failure.what);
    // The recorder is shared by all rounds, so messages of the round before are dropped.
    prompts.messages.clear();
    // The code file is written again each round because a case may remove it, and the window needs
    // it to show October first.
    WriteCodeFile({u"001,給料", u"002,賞与", u"101,食費", u"102,光熱費", u"103,雑費"});
    frmSum window(context, october);
    const QString path = WriteLedger("bad.vlm", {failure.firstLine, failure.secondLine});
    // Removed only after the window has opened, so that just the second summary misses it.
    if (failure.removeCodeFile) std::filesystem::remove(folder / "vlmcode.ini");

    prompts.AnswerNextFileDialog(path);
    ClickSelect(window);
    EXPECT_TRUE(Rows(window, "lvIncome").empty());
    EXPECT_TRUE(Rows(window, "lvExpenditure").empty());
    EXPECT_EQ((std::vector<std::string>{Box(window, "txtIncome"), Box(window, "txtExpenditure"),
                                        Box(window, "txtTotal")}),
              failure.boxes);
    // The title names the file even though summing failed; a file that cannot be read at all
    // leaves the caption alone.
    EXPECT_EQ(window.windowTitle(), QStringLiteral("月集計 - bad.vlm"));
    std::vector<QString> shown;
    for (const RecordedMessage& message : prompts.messages) shown.push_back(message.text);
    EXPECT_EQ(shown, failure.messages);
  }
}

// No figures of the file shown before may stand under a file that could not be read.
TEST_F(FrmSumTest, AChosenFileThatCannotBeReadEmptiesTheWindowAndSaysSo) {
  const std::vector<QString> unreadable = UnreadableLedgers();
  for (const QString& path : unreadable) {
    SCOPED_TRACE(path.toStdString());
    // Each path gets a new window showing October, so any figure left over from it would be seen.
    frmSum window(context, october);
    EXPECT_EQ(window.windowTitle(), "月集計 - 200210.vlm");
    prompts.AnswerNextFileDialog(path);
    ClickSelect(window);
    EXPECT_TRUE(Rows(window, "lvIncome").empty());
    EXPECT_TRUE(Rows(window, "lvExpenditure").empty());
    EXPECT_EQ(Box(window, "txtIncome"), "");
    EXPECT_EQ(Box(window, "txtExpenditure"), "");
    EXPECT_EQ(Box(window, "txtTotal"), "");
    EXPECT_EQ(window.windowTitle(), "月集計");

    // The window must recover: a good file chosen after the failure brings back the full summary
    // and the file name in the title.
    prompts.AnswerNextFileDialog(october);
    ClickSelect(window);
    ExpectOctober(window);
    EXPECT_EQ(window.windowTitle(), "月集計 - 200210.vlm");
  }
  // One message is expected for each unreadable path and none for the good choices in between.
  ExpectOnlyUnreadableMessages(unreadable.size());
}

TEST_F(FrmSumTest, ADifferenceOutOfRangeKeepsOnlyTheDifferenceBox) {
  const QString overspent = WriteLedger("200211.vlm", {u"2002/11/02,103,旅行,1234"});
  // The window opens on a month with a difference of -1,234 in red, a value that can be recognised
  // if it is still there later.
  frmSum window(context, overspent);
  // Each sum fits by itself, but 2,147,483,647 - (-1) is 2,147,483,648, one more than a signed
  // 32-bit value holds. So the lists and the two sum boxes change, while the difference keeps its
  // old text and colour.
  const QString extreme =
      WriteLedger("extreme.vlm", {u"2002/12/01,001,給料,2147483647", u"2002/12/02,101,返金,-1"});
  prompts.AnswerNextFileDialog(extreme);
  ClickSelect(window);
  EXPECT_EQ(Rows(window, "lvIncome"), (std::vector<std::string>{"給料|2,147,483,647", "賞与|"}));
  EXPECT_EQ(Rows(window, "lvExpenditure"),
            (std::vector<std::string>{"食費|-1", "光熱費|", "雑費|"}));
  EXPECT_EQ(Box(window, "txtIncome"), "2,147,483,647");
  EXPECT_EQ(Box(window, "txtExpenditure"), "-1");
  EXPECT_EQ(Box(window, "txtTotal"), "-1,234");
  EXPECT_EQ(TotalColour(window), QColor(255, 0, 0));
}

TEST_F(FrmSumTest, AFailureAtOpeningStillOpensTheWindow) {
  // The ledger already fails inside the constructor, so the message is recorded before the window
  // is shown.
  frmSum window(context, WriteLedger("bad.vlm", {u"2002/10/05,001,給料,abc"}));
  EXPECT_TRUE(Rows(window, "lvIncome").empty());
  EXPECT_EQ(Box(window, "txtTotal"), "");
  // Queued before ShowModal, which runs it while the window is open: a good file can still be
  // chosen, and the close button ends the showing.
  prompts.HandleNextModal([&](QDialog&) {
    prompts.AnswerNextFileDialog(october);
    ClickSelect(window);
    ExpectOctober(window);
    window.findChild<QPushButton*>("cmdClose")->click();
    EXPECT_FALSE(window.isVisible());
  });
  prompts.ShowModal(window);
  EXPECT_TRUE(prompts.ScriptUsedUp());
  // The count is taken after the good choice as well, so that choice must not have added a
  // message.
  ASSERT_EQ(prompts.messages.size(), 1u) << "the line is named at opening";
  EXPECT_EQ(prompts.messages[0].text, QStringLiteral("1 行目: 金額を数値として読めません。"));
  EXPECT_EQ(prompts.messages[0].title, QStringLiteral("読み込みエラー"));
}

// A FIFO chosen with "データの選択", twice: each choice fails at once, as an unreadable ledger.
TEST_F(FrmSumTest, AFifoChosenAsLedgerFailsAtOnceEachTime) {
  // Opening a FIFO for reading normally blocks until something opens it for writing, and nothing
  // does here, so a window that simply opened it would hang the test.
  ASSERT_EQ(::mkfifo((folder / "pipe.vlm").c_str(), 0644), 0);
  frmSum window(context, october);
  for (int choice = 0; choice < 2; ++choice) {
    prompts.AnswerNextFileDialog(LedgerPath("pipe.vlm"));
    ClickSelect(window);
    EXPECT_TRUE(Rows(window, "lvIncome").empty());
    EXPECT_TRUE(Rows(window, "lvExpenditure").empty());
    // A pipe is no file a report can read: the window empties and says so.
    EXPECT_EQ(Box(window, "txtTotal"), "");
  }
  ExpectOnlyUnreadableMessages(2);
}

}  // namespace
}  // namespace velmora::testing

namespace velmora::testing {
namespace {

// With the 24th as closing day, October 2002 runs from September 25 to October 24: the
// salary of September 25 is in, the spending of October 25 is not.
TEST_F(FrmSumTest, AClosingDaySumsTheMonthsPeriodAndTheTitleSaysIt) {
  WriteLedger("200209.vlm", {u"2002/09/20,101,スーパー,800", u"2002/09/25,002,賞与,50000"});
  // This replaces the October ledger from SetUp. The period takes in 50,000 from September and
  // 250,000 from October, 300,000 together; the spending of 9/20 and 10/25 lies outside it, so the
  // expenditure box stays empty.
  const QString ledger =
      WriteLedger("200210.vlm", {u"2002/10/05,001,十月分,250000", u"2002/10/25,101,スーパー,3500"});
  frmSum window(context, ledger, 24);
  EXPECT_EQ(window.windowTitle(), "月集計 - 2002年10月（9/25〜10/24）");
  EXPECT_EQ(Rows(window, "lvIncome"), (std::vector<std::string>{"給料|250,000", "賞与|50,000"}));
  EXPECT_EQ(Box(window, "txtExpenditure"), "");
  EXPECT_EQ(Box(window, "txtTotal"), "300,000");

  // Closing day 0 means the end of the month: only October's own lines count, 250,000 - 3,500 =
  // 246,500, and the title goes back to the file name.
  frmSum monthEnd(context, ledger, 0);
  EXPECT_EQ(monthEnd.windowTitle(), "月集計 - 200210.vlm");
  EXPECT_EQ(Box(monthEnd, "txtTotal"), "246,500");
}

}  // namespace
}  // namespace velmora::testing

namespace velmora::testing {
namespace {

// September's 収支 is 200,000 on a 基本残高 of 10,000 at its start; October's is 240,800.
TEST_F(FrmSumTest, TheRowBelowTheBoxesShowsTheMoneyCarriedOver) {
  WriteLedger("200209.vlm", {u"2002/09/25,001,九月分,250000", u"2002/09/26,101,家賃,50000"});
  // Binary mode writes the line end exactly as given.
  std::ofstream(folder / "vlmbalance.ini", std::ios::binary) << "200209,10000\r\n";
  // Both windows below get a pointer to these chains, so they must outlive them.
  CarryOverChains carryOvers;
  frmSum window(context, october, 0, &carryOvers);
  ExpectOctober(window);
  // The summary is complete when the constructor returns, but the carry-over arrives later, so its
  // box is waited for.
  ASSERT_TRUE(WaitUntil([&] { return !Box(window, "txtCarriedOut").empty(); }));
  // 10,000 + 250,000 - 50,000 = 210,000 comes in, and October's 240,800 brings it to 450,800.
  EXPECT_EQ(Box(window, "txtCarriedIn"), "210,000");
  EXPECT_EQ(Box(window, "txtCarriedOut"), "450,800");

  // A month before that cannot be summed leaves both unknown, and says which file it is.
  WriteLedger("200209.vlm", {u"2002/09/25,001,九月分,25万"});
  // The same chains have already summed the earlier September, so they must notice that the file
  // has changed.
  frmSum unknown(context, october, 0, &carryOvers);
  // The dash for an unknown amount is text too, so this wait ends for a known and for an unknown
  // carry-over.
  ASSERT_TRUE(WaitUntil([&] { return !Box(unknown, "txtCarriedOut").empty(); }));
  EXPECT_EQ(Box(unknown, "txtCarriedIn"), "—");
  EXPECT_EQ(Box(unknown, "txtCarriedOut"), "—");
  EXPECT_EQ(unknown.findChild<QLineEdit*>("txtCarriedIn")->toolTip(),
            "200209.vlm を集計できないため、繰越はわかりません。");
}

// The file that leaves the carry-over unknown is named in red beside the buttons, in the room
// the window already has; a month summed again without it hides the line.
TEST_F(FrmSumTest, AnUnknownCarryOverNamesTheFileThatCannotBeSummedInTheWindow) {
  WriteLedger("200209.vlm", {u"2002/09/25,001,九月分,25万"});
  CarryOverChains carryOvers;
  frmSum window(context, october, 0, &carryOvers);
  // isVisible() is false for every child of a hidden window, so the wait below needs the window
  // shown.
  window.show();
  auto* line = window.findChild<QLabel*>("lblCarryOverUnknown");
  ASSERT_TRUE(line);
  ASSERT_TRUE(WaitUntil([&] { return line->isVisible(); }));
  EXPECT_EQ(line->text(), "200209.vlm を集計できません");
  EXPECT_EQ(line->palette().color(QPalette::WindowText), QColor(200, 0, 0));
  // The line ends at 120 + 2580 = 2700 twips, 60 short of the select button at 2760.
  ExpectLayout(window, {{"lblCarryOverUnknown", 120, 3660, 2580, 255},
                        {"cmdSelect", 2760, 3600, 1695, 375}});
  EXPECT_EQ(window.size(), QSize(402, 273));
  // The label does not shorten its text, so the file name and message have to fit its 172 pixels.
  EXPECT_LE(line->fontMetrics().horizontalAdvance(line->text()), line->width());

  WriteLedger("200209.vlm", {u"2002/09/25,001,九月分,250000"});
  window.Summarize(october);
  // A dash left from before would end this wait at once, so the check relies on Summarize having
  // emptied or refilled the box by the time it returns.
  ASSERT_TRUE(WaitUntil([&] { return !Box(window, "txtCarriedOut").empty(); }));
  // No vlmbalance.ini is written here, so the carry-over is September's 250,000 alone.
  EXPECT_EQ(Box(window, "txtCarriedIn"), "250,000");
  EXPECT_FALSE(line->isVisible());
}

// Runs the tests below once for each font set, on the same files that the base fixture writes.
class FrmSumFontsTest : public FrmSumTest, public ::testing::WithParamInterface<FontSet> {};

// The widest expenditure has four digits, so its column is as narrow as "9,680" allows; in
// either font every name and figure of both lists shows whole.
TEST_P(FrmSumFontsTest, EveryNameAndFigureShowsWhole) {
  // The fonts are chosen before the window is built, so that its columns are measured with them.
  const auto fonts = UseFonts(GetParam());
  const QString month =
      WriteLedger("200211.vlm", {u"2002/11/25,001,給料,285000", u"2002/11/02,101,スーパー,9680",
                                 u"2002/11/08,102,電気,1250"});
  frmSum window(context, month);
  window.show();
  ASSERT_EQ(Rows(window, "lvExpenditure"),
            (std::vector<std::string>{"食費|9,680", "光熱費|1,250", "雑費|"}));
  for (const char* name : {"lvIncome", "lvExpenditure"}) {
    const auto& list = *window.findChild<ReportListView*>(name);
    const QAbstractItemModel& items = *list.model();
    for (int row = 0; row < items.rowCount(); ++row) {
      for (int column = 0; column < 2; ++column) {
        const QModelIndex item = items.index(row, column);
        // Text cut short by a narrow column differs from the item's full text, so equality means
        // nothing was cut.
        EXPECT_EQ(ShownText(list, item), item.data().toString()) << name << " " << row;
      }
    }
  }
}

// The last argument names each run after its font set; GoogleTest needs these names to be unique
// and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Fonts, FrmSumFontsTest,
                         ::testing::Values(FontSet::Program, FontSet::Fallback),
                         [](const auto& info) { return std::string(FontSetName(info.param)); });

}  // namespace
}  // namespace velmora::testing
