/*
 * Starts the main window with a ledger path, as a command line would hand it over, and checks
 * which ledger ends up open. The tests write their files into the test folder first, because the
 * start reads categories, settings and ledgers from there, and then look at the recorded messages,
 * the rows, the save path and the saved flag. The named file is set against the automatic load, a
 * missing file, a name that is no UTF-8 and a recovery.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "main_window_session.h"
#include "ui/toolkit/qt_text.h"

namespace velmora::testing {
namespace {

// A ledger named on the command line on 5 October 2002, with settings that would load another
// ledger automatically, both of them dated in September.
class MainWindowStartupFileTest : public MainWindowSession {
 protected:
  std::filesystem::path LastLedger() const { return folder / "200208.vlm"; }
  std::filesystem::path NamedLedger() const { return folder / "200209.vlm"; }

  // LastSaveFile points at the August ledger, so with AutoOpen=True a start that ignored the named
  // file would show the row "last".
  void WriteSettings(bool autoOpen) {
    WriteFile(SettingsFile(), std::string("[Setting]\r\nAutoOpen=") +
                                  (autoOpen ? "True" : "False") +
                                  "\r\n[Path]\r\nLastSaveFile=" + LastLedger().string() + "\r\n");
  }
};

struct StartupFileCase {
  const char* what;
  std::optional<bool> autoOpen;  // nothing: no settings file
};

TEST_F(MainWindowStartupFileTest, TheNamedFileIsOpenedInPlaceOfTheAutomaticLoad) {
  const StartupFileCase cases[] = {
      {"automatic load on", true}, {"automatic load off", false}, {"no settings", std::nullopt}};
  for (const StartupFileCase& c : cases) {
    WriteFile(folder / "vlmcode.ini", kCategoryFile);
    WriteFile(LastLedger(), "2002/08/01,001,last,9\r\n");
    WriteFile(NamedLedger(), "2002/09/30,101,named,300\r\n2002/09/01,001,pay,5000\r\n");
    // Removing a file that does not exist is no error, so this also serves the first case. Without
    // it "no settings" would run with the settings of the case before.
    std::filesystem::remove(SettingsFile());
    if (c.autoOpen) WriteSettings(*c.autoOpen);
    prompts.messages.clear();
    Start(QString::fromStdString(NamedLedger().string()));
    // No month question, though September is not October.
    EXPECT_TRUE(prompts.messages.empty()) << c.what;
    // The rows keep the file's order, 09/30 before 09/01, and the amount 5000 is shown as 5,000.
    EXPECT_EQ(Rows(), (std::vector<Row>{{"2002/09/30", "101", "食費", "named", "300"},
                                        {"2002/09/01", "001", "給料", "pay", "5,000"}}))
        << c.what;
    EXPECT_EQ(window->strSaveFilePath(), QString::fromStdString(NamedLedger().string())) << c.what;
    EXPECT_TRUE(window->flgSaved()) << c.what;
  }
}

TEST_F(MainWindowStartupFileTest, AMissingNamedFileIsAnOpenErrorAndNothingElseIsLoaded) {
  WriteFile(LastLedger(), "2002/10/01,001,last,9\r\n");
  // The automatic load is on and its ledger exists, so the empty rows below prove that the window
  // does not fall back on it.
  WriteSettings(true);
  WriteFile(folder / "vlmcode.ini", kCategoryFile);
  Start(QString::fromStdString((folder / "gone.vlm").string()));
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text, QStringLiteral("ファイルが存在しないかまたは開けません。"));
  EXPECT_EQ(prompts.messages[0].title, QStringLiteral("オープンエラー"));
  EXPECT_EQ(prompts.messages[0].icon, MessageIcon::Warning);
  EXPECT_TRUE(Rows().empty());
  EXPECT_EQ(window->strSaveFilePath(), QString());
  EXPECT_TRUE(window->flgSaved());
}

TEST_F(MainWindowStartupFileTest, ANamedFileWhoseNameIsNoUtf8Opens) {
  WriteFile(folder / "vlmcode.ini", kCategoryFile);
  // The bytes FF and FE occur in no UTF-8 text, so QString::fromStdString would replace them and
  // lose the name. PathToQString and ToPath have to carry them there and back unchanged.
  const std::filesystem::path file = folder / "bad\xFF\xFE.vlm";
  WriteFile(file, "2002/09/30,101,named,300\r\n");
  Start(PathToQString(file));
  EXPECT_TRUE(prompts.messages.empty());
  EXPECT_EQ(Rows(), (std::vector<Row>{{"2002/09/30", "101", "食費", "named", "300"}}));
  EXPECT_EQ(ToPath(window->strSaveFilePath()).native(), file.native());
}

// Changes a crash left unsaved are offered first; when the user takes them, the recovered
// ledger stays open and the named file is not opened over it.
TEST_F(MainWindowStartupFileTest, ATakenRecoveryKeepsTheRecoveredLedgerOpenInsteadOfTheNamedFile) {
  struct Case {
    MessageAnswer answer;
    QStringList descriptions;
    QString status;
  };
  // After No the named file opens with its two rows. After Yes the one recovered row stays, and
  // the status names the file that was not opened.
  const Case cases[] = {
      {MessageAnswer::No, {"named", "pay"}, QString()},
      {MessageAnswer::Yes,
       {"typed"},
       QStringLiteral("復元した帳簿を表示しています。200209.vlm は開いていません。")},
  };
  for (const auto& [answer, descriptions, status] : cases) {
    WriteFile(folder / "vlmcode.ini", kCategoryFile);
    WriteFile(NamedLedger(), "2002/09/30,101,named,300\r\n2002/09/01,001,pay,5000\r\n");
    std::filesystem::remove(SettingsFile());
    Start();
    // This entry is not saved, which gives the second start something to recover.
    Add("2002/10/02", 1, "typed", "1");
    prompts.messages.clear();
    // Queued before the start, because the question comes up while StartAgain runs.
    prompts.AnswerNextMessage(answer);
    StartAgain(QString::fromStdString(NamedLedger().string()));
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text,
              QStringLiteral("前回、保存されていない変更があります。復元しますか？"));
    EXPECT_EQ(Descriptions(), descriptions);
    // Recovered changes still count as unsaved, while the ledger opened after No matches its file.
    EXPECT_EQ(window->flgSaved(), answer == MessageAnswer::No);
    EXPECT_EQ(PanelText(Get<StatusPanels>("stbStatus"), 1), status);
    EXPECT_TRUE(prompts.ScriptUsedUp());
  }
}

}  // namespace
}  // namespace velmora::testing
