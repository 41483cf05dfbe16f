/*
 * Checks that changes not yet saved survive a crash. The window records them in a journal in the
 * program folder, and StartAgain stands for the crash: it drops the window but leaves the journal
 * for the next start to offer. Answers to the prompts are queued before the start that asks them,
 * and messages pile up until a test clears them. Some tests take away the journal's name or its
 * disk space and watch panel4, which marks changes that could not be recovered.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "changed_ledger_session.h"
#include "support/full_disk.h"

namespace velmora::testing {
namespace {

class MainWindowRecoveryTest : public ChangedLedgerSession {
 protected:
  // isVisibleTo asks for the label's own state within the window, so the answer holds even while
  // the window is not on screen.
  bool Unprotected() { return Get<QLabel>("panel4").isVisibleTo(window.get()); }
  QStringList Texts() {
    QStringList texts;
    for (const RecordedMessage& message : prompts.messages) texts.push_back(message.text);
    return texts;
  }
};

// The new month, its fixed entries and what was typed after them all come back; the user is
// asked about them before the new month's question.
TEST_F(MainWindowRecoveryTest, TheChangesOfTheStartUpAreRecoveredToo) {
  WriteFile(Ledger(), "2002/09/30,101,september,1\r\n");
  WriteFile(SettingsFile(),
            "[Setting]\r\nAutoOpen=True\r\n[Path]\r\nLastSaveFile=" + Ledger().string() + "\r\n");
  // 末日 is the last day of the month, so 家賃 falls on 31 October.
  WriteFile(folder / "vlmfixed.ini", Cp932(u"25,001,給料,285000\r\n末日,102,家賃,80000\r\n"));
  prompts.AnswerNextMessage(MessageAnswer::Ok);   // a new month
  prompts.AnswerNextMessage(MessageAnswer::Yes);  // with its fixed entries
  StartWithCategories();
  Add("2002/10/05", 1, "typed", "5");
  EXPECT_EQ(Descriptions(), QStringList({"typed", "給料", "家賃"}));
  prompts.messages.clear();
  prompts.AnswerNextMessage(MessageAnswer::Yes);
  StartAgain();
  EXPECT_EQ(Texts(), QStringList({kRecoverQuestion}));
  EXPECT_EQ(Rows(), (std::vector<Row>{{"2002/10/05", "101", "食費", "typed", "5"},
                                      {"2002/10/25", "001", "給料", "給料", "285,000"},
                                      {"2002/10/31", "102", "交通費", "家賃", "80,000"}}));
  // The new month has not been saved yet, and recovery must not give it the path of September's
  // file.
  EXPECT_EQ(window->strSaveFilePath(), QString());
  EXPECT_FALSE(window->flgSaved());
}

// What no longer applies to the file as another program left it is listed and left out.
TEST_F(MainWindowRecoveryTest, ChangesThatNoLongerApplyAreListed) {
  StartChanged();
  ClickRow(1);
  // With row 1 selected this changes a into A. The file is then rewritten without a, so that
  // change finds no target, while the recorded addition of b still applies.
  Add("2002/10/04", 2, "A", "7");
  WriteFile(Ledger(), "2002/09/30,101,z,0\r\n2002/10/03,101,c,3\r\n");
  prompts.AnswerNextMessage(MessageAnswer::Yes);
  StartAgain();
  EXPECT_EQ(Texts(),
            QStringList({kRecoverQuestion,
                         QStringLiteral("ファイルが変更されていたため、次の変更は対象の項目"
                                        "が見つからず、反映していません。\r\n修正: "
                                        "2002/10/01,101,a,1")}));
  EXPECT_EQ(Descriptions(), QStringList({"z", "b", "c"}));
  EXPECT_FALSE(window->flgSaved());
}

TEST_F(MainWindowRecoveryTest, AJournalWriteThatFailsIsToldOnceAndMarkedUntilTheSave) {
  StartChanged();
  EXPECT_FALSE(Unprotected());
  {
    // The limit holds only within this block. Two additions go unrecorded, yet one message is
    // expected.
    const FileSizeLimit fullDisk;
    Add("2002/10/04", 1, "d", "4");
    Add("2002/10/05", 1, "e", "5");
  }
  EXPECT_EQ(Texts(), QStringList({QStringLiteral(
                         "変更を記録できません（空き容量が不足しています）。このままでは異常終了"
                         "したときに復元できません。早めに保存してください。")}));
  EXPECT_TRUE(Unprotected());
  Add("2002/10/06", 1, "f", "6");
  EXPECT_TRUE(Unprotected()) << "the journal misses d and e";
  Run("mnuSave");
  EXPECT_FALSE(Unprotected());
  EXPECT_EQ(prompts.messages.size(), 1u);
}

// Each running copy keeps its own journal; the start-up offers each that none holds.
TEST_F(MainWindowRecoveryTest, EveryCopyKeepsItsOwnJournalAndEachIsOfferedAfterACrash) {
  StartChanged();
  {
    // Declared before the window that uses it, so that it outlives it. This copy finds vlm.journal
    // held by the first and takes vlm-2.journal.
    ProgramState secondState;
    frmMain second(context, secondState, QIcon());
    EXPECT_TRUE(prompts.messages.empty()) << "the first copy's changes are not lost ones";
    Control<QLineEdit>(second, "txtDate").setText(QStringLiteral("2002/10/09"));
    Control<QComboBox>(second, "cmbCode").setCurrentIndex(1);
    Control<QLineEdit>(second, "txtContents").setText(QStringLiteral("second"));
    Control<QLineEdit>(second, "txtPrice").setText(QStringLiteral("9"));
    Control<QPushButton>(second, "cmdAdd").click();
    EXPECT_TRUE(std::filesystem::file_size(folder / "vlm-2.journal") > 0);
  }
  prompts.AnswerNextMessage(MessageAnswer::Yes);
  StartAgain();
  EXPECT_EQ(Texts(), QStringList({kRecoverQuestion}));
  EXPECT_EQ(Descriptions(), QStringList({"a", "b", "c"}));
  prompts.messages.clear();
  // The start before took only the first journal, leaving the other for this one. No drops b, so
  // the rows are a and c from the file and the second copy's entry.
  prompts.AnswerNextMessage(MessageAnswer::No);
  prompts.AnswerNextMessage(MessageAnswer::Yes);
  StartAgain();
  EXPECT_EQ(Texts(), QStringList({kRecoverQuestion, kRecoverQuestion}));
  EXPECT_EQ(Descriptions(), QStringList({"a", "c", "second"}));
  EXPECT_FALSE(std::filesystem::exists(folder / "vlm-2.journal"))
      << "its changes are in vlm.journal";
}

TEST_F(MainWindowRecoveryTest, AJournalNameHoldingNoRegularFileIsRefusedAtOnceAndSaid) {
  WriteFile(folder / "vlmcode.ini", kCategoryFile);
  // Opening a pipe whose other end nobody holds can block, so the start-up has to refuse the name
  // without waiting on it.
  ASSERT_EQ(::mkfifo((folder / "vlm.journal").c_str(), 0600), 0);
  StartAgain();
  EXPECT_EQ(Texts(), QStringList({QStringLiteral(
                         "vlm.journal は通常のファイルではないため、変更の記録に使いません。")}));
  Add("2002/10/02", 1, "b", "2");
  EXPECT_FALSE(Unprotected());
  EXPECT_GT(std::filesystem::file_size(folder / "vlm-2.journal"), 0u);
}

TEST_F(MainWindowRecoveryTest, ACopyThatCanKeepNoJournalSaysSo) {
  WriteFile(folder / "vlmcode.ini", kCategoryFile);
  std::filesystem::create_directory(folder / "vlm.journal");
  // With vlm.journal this takes 16 names; were a further one tried, the copy would find a free
  // journal and give no warning.
  for (int copy = 2; copy <= 16; ++copy) {
    std::filesystem::create_directory(folder / ("vlm-" + std::to_string(copy) + ".journal"));
  }
  StartAgain();
  EXPECT_EQ(Texts(),
            QStringList({QStringLiteral(
                "変更を記録できません（記録用のファイルが通常のファイルではありません）。"
                "このままでは異常終了したときに復元できません。早めに保存してください。")}));
  EXPECT_TRUE(Unprotected());
}

TEST_F(MainWindowRecoveryTest, AJournalOfNoWholeRecordIsKeptAsideAndSaid) {
  WriteFile(folder / "vlmcode.ini", kCategoryFile);
  // An older damaged journal already has the name; the newer bytes are expected to replace it
  // unchanged.
  WriteFile(folder / "vlm.journal.damaged", "older");
  WriteFile(folder / "vlm.journal", std::string(40, '\xee'));
  StartAgain();
  EXPECT_EQ(Texts(), QStringList({QStringLiteral("前回の変更の記録が壊れていて読めませんでした。"
                                                 "vlm.journal.damaged として残してあります。")}));
  EXPECT_EQ(ReadFile(folder / "vlm.journal.damaged"), std::string(40, '\xee'));
  Add("2002/10/02", 1, "b", "2");
  EXPECT_GT(std::filesystem::file_size(folder / "vlm.journal"), 0u);
  EXPECT_FALSE(Unprotected());
}

}  // namespace
}  // namespace velmora::testing
