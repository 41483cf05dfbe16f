/*
 * Drives the main window through its menu actions and checks what reaches the user and the disk:
 * menu texts, the CSV export and the budget windows. Each test starts the window, queues the
 * answers its prompts will need, runs an action and then reads the requests recorded in prompts,
 * the status bar and the files in the temporary folder. The order matters: an answer or a dialog
 * handler has to be in place before the action that opens the prompt, and settings or ledger files
 * before the start that reads them.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <set>
#include <string>

#include "main_window_session.h"
#include "support/csv_reader.h"
#include "support/file_bytes.h"
#include "ui/toolkit/prompts.h"

namespace velmora::testing {
namespace {

class MainWindowExportTest : public MainWindowSession {
 protected:
  void Run(const char* item) { Get<QAction>(item).trigger(); }

  // Gives the texts in menu order, with hidden actions left out and "-" for each separator, so one
  // comparison covers wording, order and grouping. The "&" of the access keys stays in the text.
  std::vector<std::string> Items(const char* menu) {
    std::vector<std::string> items;
    for (QAction* action : Get<QMenu>(menu).actions()) {
      if (action->isVisible())
        items.push_back(action->isSeparator() ? "-" : action->text().toStdString());
    }
    return items;
  }
};

TEST_F(MainWindowExportTest, NewItemsFollowTheExistingOnes) {
  StartWithCategories();
  EXPECT_EQ(Items("mnuFile"),
            (std::vector<std::string>{
                "新規(&N)", "開く(&O)...", "-", "上書き保存(&S)", "名前を付けて保存(&A)...",
                "CSV形式で書き出す(&E)...", "明細の取り込み(&I)...", "-", "印刷(&P)...",
                "印刷プレビュー(&V)...", "PDFに書き出す(&D)...", "-", "終了(&X)"}));
  EXPECT_EQ(Items("mnuCommand"),
            (std::vector<std::string>{"集計(&M)", "推移(&T)", "構成比(&P)", "定例項目の追加(&F)",
                                      "年間集計(&Y)", "予算と実績(&B)", "検索(&S)..."}));
  EXPECT_EQ(Items("mnuEdit"),
            (std::vector<std::string>{"区分編集(&C)...", "一般設定(&G)...", "定例項目の編集(&F)...",
                                      "予算の編集(&B)...", "取り込み規則の編集(&R)...",
                                      "残高の設定(&Z)..."}));
}

TEST_F(MainWindowExportTest, CsvExportWritesTheListUnsavedEntriesIncluded) {
  StartWithCategories();
  // The second argument picks the category by position: 1 gives 101, 0 gives 001 and 2 gives 102.
  // The expense makes the balance -1280, and the income then gives -1280 + 250000 = 248720. The
  // comma of "1,280" is gone in the export.
  Add("2002/10/01", 1, "パンと牛乳", "1,280");
  Add("2002/10/02", 0, "十月分 \"手取り\"", "250000");
  Add("2002/10/03", 2, "バス", "二百円");
  const std::filesystem::path target = folder / "export.csv";
  prompts.AnswerNextFileDialog(QString::fromStdString(target.string()));
  Run("mnuExportCsv");

  ASSERT_EQ(prompts.fileDialogs.size(), 1u);
  EXPECT_TRUE(prompts.fileDialogs[0].save);
  // No ledger has been opened or saved, so the proposed name comes from a month, here that of the
  // entries, instead of a file name.
  EXPECT_EQ(prompts.fileDialogs[0].fileName, "200210.csv");
  EXPECT_EQ(prompts.fileDialogs[0].filter, "CSVファイル(*.csv)|*.csv|すべてのファイル(*.*)|*.*");
  EXPECT_EQ(prompts.fileDialogs[0].flags, kFileDialogOverwritePrompt);
  const std::string bytes = ReadBytes(target);
  // A fatal check, because substr(3) on a view of fewer than three bytes would throw. The byte
  // order mark is cut off so that it doesn't become part of the first heading.
  ASSERT_EQ(bytes.substr(0, 3), "\xEF\xBB\xBF");
  const CsvTable table = ReadCsv(std::string_view(bytes).substr(3));
  ASSERT_TRUE(table.ok);
  EXPECT_EQ(table.rows, (std::vector<std::vector<std::string>>{
                            {"日付", "区分コード", "区分名", "内訳", "金額", "残高"},
                            {"2002/10/01", "101", "食費", "パンと牛乳", "1280", "-1280"},
                            {"2002/10/02", "001", "給料", "十月分 \"手取り\"", "250000", "248720"},
                            // 集計 cannot sum an amount in words: the balance is not known.
                            {"2002/10/03", "102", "交通費", "バス", "二百円", ""}}));
  // An export doesn't count as a save: the entries stay unsaved and no ledger file appears.
  EXPECT_FALSE(window->flgSaved());
  EXPECT_FALSE(std::filesystem::exists(folder / "200210.vlm"));
  EXPECT_EQ(StatusText(), QStringLiteral("export.csv に書き出しました。"));
}

TEST_F(MainWindowExportTest, CsvExportProposesTheLedgersNameAndACancelWritesNothing) {
  WriteFile(folder / "vlmcode.ini", kCategoryFile);
  WriteFile(folder / "家計.vlm", Cp932(u"2002/10/01,101,米,3000\r\n"));
  Start();
  prompts.AnswerNextFileDialog(QString::fromStdString((folder / "家計.vlm").string()));
  Run("mnuOpen");
  // An empty answer stands for a cancelled dialog. The open dialog was recorded first, which is
  // why the export's request is read with back().
  prompts.AnswerNextFileDialog(std::nullopt);
  Run("mnuExportCsv");
  EXPECT_EQ(prompts.fileDialogs.back().fileName, "家計.csv");
  EXPECT_EQ(StatusText(), QString());
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
    names.insert(entry.path().filename().string());
  // The journal of unsaved changes is the program's own; no CSV file was written.
  EXPECT_EQ(names, (std::set<std::string>{"vlm.journal", "vlmcode.ini", "家計.vlm"}));
}

TEST_F(MainWindowExportTest, AFailedExportSaysSo) {
  StartWithCategories();
  // The folder "none" is not created, so the chosen target cannot be opened for writing.
  prompts.AnswerNextFileDialog(QString::fromStdString((folder / "none" / "x.csv").string()));
  Run("mnuExportCsv");
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text, "ファイルを保存できませんでした。");
  EXPECT_EQ(prompts.messages[0].title, "保存エラー");
  EXPECT_EQ(prompts.messages[0].icon, MessageIcon::Warning);
}

TEST_F(MainWindowExportTest, TheBudgetWindowsUseTheFileBesideTheSettings) {
  StartWithCategories();
  // The handler runs while the modal editor is open, so it is registered before the menu item is
  // run. Row 0 belongs to category 101 and column 1 holds its amount, which the file then shows as
  // "101,30000".
  prompts.HandleNextModal([](QDialog& editor) {
    auto& grid = Control<QWidget>(editor, "grdBudget");
    auto* table = qobject_cast<QTableWidget*>(&grid);
    table->item(0, 1)->setText("30000");
    Control<QPushButton>(editor, "cmdOK").click();
  });
  Run("mnuBudgetEdit");
  EXPECT_EQ(ReadFile(folder / "vlmbudget.ini"), "101,30000\r\n");
  prompts.HandleNextModal([](QDialog&) {});
  Run("mnuBudgetReport");
  prompts.HandleNextModal([](QDialog&) {});
  Run("mnuYearly");
  EXPECT_EQ(prompts.modalWindows,
            (std::vector<QString>{"frmBudgetEdit", "frmBudgetReport", "frmYearly"}));
}

// The budget editor follows the preference of the settings file for input error messages.
TEST_F(MainWindowExportTest, TheBudgetEditorShowsNoInputMessageWhenNoneAreWanted) {
  WriteFile(SettingsFile(), "[Setting]\r\nNonMsg=True\r\n");
  StartWithCategories();
  prompts.HandleNextModal([](QDialog& editor) {
    auto* table = qobject_cast<QTableWidget*>(&Control<QWidget>(editor, "grdBudget"));
    table->item(0, 1)->setText("abc");
    Control<QPushButton>(editor, "cmdOK").click();
  });
  Run("mnuBudgetEdit");
  // The amount "abc" is still refused: no message appears, but no budget file is written either.
  EXPECT_TRUE(prompts.messages.empty());
  EXPECT_FALSE(std::filesystem::exists(folder / "vlmbudget.ini"));
}

}  // namespace
}  // namespace velmora::testing
