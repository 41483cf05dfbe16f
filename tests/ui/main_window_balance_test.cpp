#include <QAction>
#include <QColor>
#include <QDialog>
#include <QHelpEvent>
#include <QLineEdit>
#include <QStringList>
#include <QToolTip>

#include "main_window_session.h"
#include "support/wait_until.h"

namespace velmora {
namespace {

using testing::Control;
using testing::Cp932;
using testing::kCategoryFile;
using testing::MainWindowSession;
using testing::Row;
using testing::WaitUntil;

// The 残高 column: what the month takes over, then each entry in list order. September 2002
// leaves 700 (1,000 of salary less 300 of food) for October, whose last entry's amount does not
// read, so that 集計 cannot sum October and its 残高 is not known.
class MainWindowBalanceTest : public MainWindowSession {
 protected:
  void SetUp() override {
    WriteFile(folder / "vlmcode.ini", kCategoryFile);
    WriteFile(folder / "200209.vlm", "2002/09/01,001,a,1000\r\n2002/09/02,101,b,300\r\n");
    WriteFile(folder / "200210.vlm",
              "2002/10/01,101,c,1000\r\n2002/10/02,001,d,200\r\n2002/10/03,101,e,abc\r\n");
  }

  QString Path(const char* name) const { return QString::fromStdString((folder / name).string()); }

