/*
 * Searches a folder of monthly ledgers through the search window and checks the result rows, the
 * sums and what opening a result does to the main window. OpenSearch comes first in each test,
 * because it sets the pointer that the other helpers dereference; SearchFor then runs a search and
 * waits for its end, and only after that do Results, Summary and OpenResult have settled rows to
 * work on. Tests that need unsaved changes in October add an entry before they search.
 */
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "main_window_session.h"
#include "support/key_strokes.h"
#include "support/wait_until.h"
#include "ui/dialogs/frm_search.h"

namespace velmora::testing {
namespace {

// Three months of the household in the program's folder, October open in the main window.
class SearchWindowTest : public MainWindowSession {
 protected:
  // The same ride is spelled バス in two months and ﾊﾞｽ in October, so one search has to match
  // across character widths. November holds two identical rides, which only their position can
  // tell apart.
  void SetUp() override {
    WriteFile(folder / "vlmcode.ini", kCategoryFile);
    WriteFile(folder / "200209.vlm", Cp932(u"2002/09/30,102,バス,220\r\n"));
    WriteFile(folder / "200210.vlm",
              Cp932(u"2002/10/01,101,パン,300\r\n2002/10/04,102,ﾊﾞｽ,220\r\n"));
    WriteFile(folder / "200211.vlm", Cp932(u"2002/11/02,102,バス,220\r\n"
                                           u"2002/11/02,102,バス,220\r\n"
                                           u"2002/11/25,001,給料,250000\r\n"));
    Start(QString::fromStdString((folder / "200210.vlm").string()));
  }

  // Triggers the menu item and looks the window up by object name among the main window's
  // children.
  frmSearch& OpenSearch() {
    window->findChild<QAction*>(QStringLiteral("mnuSearch"))->trigger();
    search = window->findChild<frmSearch*>(QStringLiteral("frmSearch"));
    EXPECT_NE(search, nullptr);
    EXPECT_TRUE(search->isVisible());
    return *search;
  }
  // Typed in the search window, the active window as the user's Enter finds it.
  void SearchFor(const QString& words) {
    auto& box = Control<QLineEdit>(*search, "txtWords");
    ASSERT_TRUE(FocusIn(*search, box));
    box.setText(words);
    PressKey(box, Qt::Key_Return);
    ASSERT_TRUE(WaitUntil([&] { return !Summary().contains(QStringLiteral("検索中")); }));
  }
  QString Summary() { return Control<QLabel>(*search, "lblSummary").text(); }
  std::vector<Row> Results() {
    return ModelRows(*Control<ReportListView>(*search, "lvResults").model());
  }
  // The row counts from 0 in the order shown, newest entry first, not in the order of a ledger
  // file.
  void OpenResult(int row) {
    auto& list = Control<ReportListView>(*search, "lvResults");
    ASSERT_TRUE(FocusIn(*search, list));
    list.setCurrentIndex(list.model()->index(row, 0));
    PressKey(list, Qt::Key_Return);
  }

