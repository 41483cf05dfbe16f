/*
 * Drives the import of statements through a running main window, from the menu item or a drop to
 * the ledger and the files it leaves. The tests put their files into the session's folder and
 * queue in `prompts` what the user will choose, answer or do in each modal window. The queued
 * sessions run while their window is open, so a reply has to be queued before the step that asks
 * for it. After the import the tests compare the ledger, the written files and the recorded
 * messages. Statements larger than kReadWithProgress bring up a progress window first, which takes
 * a queued session of its own.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDropEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QProgressBar>
#include <QTableView>
#include <QUrl>

#include "main_window_session.h"
#include "support/wait_until.h"
#include "ui/dialogs/frm_import.h"
#include "ui/dialogs/frm_read_progress.h"
#include "ui/dialogs/import_rows_model.h"

namespace velmora::testing {
namespace {

// A card statement of the last days of October and the first of November 2002.
const std::string kCardStatement = Cp932(
    u"ご利用日,ご利用店名,ご利用金額,支払区分\r\n"
    u"2002/10/30,ＪＲ東日本,180,1回\r\n"
    u"2002/10/31,ｽｰﾊﾟｰ ﾏﾙｴﾂ,2180,1回\r\n"
    u"2002/11/01,ｽｰﾊﾟｰ ﾏﾙｴﾂ,1500,1回\r\n"
    u"2002/11/02,ＪＲ東日本,180,1回\r\n"
    u",合計,4040,\r\n");

// Starts on the ledger of October 2002, whose single entry is 給料, with card.csv beside it. Lists
// of descriptions after an import therefore begin with 給料, and rows of November belong to a file
// that does not exist yet.
class ImportWindowTest : public MainWindowSession {
 protected:
  // The files are written before Start, which opens one of them.
  void SetUp() override {
    WriteFile(folder / "vlmcode.ini", kCategoryFile);
    WriteFile(folder / "200210.vlm", Cp932(u"2002/10/01,001,給料,250000\r\n"));
    WriteFile(folder / "card.csv", kCardStatement);
    Start(Path("200210.vlm"));
  }

  QString Path(const char* name) const { return QString::fromStdString((folder / name).string()); }

  // large.csv of about 5 MiB, the same ride again and again, read with
  // frmReadProgress; gives the number of its rides.
  size_t WriteLargeStatement() {
    std::string large = Cp932(u"ご利用日,ご利用店名,ご利用金額\r\n");
    const std::string row = Cp932(u"2002/10/30,ＪＲ東日本　モバイルＳｕｉｃａ,180\r\n");
    size_t rows = 0;
    // Grows the file to 1 MiB past the size from which a read shows its progress. The count leaves
    // out the header line, so a test can compare it with the model's row count.
    for (; large.size() < kReadWithProgress + (1 << 20); ++rows) large += row;
    WriteFile(folder / "large.csv", large);
    return rows;
  }

  // large.ofx of about 5 MiB: the card statement of the fixture with its two
  // transactions repeated, and blank lines that make up the size without
  // slowing its library down.
  void WriteLargeOfx() {
    const std::string card =
        ReadFile(std::filesystem::path(VELMORA_FIXTURES_DIR) / "statements" / "card.ofx");
    // From the first transaction to the end tag of the list lie both transactions, so this stretch
    // can be repeated as a block. What comes before and after it is written once, which keeps the
    // file a single statement.
    const size_t first = card.find("<STMTTRN>");
    const size_t end = card.find("</BANKTRANLIST>");
    std::string large = card.substr(0, first);
    for (int copy = 0; copy < 100; ++copy) large += card.substr(first, end - first);
    // The blank lines go between the last transaction and the end tag of the list. The copies have
    // to stay smaller than the wanted size: the subtraction is unsigned and would wrap round to a
    // huge length.
    large += std::string(kReadWithProgress + (1 << 20) - large.size(), '\n');
    WriteFile(folder / "large.ofx", large + card.substr(end));
  }

  // A progress window of a large statement's read, left to run to its end,
  // where its bar is full: the window that follows has nothing left to read.
  static void ReadThrough(QDialog& progress) {
    EXPECT_EQ(progress.objectName(), "frmReadProgress");
    EXPECT_TRUE(WaitUntil([&] { return progress.result() == QDialog::Accepted; }));
    EXPECT_EQ(Control<QProgressBar>(progress, "prgRead").value(), 1000);
  }
  // A progress window of a statement read again, which runs busy to its end.
  static void ReadAgainThrough(QDialog& progress) {
    EXPECT_EQ(progress.objectName(), "frmReadProgress");
    // Qt draws a bar whose minimum and maximum are both 0 as busy. The maximum thus tells this
    // window from that of the first read, whose bar counts up to 1000.
    EXPECT_EQ(Control<QProgressBar>(progress, "prgRead").maximum(), 0) << "busy";
    EXPECT_TRUE(WaitUntil([&] { return progress.result() == QDialog::Accepted; }));
  }
  // A progress window cancelled at once.
  static void CancelRead(QDialog& progress) {
    Control<QPushButton>(progress, "cmdCancel").click();
    EXPECT_TRUE(WaitUntil([&] { return progress.result() == QDialog::Rejected; }));
  }

  // Chooses the statement in the file dialog of the menu item and hands the
  // window to `session`.
  void ImportFromMenu(const char* statement, ScriptedPrompts::ModalSession session) {
    prompts.AnswerNextFileDialog(Path(statement));
    prompts.HandleNextModal(std::move(session));
    Get<QAction>("mnuImport").trigger();
  }

  // The cast is unchecked: the table has to hold the ImportRowsModel itself. With a proxy model in
  // between, it would be undefined behaviour.
  static ImportRowsModel& Model(QDialog& window) {
    return *static_cast<ImportRowsModel*>(Control<QTableView>(window, "grdRows").model());
  }

  // Reads the cells as the table displays them, top to bottom, so amounts come with their
  // separators, such as "2,180".
  static std::vector<std::string> Column(QDialog& window, int column) {
    const ImportRowsModel& model = Model(window);
    std::vector<std::string> cells;
    for (int r = 0; r < model.rowCount(); ++r) {
      cells.push_back(model.index(r, column).data().toString().toStdString());
    }
    return cells;
  }
};

TEST_F(ImportWindowTest, TheMenuItemFollowsTheCsvExport) {
  QMenu& file = Get<QMenu>("mnuFile");
  const QList<QAction*> items = file.actions();
  const auto exportAt = items.indexOf(&Get<QAction>("mnuExportCsv"));
  // indexOf gives -1 for a missing item, and the lines below would then look at item 0. The
  // assertion ends the test before that.
  ASSERT_GE(exportAt, 0);
  EXPECT_EQ(items[exportAt + 1]->objectName(), "mnuImport");
  EXPECT_EQ(items[exportAt + 1]->text(), "明細の取り込み(&I)...");
}

TEST_F(ImportWindowTest, ACardStatementGoesIntoTheOpenMonthAndTheNext) {
  // Answers the question that follows the click on cmdImport: November's rows go into a file other
  // than the open one, and the user confirms that first.
  prompts.AnswerNextMessage(MessageAnswer::Yes);
  ImportFromMenu("card.csv", [&](QDialog& window) {
    EXPECT_EQ(window.windowTitle(), "明細の取り込み");
    EXPECT_EQ(Control<QLabel>(window, "lblFile").text(), "card.csv");
    EXPECT_EQ(Control<QLabel>(window, "lblLayout").text(), "自動判定");
    EXPECT_EQ(Column(window, ImportRowsModel::kDate),
              (std::vector<std::string>{"2002/10/30", "2002/10/31", "2002/11/01", "2002/11/02"}));
    EXPECT_EQ(Column(window, ImportRowsModel::kTarget),
              (std::vector<std::string>{"200210.vlm", "200210.vlm", "200211.vlm", "200211.vlm"}));
    EXPECT_EQ(Column(window, ImportRowsModel::kCategory),
              (std::vector<std::string>{"食費", "食費", "食費", "食費"}));
    // The line of the total is the unreadable one: four entries and this line make up the five
    // lines below the header.
    EXPECT_EQ(Control<QLabel>(window, "lblCounts").text(),
              "取り込む 4 件 / 重複 0 件 / 除外 0 件 / 読めない行 1 件");
    // The rides are no food: the user sorts both, and keeps the choice as a
    // rule.
    Model(window).ChooseCategory(0, u"102");
    Model(window).ChooseCategory(3, u"102");
    EXPECT_EQ(Column(window, ImportRowsModel::kReason)[0], "選択");
    // Another default sorts the rows of the default, not those the user sorted.
    auto& out = Control<QComboBox>(window, "cmbDefaultOut");
    // After this first switch all four rows read 交通費, so it cannot tell chosen rows from default
    // ones. Switching back does: rows 1 and 2 return to 食費 while rows 0 and 3 stay.
    out.setCurrentIndex(out.findText("交通費"));
    EXPECT_EQ(Column(window, ImportRowsModel::kCategory),
              (std::vector<std::string>{"交通費", "交通費", "交通費", "交通費"}));
    out.setCurrentIndex(out.findText("食費"));
    EXPECT_EQ(Column(window, ImportRowsModel::kCategory),
              (std::vector<std::string>{"交通費", "食費", "食費", "交通費"}));
    Control<QCheckBox>(window, "chkSaveRules").setChecked(true);
    Control<QPushButton>(window, "cmdImport").click();
  });
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text, "200211.vlm に 2 件を追加します。よろしいですか？");
  EXPECT_EQ(prompts.messages[0].buttons, MessageButtons::YesNo);

  // The two months end up differently. October's rows join the open ledger in memory, which now
  // counts as unsaved and names 2 entries in its undo item; November's rows are already on disk in
  // 200211.vlm.
  EXPECT_EQ(Descriptions(), (QStringList{"給料", "ＪＲ東日本", "ｽｰﾊﾟｰ ﾏﾙｴﾂ"}));
  EXPECT_FALSE(window->flgSaved());
  EXPECT_EQ(Get<QAction>("mnuUndo").text(), "元に戻す(取り込み (2 件))(&U)");
  EXPECT_EQ(ReadFile(folder / "200211.vlm"),
            Cp932(u"2002/11/01,101,ｽｰﾊﾟｰ "
                  u"ﾏﾙｴﾂ,1500\r\n2002/11/02,102,ＪＲ東日本,180\r\n"));
  // Both rides give one rule.
  EXPECT_EQ(ReadFile(folder / "vlmrules.ini"), Cp932(u"ＪＲ東日本,102\r\n"));
  // The first line pairs the role of each column with its header, and the unused 支払区分 is kept as
  // 無視. The default for payments is 101 because the box was switched back to 食費 before the import.
  EXPECT_EQ(ReadFile(folder / "vlmimport.ini"),
            Cp932(u"日付,内訳,金額,無視=ご利用日,ご利用店名,ご利用金額,支払区分\r\n"
                  u"既定の支払=101\r\n既定の入金=001\r\n"));
  EXPECT_TRUE(prompts.ScriptUsedUp());
}

TEST_F(ImportWindowTest, TheDefaultCategoriesAreOfferedAgainAtTheNextImport) {
  // As an earlier version wrote it: a layout, no defaults.
  const std::string layout =
      Cp932(u"日付,内訳,金額,無視=ご利用日,ご利用店名,ご利用金額,支払区分\r\n");
  WriteFile(folder / "vlmimport.ini", layout);
  prompts.AnswerNextMessage(MessageAnswer::Yes);
  ImportFromMenu("card.csv", [&](QDialog& window) {
    EXPECT_EQ(Control<QLabel>(window, "lblLayout").text(), "前回と同じ形式");
    auto& out = Control<QComboBox>(window, "cmbDefaultOut");
    EXPECT_EQ(out.currentText(), "食費");
    out.setCurrentIndex(out.findText("交通費"));
    Control<QPushButton>(window, "cmdImport").click();
  });
  // The layout line stays as it was and the two defaults are added below it, 102 being the 交通費
  // just chosen.
  EXPECT_EQ(ReadFile(folder / "vlmimport.ini"),
            layout + Cp932(u"既定の支払=102\r\n既定の入金=001\r\n"));

  // The code 102 brings 交通費 back, while 109 ends at 食費, which is also what the box showed with
  // nothing remembered. Neither case has a line for income, so that box shows 給料 both times.
  const struct {
    const char16_t* remembered;
    const char* offered;
  } cases[] = {{u"既定の支払=102\r\n", "交通費"}, {u"既定の支払=109\r\n", "食費"}};
  for (const auto& c : cases) {
    WriteFile(folder / "vlmimport.ini", layout + Cp932(c.remembered));
    ImportFromMenu("card.csv", [&](QDialog& window) {
      EXPECT_EQ(Control<QComboBox>(window, "cmbDefaultOut").currentText(), c.offered);
      EXPECT_EQ(Control<QComboBox>(window, "cmbDefaultIn").currentText(), "給料");
      window.reject();
    });
  }
  EXPECT_TRUE(prompts.ScriptUsedUp());
}

TEST_F(ImportWindowTest, ALedgerWithoutAFileAsksForTheFolderOfMonths) {
  Get<QAction>("mnuNew").trigger();
  const std::filesystem::path months = folder / "months";
  std::filesystem::create_directory(months);
  // The replies are used in the order they are asked for: first the statement, then the folder
  // that is to hold the months.
  prompts.AnswerNextFileDialog(Path("card.csv"));
  prompts.AnswerNextFileDialog(QString::fromStdString(months.string()));
  prompts.HandleNextModal([&](QDialog& window) {
    EXPECT_EQ(Column(window, ImportRowsModel::kTarget),
              (std::vector<std::string>{"200210.vlm", "200210.vlm", "200211.vlm", "200211.vlm"}));
    // The card holder's total is shown among the rows that read as no entry.
    Control<QPushButton>(window, "cmdUnreadable").click();
    Control<QPushButton>(window, "cmdImport").click();
  });
  // The list of unreadable rows comes up while the import window is still open, the question about
  // the files only after cmdImport, so Ok is queued before Yes.
  prompts.AnswerNextMessage(MessageAnswer::Ok);
  prompts.AnswerNextMessage(MessageAnswer::Yes);
  Get<QAction>("mnuImport").trigger();
  ASSERT_EQ(prompts.fileDialogs.size(), 2u);
  EXPECT_TRUE(prompts.fileDialogs[1].folder);
  ASSERT_EQ(prompts.messages.size(), 2u);
  EXPECT_EQ(prompts.messages[0].title, "読めない行");
  EXPECT_EQ(prompts.messages[0].text, "明細として読めない行:\n6 行目: ,合計,4040,");
  // With no ledger file open, both months are files to be written, so the question names both.
  // With 200210.vlm open it names only 200211.vlm.
  EXPECT_EQ(prompts.messages[1].text,
            "200210.vlm に 2 件、200211.vlm に 2 件を追加します。よろしいですか？");
  // The new ledger on screen gets none of the rows; they all go to files in the chosen folder.
  EXPECT_TRUE(Descriptions().isEmpty());
  EXPECT_EQ(ReadFile(months / "200210.vlm"),
            Cp932(u"2002/10/30,101,ＪＲ東日本,180\r\n2002/10/31,101,ｽｰﾊﾟｰ "
                  u"ﾏﾙｴﾂ,2180\r\n"));
  EXPECT_TRUE(std::filesystem::exists(months / "200211.vlm"));
  EXPECT_TRUE(prompts.ScriptUsedUp());
}

TEST_F(ImportWindowTest, ASecondImportOfTheSameStatementAddsNothing) {
  prompts.AnswerNextMessage(MessageAnswer::Yes);
  ImportFromMenu("card.csv",
                 [&](QDialog& window) { Control<QPushButton>(window, "cmdImport").click(); });
  ImportFromMenu("card.csv", [&](QDialog& window) {
    EXPECT_EQ(Control<QLabel>(window, "lblLayout").text(), "前回と同じ形式");
    // Nothing is saved between the two imports, so October's rows exist only in the open ledger
    // and November's only in 200211.vlm. Finding all four as duplicates takes a comparison with
    // both places.
    EXPECT_EQ(Column(window, ImportRowsModel::kReason),
              (std::vector<std::string>{"重複", "重複", "重複", "重複"}));
    // With no row left to take in, the button cannot be pressed.
    EXPECT_FALSE(Control<QPushButton>(window, "cmdImport").isEnabled());
    window.reject();
  });
  EXPECT_TRUE(prompts.ScriptUsedUp());
}

TEST_F(ImportWindowTest, ACancelledWindowOrQuestionWritesNothing) {
  ImportFromMenu("card.csv",
                 [&](QDialog& window) { Control<QPushButton>(window, "cmdCancel").click(); });
  // Queued only now because the cancelled window above never gets as far as the question.
  prompts.AnswerNextMessage(MessageAnswer::No);
  ImportFromMenu("card.csv",
                 [&](QDialog& window) { Control<QPushButton>(window, "cmdImport").click(); });
  // Answering No holds back the open month's two rows as well, not just those meant for the other
  // file.
  EXPECT_EQ(Descriptions(), QStringList{"給料"});
  EXPECT_TRUE(window->flgSaved());
  EXPECT_FALSE(std::filesystem::exists(folder / "200211.vlm"));
  EXPECT_TRUE(prompts.ScriptUsedUp());
}

TEST_F(ImportWindowTest, AQifFromAnotherCashBookNeedsNoRoles) {
  // The first entry names its category in the L line and the second has none, so their reasons are
  // 明細 and 既定. Both dates lie in the open month, so no question about another file is asked and no
  // answer is queued.
  WriteFile(folder / "moved.qif", "!Type:Bank\r\nD10/25/2002\r\nT-1,200.00\r\nP" + Cp932(u"バス") +
                                      "\r\nL" + Cp932(u"交通費") +
                                      "\r\n^\r\nD10/26/2002\r\nT-300\r\nPpan\r\n^\r\n");
  ImportFromMenu("moved.qif", [&](QDialog& window) {
    EXPECT_EQ(Control<QLabel>(window, "lblLayout").text(), "QIF");
    EXPECT_FALSE(Control<QWidget>(window, "scrRoles").isVisible());
    EXPECT_EQ(Column(window, ImportRowsModel::kCategory),
              (std::vector<std::string>{"交通費", "食費"}));
    EXPECT_EQ(Column(window, ImportRowsModel::kReason), (std::vector<std::string>{"明細", "既定"}));
    Control<QPushButton>(window, "cmdImport").click();
  });
  EXPECT_EQ(Descriptions(), (QStringList{"給料", "バス", "pan"}));
  EXPECT_TRUE(prompts.ScriptUsedUp());
}

TEST_F(ImportWindowTest, AnOfxCardStatementIsReadByItsLibrary) {
  WriteFile(folder / "card.ofx",
            ReadFile(std::filesystem::path(VELMORA_FIXTURES_DIR) / "statements" / "card.ofx"));
  ImportFromMenu("card.ofx", [&](QDialog& window) {
    EXPECT_EQ(Control<QLabel>(window, "lblLayout").text(), "OFX");
    EXPECT_FALSE(Control<QComboBox>(window, "cmbEncoding").isEnabled());
    EXPECT_EQ(Column(window, ImportRowsModel::kText),
              (std::vector<std::string>{"スーパー マルエツ", "書店 ひかり堂 返品"}));
    // The purchase is shown as a positive amount and the returned book as a negative one.
    EXPECT_EQ(Column(window, ImportRowsModel::kAmount),
              (std::vector<std::string>{"2,180", "-1,200"}));
    EXPECT_EQ(Column(window, ImportRowsModel::kTarget),
              (std::vector<std::string>{"202610.vlm", "202611.vlm"}));
    window.reject();
  });
  EXPECT_TRUE(prompts.ScriptUsedUp());
}

TEST_F(ImportWindowTest, AFileWithoutARowThatReadsSaysSo) {
  WriteFile(folder / "empty.csv", "");
  // The length is given because the bytes contain NULs: built from the pointer alone, the string
  // would end at the first of them, after 8 bytes instead of 16.
  WriteFile(folder / "binary.csv", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16));
  for (const char* name : {"empty.csv", "binary.csv"}) {
    prompts.AnswerNextFileDialog(Path(name));
    Get<QAction>("mnuImport").trigger();
  }
  ASSERT_EQ(prompts.messages.size(), 2u);
  for (const RecordedMessage& message : prompts.messages) {
    EXPECT_EQ(message.text, "明細として読める行がありません。");
    EXPECT_EQ(message.title, "明細の取り込み");
    EXPECT_EQ(message.icon, MessageIcon::Warning);
  }
  // The warning takes the place of the import window, which is why no session is queued above.
  EXPECT_TRUE(prompts.modalWindows.empty());
  EXPECT_EQ(Descriptions(), QStringList{"給料"});
}

TEST_F(ImportWindowTest, ALargeStatementIsReadWithItsProgressShown) {
  const size_t rows = WriteLargeStatement();
  prompts.AnswerNextFileDialog(Path("large.csv"));
  // Two modal windows follow one another here, and their sessions are queued in that order: the
  // progress of the read, then the import window with its rows.
  prompts.HandleNextModal([&](QDialog& progress) {
    EXPECT_EQ(progress.objectName(), "frmReadProgress");
    EXPECT_EQ(progress.windowTitle(), "明細の読み込み");
    EXPECT_TRUE(Control<QPushButton>(progress, "cmdCancel").isVisible());
    EXPECT_TRUE(WaitUntil([&] { return progress.result() == QDialog::Accepted; }));
  });
  prompts.HandleNextModal([&](QDialog& window) {
    EXPECT_EQ(Model(window).rowCount(), static_cast<int>(rows));
    EXPECT_EQ(Control<QLabel>(window, "lblLayout").text(), "自動判定");
    EXPECT_EQ(Model(window).index(0, ImportRowsModel::kTarget).data().toString(), "200210.vlm");
    window.reject();
  });
  Get<QAction>("mnuImport").trigger();
  EXPECT_TRUE(prompts.ScriptUsedUp());
  EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(ImportWindowTest, ALargeStatementsReadIsCancelled) {
  WriteLargeStatement();
  prompts.AnswerNextFileDialog(Path("large.csv"));
  prompts.HandleNextModal([&](QDialog& progress) {
    Control<QPushButton>(progress, "cmdCancel").click();
    // The button is disabled by its own click, so a read can be told to stop only once.
    EXPECT_FALSE(Control<QPushButton>(progress, "cmdCancel").isEnabled());
    EXPECT_TRUE(WaitUntil([&] { return progress.result() == QDialog::Rejected; }));
  });
  Get<QAction>("mnuImport").trigger();
  // No import window and no message follow.
  EXPECT_EQ(prompts.modalWindows, std::vector<QString>{"frmReadProgress"});
  EXPECT_TRUE(prompts.messages.empty());
  EXPECT_EQ(Descriptions(), QStringList{"給料"});
}

TEST_F(ImportWindowTest, ALargeStatementIsReadAgainOffTheWindowThread) {
  const size_t rows = WriteLargeStatement();
  prompts.AnswerNextFileDialog(Path("large.csv"));
  prompts.HandleNextModal(ReadThrough);
  prompts.HandleNextModal([&](QDialog& window) {
    // With its amounts ignored, no row reads as an entry.
    prompts.HandleNextModal(ReadAgainThrough);
    auto& amount = Control<QComboBox>(window, "cmbRole2");
    amount.setCurrentIndex(amount.findText("無視"));
    EXPECT_EQ(Model(window).rowCount(), 0);
    EXPECT_EQ(Control<QLabel>(window, "lblCounts").text(),
              QStringLiteral("取り込む 0 件 / 重複 0 件 / 除外 0 件 / 読めない行 %1 件").arg(rows));
    // Decoded again, the statement's header gives its roles again.
    prompts.HandleNextModal(ReadAgainThrough);
    auto& encoding = Control<QComboBox>(window, "cmbEncoding");
    // The file is written in this encoding, so naming it gives the same rows as the automatic
    // choice did. It also undoes the 無視 chosen above, since the roles are taken from the header
    // again.
    encoding.setCurrentIndex(encoding.findText("シフトJIS (CP932)"));
    EXPECT_EQ(Model(window).rowCount(), static_cast<int>(rows));
    EXPECT_EQ(Control<QComboBox>(window, "cmbRole2").currentText(), "金額");
    window.reject();
  });
  Get<QAction>("mnuImport").trigger();
  // The windows are listed in the order they opened: the first read, the import window, then one
  // progress window for each change of a box.
  EXPECT_EQ(prompts.modalWindows, (std::vector<QString>{"frmReadProgress", "frmImport",
                                                        "frmReadProgress", "frmReadProgress"}));
  EXPECT_TRUE(prompts.ScriptUsedUp());
}

TEST_F(ImportWindowTest, ACancelledReadAgainLeavesTheRowsAndTheChoicesShown) {
  const size_t rows = WriteLargeStatement();
  prompts.AnswerNextFileDialog(Path("large.csv"));
  prompts.HandleNextModal(ReadThrough);
  prompts.HandleNextModal([&](QDialog& window) {
    auto& amount = Control<QComboBox>(window, "cmbRole2");
    auto& encoding = Control<QComboBox>(window, "cmbEncoding");
    prompts.HandleNextModal(CancelRead);
    amount.setCurrentIndex(amount.findText("無視"));
    prompts.HandleNextModal(CancelRead);
    encoding.setCurrentIndex(encoding.findText("UTF-16"));
    // Both boxes go back to what the shown rows were read with, so that choices and rows still
    // agree after a cancelled read.
    EXPECT_EQ(amount.currentText(), "金額");
    EXPECT_EQ(encoding.currentText(), "自動");
    EXPECT_EQ(Model(window).rowCount(), static_cast<int>(rows));
    // The rows read next follow the roles shown: the amounts still count.
    prompts.HandleNextModal(ReadAgainThrough);
    auto& text = Control<QComboBox>(window, "cmbRole1");
    text.setCurrentIndex(text.findText("無視"));
    // An entry can do without a text but not without an amount: ignoring column 1 keeps every row
    // with an empty text, whereas ignoring column 2 would leave none. A full count shows that the
    // cancelled 無視 is gone from the roles in use, not just from the box.
    EXPECT_EQ(Model(window).rowCount(), static_cast<int>(rows));
    EXPECT_EQ(Model(window).index(0, ImportRowsModel::kText).data().toString(), "");
    window.reject();
  });
  Get<QAction>("mnuImport").trigger();
  EXPECT_TRUE(prompts.ScriptUsedUp());
}

TEST_F(ImportWindowTest, ALargeOfxIsReadByItsLibraryOffTheWindowThread) {
  WriteLargeOfx();
  prompts.AnswerNextFileDialog(Path("large.ofx"));
  prompts.HandleNextModal(ReadThrough);
  prompts.HandleNextModal([&](QDialog& window) {
    EXPECT_EQ(Control<QLabel>(window, "lblLayout").text(), "OFX");
    // WriteLargeOfx repeats two transactions 100 times, which makes 200 rows. Row 1 is the second
    // transaction of the first copy.
    EXPECT_EQ(Model(window).rowCount(), 200);
    EXPECT_EQ(Model(window).index(1, ImportRowsModel::kText).data().toString(),
              "書店 ひかり堂 返品");
    window.reject();
  });
  Get<QAction>("mnuImport").trigger();
  EXPECT_TRUE(prompts.ScriptUsedUp());
}

TEST_F(ImportWindowTest, APipeIsRefusedWithoutWaitingForIt) {
  // Opening a pipe for reading normally blocks until something opens it for writing. Nothing does
  // so here, so an import that simply opened the file would hang the test instead of giving the
  // message.
  ASSERT_EQ(::mkfifo((folder / "pipe.csv").c_str(), 0600), 0);
  prompts.AnswerNextFileDialog(Path("pipe.csv"));
  Get<QAction>("mnuImport").trigger();
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text, "明細のファイルを読めません。");
  EXPECT_TRUE(prompts.modalWindows.empty());
}

TEST_F(ImportWindowTest, AStatementDroppedOntoTheWindowIsImported) {
  // Both events keep a pointer to this object, so it has to outlive them.
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(Path("card.csv"))});
  // No file dialog is queued, as the path comes from the dropped URL. sendEvent delivers the drop
  // directly, so the session has to be waiting before it.
  prompts.HandleNextModal([&](QDialog& window) {
    EXPECT_EQ(Control<QLabel>(window, "lblFile").text(), "card.csv");
    window.reject();
  });
  // The drop arrives as the window system delivers it: entering first, then
  // dropped.
  QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(window.get(), &enter);
  EXPECT_TRUE(enter.isAccepted());
  QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(window.get(), &drop);
  EXPECT_TRUE(prompts.ScriptUsedUp());
}

TEST_F(ImportWindowTest, ARowsCategoryIsKeptAsARuleFromItsMenu) {
  ImportFromMenu("card.csv", [&](QDialog& window) {
    auto& rows = Control<QTableView>(window, "grdRows");
    Model(window).ChooseCategory(1, u"102");
    // The menu item works on the selected row, so the row is selected before the item is
    // triggered.
    rows.selectRow(1);
    Control<QAction>(window, "mnuSaveRule").trigger();
    // The rule is in the file while the import window is still open, and it stays there although
    // the window is then rejected.
    EXPECT_EQ(ReadFile(folder / "vlmrules.ini"), Cp932(u"ｽｰﾊﾟｰ ﾏﾙｴﾂ,102\r\n"));
    // The next day's purchase at the same shop, kept as well, adds no second rule.
    Model(window).ChooseCategory(2, u"102");
    rows.selectRow(2);
    Control<QAction>(window, "mnuSaveRule").trigger();
    EXPECT_EQ(ReadFile(folder / "vlmrules.ini"), Cp932(u"ｽｰﾊﾟｰ ﾏﾙｴﾂ,102\r\n"));
    window.reject();
  });
}

TEST_F(ImportWindowTest, TheColumnsFitTheirWidestCellsBeyondTheFirstRows) {
  // Hundreds of small rides, then the year's largest payment and a refund to
  // another ledger.
  std::string statement = Cp932(u"ご利用日,ご利用店名,ご利用金額\r\n");
  // The wide cells come after 400 narrow rows. Widths measured on the first rows alone would be
  // too small for them.
  for (int ride = 0; ride < 400; ++ride) statement += Cp932(u"2002/10/30,ＪＲ東日本,180\r\n");
  // The quotes keep the commas of 1,234,567 inside one field; without them the amount would be
  // split into three.
  statement += Cp932(u"2002/10/31,家具　やまだ,\"1,234,567\"\r\n2002/11/02,書店,-98765\r\n");
  WriteFile(folder / "long.csv", statement);
  WriteFile(folder / "vlmcode.ini", kCategoryFile + Cp932(u"105,家具・家電・インテリア\r\n"));
  WriteFile(folder / "vlmrules.ini", Cp932(u"家具,105\r\n"));
  // SetUp has already started a session with the shorter category file, so the window is started
  // again to work with the files written here.
  Start(Path("200210.vlm"));
  ImportFromMenu("long.csv", [&](QDialog& window) {
    const auto& rows = Control<QTableView>(window, "grdRows");
    const QFontMetrics metrics = rows.fontMetrics();
    const std::vector<std::pair<int, QString>> widest = {
        {ImportRowsModel::kAmount, "1,234,567"},
        {ImportRowsModel::kAmount, "-98,765"},
        {ImportRowsModel::kCategory, "家具・家電・インテリア"},
        {ImportRowsModel::kTarget, "200211.vlm"},
    };
    for (const auto& [column, text] : widest) {
      // The column has to be wider than the bare text, not just equal to it, because a cell also
      // needs some room around its text.
      EXPECT_GT(rows.columnWidth(column), metrics.horizontalAdvance(text)) << text.toStdString();
    }
    window.reject();
  });
}

TEST_F(ImportWindowTest, TheCategoryColumnHoldsTheLongestCategoryInItsDropDown) {
  ImportFromMenu("card.csv", [&](QDialog& window) {
    // Every row is 食費; the user may choose the longer 交通費.
    auto& rows = Control<QTableView>(window, "grdRows");
    // Opens the drop-down in the cell, which is then found by its name among the children of the
    // table.
    rows.edit(Model(window).index(0, ImportRowsModel::kCategory));
    auto& editor = Control<QComboBox>(rows, "cmbRowCategory");
    editor.setCurrentIndex(editor.findText("交通費"));
    // A column fitted only to the 食費 cells would leave the editor narrower than the width it asks
    // for.
    EXPECT_GE(editor.width(), editor.sizeHint().width());
    window.reject();
  });
}

TEST_F(ImportWindowTest, TheLeastSizeShowsEveryControl) {
  ImportFromMenu("card.csv", [&](QDialog& window) {
    window.resize(window.minimumSize());
    // Lets the layout settle at the new size before places and widths are measured.
    QApplication::processEvents();
    for (const char* name :
         {"lblFile", "cmbEncoding", "lblLayout", "cmbRole0", "grdRows", "cmbDefaultOut",
          "cmbDefaultIn", "chkSaveRules", "cmdUnreadable", "lblCounts", "cmdImport", "cmdCancel"}) {
      QWidget& control = Control<QWidget>(window, name);
      EXPECT_TRUE(control.isVisible()) << name;
      // A control's position is relative to its parent, which need not be the window, so its
      // corner is mapped into the window's coordinates before the two rectangles are compared.
      const QRect place(control.mapTo(&window, QPoint(0, 0)), control.size());
      EXPECT_TRUE(window.rect().contains(place)) << name;
      // A control can lie inside the window and still be squeezed; its own minimum hint catches
      // that.
      EXPECT_GE(control.width(), control.minimumSizeHint().width()) << name;
    }
    // A window of fixed size would have equal limits, and the checks above would then say nothing
    // about shrinking it.
    EXPECT_NE(window.minimumSize(), window.maximumSize()) << "resizable";
    window.reject();
  });
}

}  // namespace
}  // namespace velmora::testing
