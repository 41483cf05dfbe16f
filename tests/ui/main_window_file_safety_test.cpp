/*
 * Checks that saving, crashing and restarting do not silently lose ledger entries. The tests share
 * a starting state: a ledger on disk with entries a and c, and a window that also holds an unsaved
 * b. From there they change the file, its permissions or the settings behind the window's back,
 * queue an answer, and save or start again. The result is compared in three places that must
 * agree: the ledger and its .bak file on disk, the list in the window with its saved flag, and the
 * messages shown. Unsaved changes outlive a restart through a journal, which a save, a refusal to
 * recover or a deliberate close empties.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QPushButton>

#include "changed_ledger_session.h"
#include "support/unprivileged.h"

namespace velmora::testing {
namespace {

// The question as worded with backups on. Its last sentence depends on that preference, which
// TheQuestionSaysWhereTheOtherVersionIsKept checks both ways.
const QString kChanged = QStringLiteral(
    "ファイルが他のプログラムで変更されています。\r\n読み込み直すと、そのファイルにこの変更を重ねま"
    "す。\r\n上書きすると、他のプログラムの内容は led.vlm.bak に残ります。");
class MainWindowFileSafetyTest : public ChangedLedgerSession {
 protected:
  void ExpectMessage(size_t at, const QString& text, const QString& title, MessageIcon icon,
                     MessageButtons buttons) {
    // A failed ASSERT returns from this helper only, not from the test that called it. It keeps
    // the lines below from indexing past the end; callers that need the exact number of messages
    // check it themselves first.
    ASSERT_GT(prompts.messages.size(), at);
    EXPECT_EQ(prompts.messages[at].text, text);
    EXPECT_EQ(prompts.messages[at].title, title);
    EXPECT_EQ(prompts.messages[at].icon, icon);
    EXPECT_EQ(prompts.messages[at].buttons, buttons);
  }
};

const std::string kSaved = "2002/10/01,101,a,1\r\n2002/10/02,101,b,2\r\n2002/10/03,101,c,3\r\n";
// The ledger as another program would leave it: a and c as they were on disk, plus x. It lacks b,
// which exists only in the window.
const std::string kOtherProgram =
    "2002/10/01,101,a,1\r\n2002/10/03,101,c,3\r\n2002/10/09,101,x,9\r\n";

TEST_F(MainWindowFileSafetyTest, SaveAsksBeforeWritingOverAnotherProgramsChange) {
  struct Case {
    int answer;
    std::string onDisk;
    QStringList descriptions;
    bool saved;
    QString status;
  };
  // The answer is the index of the button. 0 merges in the window only: the list becomes a, b, c,
  // x, while the disk keeps the other version until the next save. 1 writes the window's list, so
  // x is gone from the ledger. 2 leaves both sides as they were.
  const Case cases[] = {
      {0,
       kOtherProgram,
       {"a", "b", "c", "x"},
       false,
       QStringLiteral("読み込み直して変更を重ねました。確かめて保存してください。")},
      {1, kSaved, {"a", "b", "c"}, true, QStringLiteral("保存しました")},
      {2, kOtherProgram, {"a", "b", "c"}, false, QString()},
  };
  for (const Case& c : cases) {
    StartChanged();
    WriteFile(Ledger(), kOtherProgram);
    // prompts outlives the restart in each round, so the requests of the round before have to go
    // for the count of one to hold.
    prompts.choices.clear();
    prompts.AnswerNextChoice(c.answer);
    Run("mnuSave");
    EXPECT_TRUE(prompts.messages.empty());
    ASSERT_EQ(prompts.choices.size(), 1u);
    const ChoiceRequest& asked = prompts.choices[0];
    EXPECT_EQ(asked.text, kChanged);
    EXPECT_EQ(asked.title, QStringLiteral("確認"));
    EXPECT_EQ(asked.icon, MessageIcon::Warning);
    EXPECT_EQ(asked.buttons, (std::vector<QString>{QStringLiteral("読み込み直して変更を重ねる(&R)"),
                                                   QStringLiteral("上書き(&O)"),
                                                   QStringLiteral("キャンセル(&C)")}));
    EXPECT_EQ(asked.defaultButton, 0);
    // Escape has to mean cancel, the one answer that changes neither the file nor the list.
    EXPECT_EQ(asked.escapeButton, 2);
    EXPECT_EQ(ReadFile(Ledger()), c.onDisk) << c.answer;
    EXPECT_EQ(Descriptions(), c.descriptions) << c.answer;
    EXPECT_EQ(window->flgSaved(), c.saved) << c.answer;
    EXPECT_EQ(StatusText(), c.status) << c.answer;
  }
}

TEST_F(MainWindowFileSafetyTest, MergingPutsOnlyWhatStillAppliesOntoTheOtherVersion) {
  StartChanged();
  // With a row selected, Add modifies that entry instead of adding one. Moving a to the 4th sorts
  // it behind c, so the list is b, c, A and row 1 is now b. Adding and deleting b cancel out,
  // which leaves one change to merge: the modification of a. The other version has no a, so that
  // change is reported with the entry's old values, and the list ends as c, x.
  ClickRow(1);
  Add("2002/10/04", 2, "A", "7");  // a modified
  ClickRow(1);
  Get<QPushButton>("cmdDelete").click();  // b deleted
  WriteFile(Ledger(), "2002/10/03,101,c,3\r\n2002/10/09,101,x,9\r\n");
  prompts.messages.clear();
  prompts.AnswerNextChoice(0);
  Run("mnuSave");
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text,
            QStringLiteral("ファイルが変更されていたため、次の変更は対象の項目が見つからず、反映"
                           "していません。\r\n修正: 2002/10/01,101,a,1"));
  EXPECT_EQ(Descriptions(), QStringList({"c", "x"}));
  EXPECT_FALSE(window->flgSaved());
  // No choice is queued here, since the merge already took in the version on disk. The merged list
  // equals that version, so the ledger and its backup end with the same contents.
  Run("mnuSave");
  EXPECT_EQ(ReadFile(Ledger()), "2002/10/03,101,c,3\r\n2002/10/09,101,x,9\r\n");
  EXPECT_EQ(ReadFile(folder / "led.vlm.bak"), "2002/10/03,101,c,3\r\n2002/10/09,101,x,9\r\n");
}

TEST_F(MainWindowFileSafetyTest, TheQuestionSaysWhereTheOtherVersionIsKept) {
  const std::pair<bool, QString> cases[] = {
      {true, QStringLiteral("上書きすると、他のプログラムの内容は led.vlm.bak に残ります。")},
      {false, QStringLiteral("上書きすると、他のプログラムの内容は失われます。")},
  };
  for (const auto& [backup, said] : cases) {
    StartChanged();
    // Set after the start, on the state the running window uses. Answer 2 cancels the save, so
    // only the wording is at stake.
    state.preferences.backup = backup;
    WriteFile(Ledger(), kOtherProgram);
    prompts.choices.clear();
    prompts.AnswerNextChoice(2);
    Run("mnuSave");
    ASSERT_EQ(prompts.choices.size(), 1u);
    EXPECT_TRUE(prompts.choices[0].text.endsWith(QStringLiteral("\r\n") + said))
        << prompts.choices[0].text.toStdString();
  }
}

TEST_F(MainWindowFileSafetyTest, SaveOfAnUnchangedFileAsksNothingAndKeepsABackup) {
  StartChanged();
  Run("mnuSave");
  EXPECT_TRUE(prompts.messages.empty());
  EXPECT_EQ(ReadFile(Ledger()), kSaved);
  // The backup holds the ledger as it was before this save, without b.
  EXPECT_EQ(ReadFile(folder / "led.vlm.bak"), "2002/10/01,101,a,1\r\n2002/10/03,101,c,3\r\n");
}

TEST_F(MainWindowFileSafetyTest, TheSettingsDialogSwitchesTheBackupOff) {
  StartChanged();
  prompts.HandleNextModal([](QDialog& dialog) {
    EXPECT_TRUE(Control<QCheckBox>(dialog, "chkBackup").isChecked());
    Control<QCheckBox>(dialog, "chkBackup").setChecked(false);
    Control<QPushButton>(dialog, "cmdOK").click();
  });
  Run("mnuSetting");
  // The new setting has to apply to the very next save, without a restart. The settings file is
  // looked at after the window has closed.
  Run("mnuSave");
  EXPECT_EQ(ReadFile(Ledger()), kSaved);
  EXPECT_FALSE(std::filesystem::exists(folder / "led.vlm.bak"));
  window->close();
  EXPECT_NE(ReadFile(SettingsFile()).find("Backup=False\r\n"), std::string::npos);
}

TEST_F(MainWindowFileSafetyTest, ABackupThatCannotBeMadeSaysSoAndSavesNothing) {
  StartChanged();
  // A directory that isn't empty occupies the backup's name, so no file can be put in its place.
  // The save must then stop before it touches the ledger.
  std::filesystem::create_directories(folder / "led.vlm.bak" / "inside");
  Run("mnuSave");
  ASSERT_EQ(prompts.messages.size(), 1u);
  ExpectMessage(0, QStringLiteral("バックアップを作成できませんでした。"),
                QStringLiteral("保存エラー"), MessageIcon::Warning, MessageButtons::Ok);
  EXPECT_EQ(ReadFile(Ledger()), "2002/10/01,101,a,1\r\n2002/10/03,101,c,3\r\n");
  EXPECT_FALSE(window->flgSaved());
  EXPECT_EQ(StatusText(), QString());
}

const QString kWriteInPlace = QStringLiteral(
    "このフォルダには一時ファイルを作れないため、ファイルに直接書き込みます。"
    "保存中にパソコンが止まると帳簿が壊れることがあります。続けますか？");

// In a folder the user may not write to, the ledger can only be written in place: the first
// save asks, and says afterwards how it saved; the next save of the file does not ask again.
// The saves run as a user whom the folder's permissions stop.
TEST_F(MainWindowFileSafetyTest, AWriteInPlaceIsAskedForOnceAndSaidInTheStatusBar) {
  const std::filesystem::path shared = folder / "shared";
  // No leaves the ledger with a and c. Yes saves twice: the first save adds b, the second follows
  // the deletion of c, so a and b remain.
  const std::pair<MessageAnswer, std::string> cases[] = {
      {MessageAnswer::No, "2002/10/01,101,a,1\r\n2002/10/03,101,c,3\r\n"},
      {MessageAnswer::Yes, "2002/10/01,101,a,1\r\n2002/10/02,101,b,2\r\n"}};
  for (const auto& [answer, written] : cases) {
    std::filesystem::create_directory(shared);
    WriteFile(shared / "led.vlm", "2002/10/01,101,a,1\r\n2002/10/03,101,c,3\r\n");
    // No backup: it could not be made beside the ledger either.
    WriteFile(SettingsFile(),
              "[Setting]\r\nAutoOpen=True\r\nBackup=False\r\n[Path]\r\n"
              "LastSaveFile=" +
                  (shared / "led.vlm").string() + "\r\n");
    // The file may be written by everyone, but nothing can be created in its folder. That rules
    // out a temporary file beside the ledger and leaves writing in place as the only way.
    ASSERT_EQ(::chmod((shared / "led.vlm").c_str(), 0666), 0);
    ASSERT_EQ(::chmod(shared.c_str(), 0555), 0);
    StartWithCategories();
    Add("2002/10/02", 1, "b", "2");
    prompts.messages.clear();
    const bool yes = answer == MessageAnswer::Yes;
    EXPECT_TRUE(RunUnprivileged([&] {
      prompts.AnswerNextMessage(answer);
      Run("mnuSave");
      // The checks are gathered into one result, which the EXPECT_TRUE around the call reports.
      const bool asked = prompts.messages.size() == 1 &&
                         prompts.messages[0].text == kWriteInPlace &&
                         prompts.messages[0].title == QStringLiteral("確認") &&
                         prompts.messages[0].icon == MessageIcon::Warning &&
                         prompts.messages[0].buttons == MessageButtons::YesNo;
      const QString said = yes ? QStringLiteral("ファイルに直接書き込んで保存しました") : QString();
      if (!asked || StatusText() != said || window->flgSaved() != yes) return false;
      if (!yes) return true;
      // The entry of the 3rd removed, and saved without a second question.
      ClickRow(3);
      Get<QPushButton>("cmdDelete").click();
      Run("mnuSave");
      return prompts.messages.size() == 1 && StatusText() == QStringLiteral("保存しました");
    })) << yes;
    EXPECT_EQ(ReadFile(shared / "led.vlm"), written) << yes;
    // Entries can be removed only from a folder that is writable, and the next round creates the
    // folder anew.
    ASSERT_EQ(::chmod(shared.c_str(), 0755), 0);
    std::filesystem::remove_all(shared);
  }
}

TEST_F(MainWindowFileSafetyTest, ALedgerMadeReadOnlyIsRefusedAndKeptAsItWas) {
  StartChanged();
  // Only the file is read-only, not its folder, so replacing it through a temporary file could
  // still succeed. The save has to respect the file's own mode.
  ASSERT_EQ(::chmod(Ledger().c_str(), 0444), 0);
  Run("mnuSave");
  ASSERT_EQ(prompts.messages.size(), 1u);
  ExpectMessage(0, QStringLiteral("読み取り専用のファイルです。名前を付けて保存してください。"),
                QStringLiteral("保存エラー"), MessageIcon::Warning, MessageButtons::Ok);
  EXPECT_EQ(ReadFile(Ledger()), "2002/10/01,101,a,1\r\n2002/10/03,101,c,3\r\n");
  EXPECT_FALSE(window->flgSaved());
  EXPECT_EQ(StatusText(), QString());
  ASSERT_EQ(::chmod(Ledger().c_str(), 0644), 0);
}

TEST_F(MainWindowFileSafetyTest, AfterACrashNoDiscardsTheUnsavedChanges) {
  StartChanged();
  ClickRow(1);
  Add("2002/10/04", 2, "A", "7");
  prompts.AnswerNextMessage(MessageAnswer::No);
  // Starting again without a save or a close stands for the crash.
  StartAgain();
  ASSERT_EQ(prompts.messages.size(), 1u);
  ExpectMessage(0, kRecoverQuestion, QStringLiteral("確認"), MessageIcon::Question,
                MessageButtons::YesNo);
  EXPECT_EQ(Rows(), (std::vector<Row>{{"2002/10/01", "101", "食費", "a", "1"},
                                      {"2002/10/03", "101", "食費", "c", "3"}}));
  EXPECT_TRUE(window->flgSaved());
  prompts.messages.clear();
  // Answering No also drops the journal, so the question doesn't come back at the following start.
  StartAgain();
  EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(MainWindowFileSafetyTest, YesReplaysTheChangesOntoTheirFile) {
  StartChanged();
  ClickRow(1);
  Add("2002/10/04", 2, "A", "7");
  // The next start would load another ledger: the changes still belong to theirs.
  WriteFile(folder / "other.vlm", "2002/10/07,101,o,1\r\n");
  WriteFile(SettingsFile(), "[Setting]\r\nAutoOpen=True\r\n[Path]\r\nLastSaveFile=" +
                                (folder / "other.vlm").string() + "\r\n");
  prompts.messages.clear();
  prompts.AnswerNextMessage(MessageAnswer::Yes);
  StartAgain();
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text, kRecoverQuestion);
  // The replay starts from the ledger on disk, a and c, then adds b and turns a into A on the 4th.
  // Sorted by date that gives b, c, A; nothing of other.vlm appears.
  EXPECT_EQ(Rows(), (std::vector<Row>{{"2002/10/02", "101", "食費", "b", "2"},
                                      {"2002/10/03", "101", "食費", "c", "3"},
                                      {"2002/10/04", "102", "交通費", "A", "7"}}));
  EXPECT_EQ(window->strSaveFilePath(), QString::fromStdString(Ledger().string()));
  EXPECT_FALSE(window->flgSaved());
  // The modification was made with a row selected, but after the recovery the button is back to
  // adding, so the next entry cannot overwrite one by accident.
  EXPECT_EQ(Get<QPushButton>("cmdAdd").text(), QStringLiteral("追加(&A)"));
  // The recovered changes are still journalled until they are saved.
  prompts.AnswerNextMessage(MessageAnswer::Yes);
  StartAgain();
  EXPECT_EQ(Rows().size(), 3u);
  Run("mnuSave");
  EXPECT_EQ(ReadFile(Ledger()),
            "2002/10/02,101,b,2\r\n2002/10/03,101,c,3\r\n2002/10/04,102,A,7\r\n");
  prompts.messages.clear();
  StartAgain();
  EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(MainWindowFileSafetyTest, TheChangesOfAVanishedLedgerComeBackForItsName) {
  StartChanged();
  std::filesystem::remove(Ledger());
  prompts.AnswerNextMessage(MessageAnswer::Yes);
  StartAgain();
  // The question comes first; the recovered ledger is open, so the automatic load, which
  // would miss the file, is left out.
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text, kRecoverQuestion);
  // The journal holds changes, not the whole ledger. With the file gone, a and c cannot be
  // restored, and only the added b returns; the save then creates the file again under its old
  // name.
  EXPECT_EQ(Rows(), (std::vector<Row>{{"2002/10/02", "101", "食費", "b", "2"}}));
  EXPECT_EQ(window->strSaveFilePath(), QString::fromStdString(Ledger().string()));
  EXPECT_FALSE(window->flgSaved());
  Run("mnuSave");
  EXPECT_EQ(ReadFile(Ledger()), "2002/10/02,101,b,2\r\n");
}

TEST_F(MainWindowFileSafetyTest, ASecondRunningCopyLeavesTheFirstOnesChangesAlone) {
  StartChanged();
  {
    // The second window has a state of its own but shares the context, while the first is still
    // running. It must neither offer the first one's changes for recovery nor remove them when it
    // is destroyed at the end of the block. The restart below proves the latter: b is still there.
    ProgramState secondState;
    frmMain second(context, secondState, QIcon());
    EXPECT_TRUE(prompts.messages.empty()) << "the changes are the first copy's, not lost ones";
    EXPECT_TRUE(second.flgSaved());
  }
  prompts.AnswerNextMessage(MessageAnswer::Yes);
  StartAgain();
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text, kRecoverQuestion);
  EXPECT_EQ(Descriptions(), QStringList({"a", "b", "c"}));
}

TEST_F(MainWindowFileSafetyTest, ClosingWithoutSavingLeavesNothingToRecover) {
  StartChanged();
  // With this preference on, closing asks about unsaved changes. No is a decision to drop them,
  // unlike a crash, so the next start shows the two entries on disk and asks nothing.
  state.preferences.checkSave = true;
  prompts.AnswerNextMessage(MessageAnswer::No);
  window->close();
  ASSERT_FALSE(window->isVisible());
  prompts.messages.clear();
  StartAgain();
  EXPECT_TRUE(prompts.messages.empty());
  EXPECT_EQ(Rows().size(), 2u);
}

}  // namespace
}  // namespace velmora::testing
