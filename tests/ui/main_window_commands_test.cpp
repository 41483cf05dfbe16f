/*
 * Drives the main window through its menu actions and checks what follows: captions, dialogs asked
 * for, messages, bytes written, window title and saved state. A test starts a session, adds
 * entries, queues answers in prompts and then triggers an action. The action opens its dialogs
 * while it is being triggered, so each answer has to be queued before that, in the order the
 * command will ask. What was asked is read back afterwards from prompts.messages,
 * prompts.fileDialogs and prompts.modalWindows. Tests that loop over cases start the session again
 * for each case.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>

#include "main_window_session.h"
#include "support/access_keys.h"
#include "ui/toolkit/qt_text.h"

namespace velmora::testing {
namespace {

// Captions and patterns alternate between the bars, which makes two filters. Both the save and the
// open dialog are compared with this text.
const QString kFilter = QStringLiteral("Velmoraファイル(*.vlm)|*.vlm|すべてのファイル|*.*");
// The line break is CR LF and belongs to the compared text, so a plain LF in the message would
// fail.
const QString kNotSaved = QStringLiteral("保存していません。\r\n保存しますか？");

// Adds to the session what the menu tests share: paths inside the test folder, running a command
// by its action's name, and the question about unsaved entries.
class MainWindowCommandsTest : public MainWindowSession {
 protected:
  // QString::fromStdString reads the bytes as UTF-8, so this suits only names that are valid
  // UTF-8. The test with a name of other bytes goes through PathToQString instead.
  QString PathOf(const char* name) const {
    return QString::fromStdString((folder / name).string());
  }
  // Triggers the action itself rather than a menu click. The command has run, dialogs included,
  // when this returns, so the caller can check the results on the next line.
  void Run(const char* item) { Get<QAction>(item).trigger(); }
  // Starts with two unsaved entries.
  void StartUnsaved() {
    StartWithCategories();
    // Category 1 of the combo box is code 101, as the saved files below show; category 2 is 102.
    // No file has been named yet, so a save from here has to ask for one.
    Add("2002/10/01", 1, "a", "1");
    Add("2002/10/02", 1, "b", "2");
  }
  void ExpectAskedToSave(size_t at) {
    // Guards the indexing below. An ASSERT leaves only this helper, so the calling test goes on
    // after a failure here.
    ASSERT_GT(prompts.messages.size(), at);
    EXPECT_EQ(prompts.messages[at].text, kNotSaved);
    EXPECT_EQ(prompts.messages[at].title, QStringLiteral("確認"));
    EXPECT_EQ(prompts.messages[at].icon, MessageIcon::Question);
    EXPECT_EQ(prompts.messages[at].buttons, MessageButtons::YesNoCancel);
  }
};

// What one menu item should look like on a fresh ledger. The last field, despite its name, is
// compared with isEnabled() and not with visibility.
struct MenuItem {
  const char* name;
  QString caption;
  QKeySequence shortcut;
  bool shown;
};

TEST_F(MainWindowCommandsTest, TheMenuBar) {
  StartWithCategories();
  // Four menus are looked up by name here; the access key test below counts five on the bar.
  const std::pair<const char*, QString> menus[] = {{"mnuFile", "ファイル(&F)"},
                                                   {"mnuCommand", "コマンド(&C)"},
                                                   {"mnuEdit", "設定(&E)"},
                                                   {"mnuHelpButton", "ヘルプ(&H)"}};
  for (const auto& [name, caption] : menus) EXPECT_EQ(Get<QMenu>(name).title(), caption);
  // An empty QKeySequence means that the item must have no shortcut. 元に戻す and やり直し are expected
  // disabled because nothing has been done yet that could be undone.
  const MenuItem items[] = {
      {"mnuNew", "新規(&N)", QKeySequence("Ctrl+N"), true},
      {"mnuOpen", "開く(&O)...", QKeySequence("Ctrl+O"), true},
      {"mnuSave", "上書き保存(&S)", QKeySequence("Ctrl+S"), true},
      {"mnuSaveAs", "名前を付けて保存(&A)...", QKeySequence(), true},
      {"mnuExportCsv", "CSV形式で書き出す(&E)...", QKeySequence(), true},
      {"mnuImport", "明細の取り込み(&I)...", QKeySequence(), true},
      {"mnuPrint", "印刷(&P)...", QKeySequence("Ctrl+P"), true},
      {"mnuPrintPreview", "印刷プレビュー(&V)...", QKeySequence(), true},
      {"mnuExportPdf", "PDFに書き出す(&D)...", QKeySequence(), true},
      {"mnuEnd", "終了(&X)", QKeySequence("Ctrl+Q"), true},
      {"mnuUndo", "元に戻す(&U)", QKeySequence("Ctrl+Z"), false},
      {"mnuRedo", "やり直し(&R)", QKeySequence("Ctrl+Y"), false},
      {"mnuSum", "集計(&M)", QKeySequence(), true},
      {"mnuTransition", "推移(&T)", QKeySequence(), true},
      {"mnuPercentage", "構成比(&P)", QKeySequence(), true},
      {"mnuAddFixed", "定例項目の追加(&F)", QKeySequence(), true},
      {"mnuYearly", "年間集計(&Y)", QKeySequence(), true},
      {"mnuBudgetReport", "予算と実績(&B)", QKeySequence(), true},
      {"mnuSearch", "検索(&S)...", QKeySequence("Ctrl+F"), true},
      {"mnuCodeEdit", "区分編集(&C)...", QKeySequence(), true},
      {"mnuSetting", "一般設定(&G)...", QKeySequence(), true},
      {"mnuFixedEdit", "定例項目の編集(&F)...", QKeySequence(), true},
      {"mnuBudgetEdit", "予算の編集(&B)...", QKeySequence(), true},
      {"mnuRulesEdit", "取り込み規則の編集(&R)...", QKeySequence(), true},
      {"mnuBalance", "残高の設定(&Z)...", QKeySequence(), true},
      {"mnuHelp", "ヘルプ(&H)", QKeySequence("F1"), true},
      {"mnuVersion", "バージョン情報(&A)", QKeySequence(), true},
  };
  for (const MenuItem& item : items) {
    QAction& action = Get<QAction>(item.name);
    EXPECT_EQ(action.text(), item.caption) << item.name;
    EXPECT_EQ(action.shortcut(), item.shortcut) << item.name;
    EXPECT_EQ(action.isEnabled(), item.shown) << item.name;
  }
  // Separators: after 開く, one before 印刷, one before 終了.
  std::vector<bool> fileSeparators;
  // Collects the visibility of each separator, not just their number, so a hidden separator fails
  // the comparison as a missing one does.
  for (QAction* action : Get<QMenu>("mnuFile").actions()) {
    if (action->isSeparator()) fileSeparators.push_back(action->isVisible());
  }
  EXPECT_EQ(fileSeparators, (std::vector<bool>{true, true, true}));
  // New items come after the existing ones.
  EXPECT_EQ(Get<QMenu>("mnuCommand").actions().at(3), &Get<QAction>("mnuAddFixed"));
  // Positions count from 0 and separators count as actions, so this is the third place in the
  // menu. Comparing addresses shows that it is the same action, not one with an equal caption.
  EXPECT_EQ(Get<QMenu>("mnuEdit").actions().at(2), &Get<QAction>("mnuFixedEdit"));
}

// Every menu of the bar and every item of each menu, also those added later, can be reached by
// a key of its own: no two in one menu share it.
TEST_F(MainWindowCommandsTest, EveryMenuAndItemHasAnAccessKeyOfItsOwn) {
  StartWithCategories();
  Add("2002/10/01", 1, "a", "1");  // the undo item with a step in its caption
  QSet<QChar> menuKeys;
  for (QAction* menu : window->menuBar()->actions()) {
    // A null key stands for a caption without an access key. It must be checked on its own, since
    // a single null would pass the test for duplicates.
    const QChar key = AccessKey(menu->text());
    EXPECT_FALSE(key.isNull()) << menu->text().toStdString();
    EXPECT_FALSE(menuKeys.contains(key)) << menu->text().toStdString();
    menuKeys.insert(key);
    // A new set for each menu: the same letter may serve in two menus, as S does for 上書き保存 and 検索,
    // but not twice in one.
    QSet<QChar> itemKeys;
    // Relies on each action of the bar carrying a menu; menu() would be null for a plain action.
    for (QAction* item : menu->menu()->actions()) {
      // Separators have no caption to reach, and a hidden item cannot be chosen, so neither needs
      // a key.
      if (item->isSeparator() || !item->isVisible()) continue;
      const QChar itemKey = AccessKey(item->text());
      EXPECT_FALSE(itemKey.isNull()) << item->text().toStdString();
      EXPECT_FALSE(itemKeys.contains(itemKey)) << item->text().toStdString();
      itemKeys.insert(itemKey);
    }
  }
  // Also shows that the loop met all the menus, so the checks above cannot pass on an empty or
  // shortened bar.
  EXPECT_EQ(menuKeys.size(), 5);
  // The caption names the step it would undo, and its key U must survive the inserted text.
  EXPECT_EQ(Get<QAction>("mnuUndo").text(), QStringLiteral("元に戻す(追加: a)(&U)"));
}

TEST_F(MainWindowCommandsTest, SaveWithoutAPathAsksForANameOfTheMonth) {
  StartUnsaved();
  // Queued before the command runs, because the dialog is answered while the action is being
  // triggered.
  prompts.AnswerNextFileDialog(PathOf("200210.vlm"));
  Run("mnuSave");
  ASSERT_EQ(prompts.fileDialogs.size(), 1u);
  // Refers into the recorded list, so it is read only before the next command that could add a
  // dialog to it.
  const FileDialogRequest& request = prompts.fileDialogs[0];
  EXPECT_TRUE(request.save);
  EXPECT_EQ(request.filter, kFilter);
  EXPECT_EQ(request.filterIndex, 1);
  EXPECT_EQ(request.flags, kFileDialogOverwritePrompt);
  // The proposed name comes from the entries' month: 2002/10 gives 200210.vlm. With no file yet it
  // is a bare name without a folder.
  EXPECT_EQ(request.fileName, QStringLiteral("200210.vlm"));
  EXPECT_EQ(ReadFile(folder / "200210.vlm"), "2002/10/01,101,a,1\r\n2002/10/02,101,b,2\r\n");
  EXPECT_EQ(window->strSaveFilePath(), PathOf("200210.vlm"));
  EXPECT_TRUE(window->flgSaved());
  EXPECT_EQ(StatusText(), QStringLiteral("保存しました"));

  Add("2002/10/03", 2, "c", "3");
  // The new entry clears 保存しました, which would no longer be true of the ledger.
  EXPECT_EQ(StatusText(), QString());
  Run("mnuSave");  // with a path: no dialog
  // The count is still the one from the first save, which shows that the second wrote straight to
  // the known path.
  EXPECT_EQ(prompts.fileDialogs.size(), 1u);
  EXPECT_EQ(ReadFile(folder / "200210.vlm"),
            "2002/10/01,101,a,1\r\n2002/10/02,101,b,2\r\n2002/10/03,102,c,3\r\n");
}

TEST_F(MainWindowCommandsTest, SaveAsAlwaysAsksAndACancelChangesNothing) {
  StartUnsaved();
  prompts.AnswerNextFileDialog(PathOf("first.vlm"));
  Run("mnuSaveAs");
  Add("2002/10/03", 1, "c", "3");
  // An empty optional plays the user cancelling the dialog.
  prompts.AnswerNextFileDialog(std::nullopt);
  Run("mnuSaveAs");
  EXPECT_EQ(prompts.fileDialogs.size(), 2u);
  // The proposal is again named after the month, not after first.vlm, but now with the folder of
  // the ledger's file in front.
  EXPECT_EQ(prompts.fileDialogs[1].fileName, PathOf("200210.vlm"));
  EXPECT_EQ(window->strSaveFilePath(), PathOf("first.vlm"));
  // The third entry came after the only save that went through, so the cancelled one must leave
  // the ledger unsaved.
  EXPECT_FALSE(window->flgSaved());
  EXPECT_EQ(Rows().size(), 3u);
}

TEST_F(MainWindowCommandsTest, AFailedSaveSaysSoAndLeavesTheOldFileWhole) {
  StartUnsaved();
  prompts.AnswerNextFileDialog(PathOf("kept.vlm"));
  Run("mnuSaveAs");
  // Taken before the third entry is added, so the last check can show that the failing save did
  // not touch this file.
  const std::string before = ReadFile(folder / "kept.vlm");
  Add("2002/10/03", 1, "c", "3");
  // A folder standing where the file should go cannot be replaced by it.
  std::filesystem::create_directory(folder / "folder.vlm");
  prompts.AnswerNextFileDialog(PathOf("folder.vlm"));
  // Leaves only what the next save reports, so that the message is at index 0 and the count is 1.
  prompts.messages.clear();
  Run("mnuSaveAs");
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text, QStringLiteral("ファイルを保存できませんでした。"));
  EXPECT_EQ(prompts.messages[0].title, QStringLiteral("保存エラー"));
  EXPECT_EQ(prompts.messages[0].icon, MessageIcon::Warning);
  EXPECT_EQ(prompts.messages[0].buttons, MessageButtons::Ok);
  EXPECT_FALSE(window->flgSaved());
  EXPECT_EQ(StatusText(), QString());
  // The ledger takes the chosen path even though nothing could be written there. It stays marked
  // unsaved, so its entries are not taken for stored.
  EXPECT_EQ(window->strSaveFilePath(), PathOf("folder.vlm"));
  EXPECT_TRUE(std::filesystem::is_directory(folder / "folder.vlm"));
  EXPECT_EQ(ReadFile(folder / "kept.vlm"), before);
}

TEST_F(MainWindowCommandsTest, SavingAfterAnEarlierSaveThatFailsClearsItsStatus) {
  StartUnsaved();
  prompts.AnswerNextFileDialog(PathOf("ok.vlm"));
  Run("mnuSave");
  ASSERT_EQ(StatusText(), QStringLiteral("保存しました"));
  // The parent folders do not exist, so the write has to fail.
  prompts.AnswerNextFileDialog(PathOf("no/such/folder.vlm"));
  Run("mnuSaveAs");
  // The 保存しました of the first save must not stay beside the error, where it would seem to speak of
  // the second.
  EXPECT_EQ(StatusText(), QString());
  EXPECT_EQ(prompts.messages.back().title, QStringLiteral("保存エラー"));
}

TEST_F(MainWindowCommandsTest, TheTitleNamesTheLedgerAndFollowsItsSavedState) {
  StartUnsaved();
  // Without a file the title is the bare program name, with no star even though two entries are
  // unsaved.
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Velmora"));
  prompts.AnswerNextFileDialog(PathOf("200210.vlm"));
  Run("mnuSave");
  EXPECT_EQ(window->windowTitle(), QStringLiteral("200210.vlm - Velmora"));
  Add("2002/10/03", 1, "c", "3");
  EXPECT_EQ(window->windowTitle(), QStringLiteral("*200210.vlm - Velmora"));
  Run("mnuUndo");  // back where the save left the history
  EXPECT_EQ(window->windowTitle(), QStringLiteral("200210.vlm - Velmora"));
  Run("mnuRedo");
  // Redo moves away from the saved point again, so the star comes back. The saved state follows
  // the position in the history, not merely whether something was edited since the save.
  EXPECT_EQ(window->windowTitle(), QStringLiteral("*200210.vlm - Velmora"));
  Run("mnuSave");
  EXPECT_EQ(window->windowTitle(), QStringLiteral("200210.vlm - Velmora"));

  // A Save As that fails still names the file the ledger now belongs to.
  Add("2002/10/04", 1, "d", "4");
  std::filesystem::create_directory(folder / "folder.vlm");
  prompts.AnswerNextFileDialog(PathOf("folder.vlm"));
  Run("mnuSaveAs");
  EXPECT_EQ(window->windowTitle(), QStringLiteral("*folder.vlm - Velmora"));

  // The ledger is still unsaved after the failed save, so New asks first; No drops the entries and
  // the file name with them.
  prompts.AnswerNextMessage(MessageAnswer::No);
  Run("mnuNew");
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Velmora"));
  Add("2002/10/05", 1, "e", "5");  // unsaved, but of no file yet
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Velmora"));
  // Two answers for one command, in the order it asks: first the question about unsaved entries,
  // then the file to open.
  prompts.AnswerNextMessage(MessageAnswer::No);
  prompts.AnswerNextFileDialog(PathOf("200210.vlm"));
  Run("mnuOpen");
  EXPECT_EQ(window->windowTitle(), QStringLiteral("200210.vlm - Velmora"));
}

// One way through New on an unsaved ledger: what the user answers, and what must be left of the
// file, the entries and the path.
struct NewCase {
  const char* what;
  bool hasFile;  // the ledger was saved as old.vlm before its last entry
  MessageAnswer answer;
  // Two levels: the outer optional is empty when no save dialog may appear, the inner one is empty
  // when the dialog appears and is cancelled. That is why the cancel case passes
  // std::optional<QString>() and not std::nullopt, which would empty the outer one.
  std::optional<std::optional<QString>> saveDialog;
  const char* written;  // the file the entries went to, if any
  bool emptied;         // false: New stopped, the entries the user asked to keep are still there
};

TEST_F(MainWindowCommandsTest, NewAsksAboutUnsavedEntriesAndStopsWhenTheirSaveFails) {
  const NewCase cases[] = {
      {"No", true, MessageAnswer::No, std::nullopt, nullptr, true},
      {"Cancel", true, MessageAnswer::Cancel, std::nullopt, nullptr, false},
      {"Yes: saved to its own file", true, MessageAnswer::Yes, std::nullopt, "old.vlm", true},
      {"Yes without a file, then cancel", false, MessageAnswer::Yes, std::optional<QString>(),
       nullptr, false},
      {"Yes without a file, then a failing save", false, MessageAnswer::Yes,
       PathOf("no/such/new.vlm"), nullptr, false},
      {"Yes without a file, then save", false, MessageAnswer::Yes, PathOf("new.vlm"), "new.vlm",
       true},
  };
  for (const NewCase& c : cases) {
    // A new.vlm from another case would make the existence check below true without this case
    // having saved anything.
    std::filesystem::remove(folder / "new.vlm");
    StartUnsaved();
    if (c.hasFile) {
      prompts.AnswerNextFileDialog(PathOf("old.vlm"));
      Run("mnuSaveAs");
    }
    // Comes after the save to old.vlm, so the ledger is unsaved in the cases with a file too.
    Add("2002/10/03", 1, "c", "3");
    // Puts the frame into modifying a, and the text typed next is never confirmed. The files and
    // the list must therefore still hold a as it was, not "typed".
    ClickRow(1);
    Type("2002/10/09", 2, "typed", "9");
    prompts.messages.clear();
    prompts.AnswerNextMessage(c.answer);
    // Queued only where a dialog is expected; the ScriptUsedUp check at the end catches an answer
    // that nobody asked for.
    if (c.saveDialog) prompts.AnswerNextFileDialog(*c.saveDialog);
    Run("mnuNew");
    ExpectAskedToSave(0);
    if (c.written) {
      EXPECT_EQ(ReadFile(folder / c.written),
                "2002/10/01,101,a,1\r\n2002/10/02,101,b,2\r\n2002/10/03,101,c,3\r\n")
          << c.what;
    }
    // Only a save that went through the dialog creates new.vlm. The case that writes old.vlm has
    // no dialog, so both conditions are needed.
    EXPECT_EQ(std::filesystem::exists(folder / "new.vlm"), c.written && c.saveDialog) << c.what;
    EXPECT_EQ(Descriptions(), c.emptied ? QStringList() : QStringList({"a", "b", "c"})) << c.what;
    // The path expected afterwards. An emptied ledger has none; a name given in the dialog counts
    // even when its save failed, as with no/such/new.vlm; otherwise old.vlm stays if there was
    // one, and a cancelled dialog leaves the path empty.
    const QString path = c.emptied                                   ? QString()
                         : c.saveDialog && c.saveDialog->has_value() ? **c.saveDialog
                         : c.hasFile                                 ? PathOf("old.vlm")
                                                                     : QString();
    EXPECT_EQ(window->strSaveFilePath(), path) << c.what;
    // An emptied ledger counts as saved. In the cases where New stopped, the third entry is still
    // unsaved.
    EXPECT_EQ(window->flgSaved(), c.emptied) << c.what;
    // The button shows the mode: emptying the list returns the frame to adding, while a stopped
    // New leaves it modifying row 1.
    EXPECT_EQ(Get<QPushButton>("cmdAdd").text(),
              c.emptied ? QStringLiteral("追加(&A)") : QStringLiteral("修正(&M)"))
        << c.what;
    // New clears the entries but not the input boxes, so unconfirmed text survives in both
    // outcomes.
    EXPECT_EQ(Get<QLineEdit>("txtContents").text(), QStringLiteral("typed")) << c.what;
    EXPECT_TRUE(prompts.ScriptUsedUp()) << c.what;
  }
}

TEST_F(MainWindowCommandsTest, NewOnASavedLedgerAsksNothing) {
  StartWithCategories();
  Run("mnuNew");
  // Also shows that a ledger just started counts as saved.
  EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(MainWindowCommandsTest, OpenAsksAboutUnsavedEntriesBeforeItsDialog) {
  WriteFile(folder / "other.vlm", "2002/09/01,101,x,1\r\n");
  StartUnsaved();
  state.preferences.autoOpen = true;  // a load by the dialog makes no month check
  prompts.AnswerNextMessage(MessageAnswer::No);
  prompts.AnswerNextFileDialog(PathOf("other.vlm"));
  Run("mnuOpen");
  ExpectAskedToSave(0);
  // Exactly one message, the question itself, so the load added none of its own in spite of
  // autoOpen.
  EXPECT_EQ(prompts.messages.size(), 1u);
  ASSERT_EQ(prompts.fileDialogs.size(), 1u);
  EXPECT_FALSE(prompts.fileDialogs[0].save);
  EXPECT_EQ(prompts.fileDialogs[0].filter, kFilter);
  EXPECT_EQ(prompts.fileDialogs[0].filterIndex, 1);
  EXPECT_EQ(prompts.fileDialogs[0].flags, kFileDialogHideReadOnly);
  // The ledger never had a file, so the open dialog proposes nothing.
  EXPECT_EQ(prompts.fileDialogs[0].fileName, QString());
  EXPECT_EQ(Rows(), (std::vector<Row>{{"2002/09/01", "101", "食費", "x", "1"}}));
  EXPECT_EQ(window->strSaveFilePath(), PathOf("other.vlm"));
  EXPECT_TRUE(window->flgSaved());
}

TEST_F(MainWindowCommandsTest, OpenWithYesSavesFirstAndTheNextDialogStartsFromThatName) {
  WriteFile(folder / "other.vlm", "2002/09/01,101,x,1\r\n");
  StartUnsaved();
  prompts.AnswerNextMessage(MessageAnswer::Yes);
  // The first answer goes to the save that Yes asks for, the second to the open dialog. Swapped,
  // the entries would be written into other.vlm.
  prompts.AnswerNextFileDialog(PathOf("mine.vlm"));
  prompts.AnswerNextFileDialog(PathOf("other.vlm"));
  Run("mnuOpen");
  EXPECT_EQ(ReadFile(folder / "mine.vlm"), "2002/10/01,101,a,1\r\n2002/10/02,101,b,2\r\n");
  ASSERT_EQ(prompts.fileDialogs.size(), 2u);
  EXPECT_EQ(prompts.fileDialogs[1].fileName, PathOf("mine.vlm"));
  EXPECT_EQ(Rows().size(), 1u);
}

// The user asked to keep the entries: when their save does not happen, Open shows no dialog.
TEST_F(MainWindowCommandsTest, OpenStopsWhenTheSaveItAskedForDoesNotHappen) {
  // Two ways for the save not to happen: the dialog is cancelled, or the chosen folder does not
  // exist.
  const std::pair<const char*, std::optional<QString>> cases[] = {
      {"cancelled", std::nullopt},
      {"failed", PathOf("no/such/mine.vlm")},
  };
  WriteFile(folder / "other.vlm", "2002/09/01,101,x,1\r\n");
  for (const auto& [what, saveAs] : cases) {
    StartUnsaved();
    prompts.AnswerNextMessage(MessageAnswer::Yes);
    prompts.AnswerNextFileDialog(saveAs);
    Run("mnuOpen");
    ExpectAskedToSave(0);
    ASSERT_EQ(prompts.fileDialogs.size(), 1u) << what;
    // The one dialog recorded is the one for saving, so the open dialog never appeared.
    EXPECT_TRUE(prompts.fileDialogs[0].save) << what;
    EXPECT_EQ(Descriptions(), QStringList({"a", "b"})) << what;
    EXPECT_FALSE(window->flgSaved()) << what;
    EXPECT_TRUE(prompts.ScriptUsedUp()) << what;
    // The next case reads index 0 and expects a single dialog, so this case's records must go.
    prompts.messages.clear();
    prompts.fileDialogs.clear();
  }
}

TEST_F(MainWindowCommandsTest, OpenWithCancelAtTheQuestionKeepsEverything) {
  StartUnsaved();
  // Selects b, so that the frame's mode and text can be checked to survive the cancelled command
  // as well.
  ClickRow(2);
  prompts.AnswerNextMessage(MessageAnswer::Cancel);
  Run("mnuOpen");
  ExpectAskedToSave(0);
  EXPECT_TRUE(prompts.fileDialogs.empty());
  EXPECT_EQ(Descriptions(), QStringList({"a", "b"}));
  EXPECT_FALSE(window->flgSaved());
  EXPECT_EQ(Get<QPushButton>("cmdAdd").text(), QStringLiteral("修正(&M)"));
  EXPECT_EQ(Get<QLineEdit>("txtContents").text(), QStringLiteral("b"));
}

TEST_F(MainWindowCommandsTest, OpenCancelledKeepsEverything) {
  StartUnsaved();
  prompts.AnswerNextFileDialog(PathOf("old.vlm"));
  Run("mnuSaveAs");
  Add("2002/10/03", 1, "c", "3");
  prompts.AnswerNextMessage(MessageAnswer::No);
  // After No the entries may be dropped, but only once another file is chosen. Cancelling here
  // must leave all three, the path and the unsaved state.
  prompts.AnswerNextFileDialog(std::nullopt);
  Run("mnuOpen");
  EXPECT_EQ(Descriptions(), QStringList({"a", "b", "c"}));
  EXPECT_EQ(window->strSaveFilePath(), PathOf("old.vlm"));
  EXPECT_FALSE(window->flgSaved());
}

TEST_F(MainWindowCommandsTest, OpeningAMissingFileLeavesAnEmptyLedgerWithoutAPath) {
  StartWithCategories();
  prompts.AnswerNextFileDialog(PathOf("gone.vlm"));
  Run("mnuOpen");
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].title, QStringLiteral("オープンエラー"));
  EXPECT_TRUE(Rows().empty());
  // The path that could not be opened is not kept, so a later save would ask for a name instead of
  // creating gone.vlm.
  EXPECT_EQ(window->strSaveFilePath(), QString());
  EXPECT_TRUE(window->flgSaved());
}

TEST_F(MainWindowCommandsTest, ALoadedLedgerIsSavedBackByteForByte) {
  // File order, a code in no category, grouped digits, an amount with commas, a short line and
  // a byte that is no CP932 character.
  const std::string ledger =
      "2002/10/05,101,\x82\xa0,1,000\r\n2002/10/01,199,x,5\r\n2002/10/03,102,y,a,b,c\r\n"
      "2002/10/04,101\r\n2002/10/02,001,\x80z,7\r\n";
  WriteFile(folder / "mixed.vlm", ledger);
  StartWithCategories();
  prompts.AnswerNextFileDialog(PathOf("mixed.vlm"));
  Run("mnuOpen");
  // The short line and the unknown code each count as a row; nothing is dropped on loading.
  ASSERT_EQ(Rows().size(), 5u);
  // The bytes 82 A0 are あ in CP932. Only the first three commas part the fields, so the amount
  // keeps its own comma and reads 1,000.
  EXPECT_EQ(Rows()[0], (Row{"2002/10/05", "101", "食費", "あ", "1,000"}));
  EXPECT_EQ(Rows()[1][2], QString());
  // Saves without an edit, so any normalising of order, amounts or bytes while loading would show
  // up as a difference in the file.
  Run("mnuSave");
  EXPECT_EQ(ReadFile(folder / "mixed.vlm"), ledger);
}

// Linux names are bytes: a ledger whose name is no UTF-8 opens and saves under its own name.
TEST_F(MainWindowCommandsTest, ALedgerWhoseNameIsNoUtf8OpensAndSavesUnderItsName) {
  // The bytes FF and FE never occur in UTF-8, so a plain conversion to QString and back would lose
  // them.
  const std::filesystem::path file = folder / "bad\xFF\xFE.vlm";
  WriteFile(file, "2002/10/05,101,a,1\r\n");
  StartWithCategories();
  prompts.AnswerNextFileDialog(PathToQString(file));
  Run("mnuOpen");
  EXPECT_TRUE(prompts.messages.empty());
  ASSERT_EQ(Rows().size(), 1u);
  // Compares the raw bytes of the name; the QString form alone could look right and still lead to
  // another file.
  EXPECT_EQ(ToPath(window->strSaveFilePath()).native(), file.native());
  Add("2002/10/06", 1, "b", "2");
  Run("mnuSave");
  EXPECT_TRUE(prompts.messages.empty());
  EXPECT_EQ(ReadFile(file), "2002/10/05,101,a,1\r\n2002/10/06,101,b,2\r\n");
}

TEST_F(MainWindowCommandsTest, ExitClosesTheWindowAfterTheQuestion) {
  StartUnsaved();
  state.preferences.checkSave = true;
  // Cancel must keep the window open; the second attempt, answered with No, closes it without
  // saving the ledger.
  prompts.AnswerNextMessage(MessageAnswer::Cancel);
  Run("mnuEnd");
  EXPECT_TRUE(window->isVisible());
  prompts.AnswerNextMessage(MessageAnswer::No);
  Run("mnuEnd");
  EXPECT_FALSE(window->isVisible());
  // Closing the window writes the settings file, even though the ledger itself was not saved.
  EXPECT_TRUE(std::filesystem::exists(SettingsFile()));
}

TEST_F(MainWindowCommandsTest, TheOtherWindowsOpenModally) {
  StartWithCategories();
  prompts.HandleNextModal([](QDialog&) {});
  Run("mnuSum");
  prompts.HandleNextModal([](QDialog&) {});
  Run("mnuPercentage");
  // Keeps only the address of the first chart window. The second opening must show the same dialog
  // object, so the window is reused rather than built anew.
  QDialog* firstTransition = nullptr;
  prompts.HandleNextModal([&](QDialog& chart) { firstTransition = &chart; });
  Run("mnuTransition");
  prompts.HandleNextModal([&](QDialog& chart) { EXPECT_EQ(&chart, firstTransition); });
  Run("mnuTransition");
  prompts.HandleNextModal([](QDialog&) {});
  Run("mnuVersion");
  // Names are recorded in the order of opening, and frmTransition appears twice because it was
  // opened twice.
  EXPECT_EQ(prompts.modalWindows, (std::vector<QString>{"frmSum", "frmPercentage", "frmTransition",
                                                        "frmTransition", "frmVersion"}));
}

TEST_F(MainWindowCommandsTest, TheSettingsDialogChangesTheFlagsInMemory) {
  StartWithCategories();
  prompts.HandleNextModal([](QDialog& dialog) {
    Control<QCheckBox>(dialog, "chkNonMsg").setChecked(true);
    Control<QPushButton>(dialog, "cmdOK").click();
  });
  Run("mnuSetting");
  EXPECT_TRUE(state.preferences.nonMsg);
  // OK changes only the preferences in memory. The file comes later, when the window closes, as
  // the test of 終了 shows.
  EXPECT_FALSE(std::filesystem::exists(SettingsFile()));
}

TEST_F(MainWindowCommandsTest, TheCategoryEditorReloadsTheTableWhenClosed) {
  StartWithCategories();
  // The handler runs while the editor is open and must close it itself, since the main window
  // reloads its categories only after that.
  prompts.HandleNextModal([](QDialog& editor) {
    Control<QLineEdit>(editor, "txtCode").setText("5");
    Control<QLineEdit>(editor, "txtContents").setText(QStringLiteral("賞与"));
    Control<QPushButton>(editor, "cmdAdd").click();
    Control<QPushButton>(editor, "cmdClose").click();
  });
  Run("mnuCodeEdit");
  // The three categories of the start plus the new one, which takes the last place at index 3.
  EXPECT_EQ(Get<QComboBox>("cmbCode").count(), 4);
  EXPECT_EQ(Get<QComboBox>("cmbCode").itemText(3), QStringLiteral("賞与"));
}

}  // namespace
}  // namespace velmora::testing