  // Not owned here: the search window is a child of the main window. Null until OpenSearch has
  // run.
  frmSearch* search = nullptr;
};

TEST_F(SearchWindowTest, FindsTheEntriesOfEveryMonthNewestFirstWithTheirSums) {
  OpenSearch();
  EXPECT_EQ(Control<QLabel>(*search, "lblFolder").text(),
            QString::fromStdString(folder.path().string()));
  // Hiragana words must find both katakana spellings.
  SearchFor(QStringLiteral("ばす"));
  EXPECT_EQ(Results(),
            (std::vector<Row>{{"2002/11/02", "102", "交通費", "バス", "220", "200211.vlm"},
                              {"2002/11/02", "102", "交通費", "バス", "220", "200211.vlm"},
                              {"2002/10/04", "102", "交通費", "ﾊﾞｽ", "220", "200210.vlm"},
                              {"2002/09/30", "102", "交通費", "バス", "220", "200209.vlm"}}));
  // Four rides of 220 make 880, all of it expense.
  EXPECT_EQ(Summary(), QStringLiteral("4 件　収入 0 円　支出 880 円"));

  auto& category = Control<QComboBox>(*search, "cmbCategory");
  EXPECT_EQ(category.itemText(1), QStringLiteral("収入"));
  category.setCurrentIndex(1);
  // With no words the category alone selects, which leaves only the salary of November.
  SearchFor(QString());
  EXPECT_EQ(Summary(), QStringLiteral("1 件　収入 250,000 円　支出 0 円"));
}

TEST_F(SearchWindowTest, AnAmountThatDoesNotReadSaysWhatItExpects) {
  OpenSearch();
  Control<QLineEdit>(*search, "txtMinAmount").setText(QStringLiteral("千円"));
  // The words alone would match four entries, so the empty list shows that the unreadable amount
  // stopped the search.
  SearchFor(QStringLiteral("ばす"));
  EXPECT_TRUE(Results().empty());
  EXPECT_EQ(Summary(), QStringLiteral("金額: 数字で入力してください（例: 1200）。"));
}

TEST_F(SearchWindowTest, AResultOfTheOpenLedgerIsOnlySelected) {
  Add("2002/10/20", 1, "米", "2000");
  OpenSearch();
  SearchFor(QStringLiteral("ばす"));
  // Rows 0 and 1 are the November rides, so row 2 is ﾊﾞｽ of 2002/10/04, in the ledger that is
  // already open.
  OpenResult(2);
  EXPECT_TRUE(prompts.messages.empty());
  // The added 米 is still unsaved and no question was asked, so the ledger was not loaded again.
  EXPECT_FALSE(window->flgSaved());
  // SelectedIndex counts from 1: ﾊﾞｽ is the second entry of October.
  EXPECT_EQ(List().SelectedIndex(), 2);
  EXPECT_EQ(Get<QLineEdit>("txtContents").text(), QStringLiteral("ﾊﾞｽ"));
  EXPECT_EQ(Get<QPushButton>("cmdAdd").text(), QStringLiteral("修正(&M)"));
}

TEST_F(SearchWindowTest, AResultOfAnotherMonthAsksAboutUnsavedEntriesThenOpensIt) {
  Add("2002/10/20", 1, "米", "2000");
  OpenSearch();
  SearchFor(QStringLiteral("ばす"));
  // Has to be queued before the result is opened, since the question comes up during OpenResult.
  // No drops the added 米.
  prompts.AnswerNextMessage(MessageAnswer::No);
  // The second of two equal rides.
  OpenResult(1);
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].title, QStringLiteral("確認"));
  EXPECT_EQ(window->strSaveFilePath(), QString::fromStdString((folder / "200211.vlm").string()));
  // The first of the equal rides would give 1, so 2 proves that the entry is found by its position
  // and not by its contents.
  EXPECT_EQ(List().SelectedIndex(), 2);
  EXPECT_EQ(Get<QLineEdit>("txtDate").text(), QStringLiteral("2002/11/02"));
  EXPECT_EQ(Get<QPushButton>("cmdAdd").text(), QStringLiteral("修正(&M)"));
  // October kept what its file held.
  EXPECT_EQ(ReadFile(folder / "200210.vlm"),
            Cp932(u"2002/10/01,101,パン,300\r\n2002/10/04,102,ﾊﾞｽ,220\r\n"));
}

TEST_F(SearchWindowTest, DownInTheWordsMovesToTheFirstResult) {
  OpenSearch();
  SearchFor(QStringLiteral("ばす"));
  auto& words = Control<QLineEdit>(*search, "txtWords");
  PressKey(words, Qt::Key_Down);
  auto& list = Control<ReportListView>(*search, "lvResults");
  EXPECT_TRUE(list.hasFocus());
  EXPECT_EQ(list.currentIndex().row(), 0);
}

TEST_F(SearchWindowTest, AMonthThatCannotBeReadIsNamedAndTheOthersSearched) {
  // Replaces September with a file one byte longer than LedgerFolder::kReadBuffer. Its ride drops
  // out of the results, which leaves two from November and one from October.
  WriteFile(folder / "200209.vlm", std::string(LedgerFolder::kReadBuffer + 1, 'x'));
  OpenSearch();
  SearchFor(QStringLiteral("ばす"));
  EXPECT_EQ(Results().size(), 3u);
  EXPECT_EQ(Control<QLabel>(*search, "lblProblems").text(),
            QStringLiteral("200209.vlm を読めませんでした"));
}

}  // namespace
}  // namespace velmora::testing