  bool BalancesBecome(const QStringList& expected) {
    return WaitUntil([&] { return Balances() == expected; });
  }
  // The 次月繰越 that 集計, opened from the menu, shows once it has arrived.
  QString SummarysCarriedOut() {
    QString carriedOut;
    prompts.HandleNextModal([&carriedOut](QDialog& summary) {
      auto* box = summary.findChild<QLineEdit*>("txtCarriedOut");
      EXPECT_TRUE(WaitUntil([box] { return !box->text().isEmpty(); }));
      carriedOut = box->text();
      summary.close();
    });
    Get<QAction>("mnuSum").trigger();
    return carriedOut;
  }
};

TEST_F(MainWindowBalanceTest, RunsFromTheMonthCarriedOverThroughTheEntries) {
  Start(Path("200210.vlm"));
  EXPECT_TRUE(BalancesBecome({"-300", "-100", "—"})) << Balances().join(u' ').toStdString();
  EXPECT_EQ(
      List().model()->index(2, 5).data(Qt::ToolTipRole).toString(),
      QStringLiteral("金額を数値として読めない記帳があるため、ここからの残高はわかりません。"));
  EXPECT_EQ(List().model()->index(1, 5).data(Qt::ToolTipRole), QVariant());
  EXPECT_EQ(List().model()->headerData(5, Qt::Horizontal).toString(), QStringLiteral("残高"));
  EXPECT_EQ(List().model()->index(0, 5).data(Qt::ForegroundRole).value<QColor>(),
            QColor(255, 0, 0));
  // The entries keep their own columns as before.
  EXPECT_EQ(Rows().front(), (Row{"2002/10/01", "101", "食費", "c", "1,000"}));
}

TEST_F(MainWindowBalanceTest, FollowsAnAddedEntryFromItsPlaceOn) {
  Start(Path("200210.vlm"));
  ASSERT_TRUE(BalancesBecome({"-300", "-100", "—"}));
  Add("2002/10/01", 0, "f", "5000");
  EXPECT_EQ(Balances(), (QStringList{"-300", "4,700", "4,900", "—"}));
  EXPECT_EQ(List().model()->index(1, 5).data(Qt::ForegroundRole), QVariant());
}

// A code in no category is left out by 集計, so the list leaves it out too: the last row
// stands at the 次月繰越 that 集計 shows.
TEST_F(MainWindowBalanceTest, TheLastRowEndsOnTheCarryOverThatTheSummaryHandsOn) {
  WriteFile(folder / "200210.vlm",
            "2002/10/01,101,c,1000\r\n2002/10/02,001,d,200\r\n2002/10/03,103,e,5000\r\n");
  Start(Path("200210.vlm"));
  EXPECT_TRUE(BalancesBecome({"-300", "-100", "-100"})) << Balances().join(u' ').toStdString();
  EXPECT_EQ(SummarysCarriedOut(), "-100");
}

// With 締め日 24 October's period takes over 1,000 (September's to the 24th), but its file
// begins after September's 28th: the list runs from what was on hand then, as with 末日.
TEST_F(MainWindowBalanceTest, AClosingDayStartsTheListAfterTheMonthBeforesLastDay) {
  WriteFile(SettingsFile(), "[Setting]\r\nClosingDay=24\r\n");
  WriteFile(folder / "200209.vlm", "2002/09/01,001,a,1000\r\n2002/09/28,101,b,300\r\n");
  Start(Path("200210.vlm"));
  EXPECT_TRUE(BalancesBecome({"-300", "-100", "—"})) << Balances().join(u' ').toStdString();
}

// 今の残高に合わせる on 10/02 found 500 more than the ledgers give: the rows after that day
// count it, and the last row stands at the 次月繰越 that 集計 shows.
TEST_F(MainWindowBalanceTest, ACorrectionCountsFromTheEntriesAfterItsDay) {
  WriteFile(folder / "200210.vlm",
            "2002/10/01,101,c,1000\r\n2002/10/02,001,d,200\r\n2002/10/05,101,e,50\r\n");
  WriteFile(folder / "vlmbalance.ini", "200210,500,2002/10/02\r\n");
  Start(Path("200210.vlm"));
  EXPECT_TRUE(BalancesBecome({"-300", "-100", "350"})) << Balances().join(u' ').toStdString();
  EXPECT_EQ(SummarysCarriedOut(), "350");
  // An entry added on 10/01 moves every later row; the correction stays after 10/02.
  Add("2002/10/01", 0, "f", "10");
  EXPECT_EQ(Balances(), (QStringList{"-300", "-290", "-90", "360"}));
}

TEST_F(MainWindowBalanceTest, ALedgerThatNamesNoMonthStartsFromNothing) {
  WriteFile(folder / "household.vlm", "2002/10/01,001,a,2500\r\n2002/10/02,101,b,700\r\n");
  Start(Path("household.vlm"));
  EXPECT_EQ(Balances(), (QStringList{"2,500", "1,800"}));
}

TEST_F(MainWindowBalanceTest, AMonthBeforeThatCannotBeSummedLeavesTheBalanceUnknown) {
  WriteFile(folder / "200209.vlm", "2002/09/01,001,a,1000\r\n2002/09/02,101,b,x\r\n");
  Start(Path("200210.vlm"));
  EXPECT_TRUE(BalancesBecome({"—", "—", "—"})) << Balances().join(u' ').toStdString();
  const QString why = QStringLiteral("200209.vlm を集計できないため、繰越はわかりません。");
  EXPECT_EQ(List().model()->index(0, 5).data(Qt::ToolTipRole).toString(), why);
  EXPECT_EQ(StatusText(), why);
  // The pointer resting on a cell shows it.
  const QRect cell = List().visualRect(List().model()->index(1, 5));
  QHelpEvent help(QEvent::ToolTip, cell.center(), List().viewport()->mapToGlobal(cell.center()));
  QApplication::sendEvent(List().viewport(), &help);
  EXPECT_EQ(QToolTip::text(), why);
  QToolTip::hideText();
}

TEST_F(MainWindowBalanceTest, AnImportIntoTheMonthBeforeChangesWhatItCarriesOver) {
  WriteFile(folder / "card.csv",
            Cp932(u"ご利用日,ご利用店名,ご利用金額\r\n2002/09/15,書店,500\r\n"));
  Start(Path("200210.vlm"));
  ASSERT_TRUE(BalancesBecome({"-300", "-100", "—"}));
  prompts.AnswerNextFileDialog(Path("card.csv"));
  prompts.HandleNextModal(
      [](QDialog& window) { Control<QPushButton>(window, "cmdImport").click(); });
  prompts.AnswerNextMessage(MessageAnswer::Yes);
  Get<QAction>("mnuImport").trigger();
  ASSERT_EQ(ReadFile(folder / "200209.vlm"), "2002/09/01,001,a,1000\r\n2002/09/02,101,b,300\r\n" +
                                                 Cp932(u"2002/09/15,101,書店,500\r\n"));
  EXPECT_TRUE(BalancesBecome({"-800", "-600", "—"})) << Balances().join(u' ').toStdString();
}

}  // namespace
}  // namespace velmora
