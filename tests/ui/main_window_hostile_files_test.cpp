// The main window facing files that are no ledger, settings or category file, a huge line, a
// description too long for its box, and a path the settings' first key cannot hold: it comes
// up, says what it says for any file it cannot open, and loses nothing.
#include <sys/stat.h>

#include <QAction>
#include <string>

#include "main_window_session.h"

namespace velmora::testing {
namespace {

class MainWindowHostileFilesTest : public MainWindowSession {
 protected:
  void Run(const char* item) { Get<QAction>(item).trigger(); }
  void MakeFifo(const std::filesystem::path& file) {
    ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0) << file;
  }
};

TEST_F(MainWindowHostileFilesTest, OpeningAFifoOrADeviceIsAnOpenError) {
  MakeFifo(folder / "pipe.vlm");
  StartWithCategories();
  for (const std::string& path : {(folder / "pipe.vlm").string(), std::string("/dev/zero")}) {
    SCOPED_TRACE(path);
    prompts.messages.clear();
    prompts.AnswerNextFileDialog(QString::fromStdString(path));
    Run("mnuOpen");
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, QStringLiteral("ファイルが存在しないかまたは開けません。"));
    EXPECT_EQ(prompts.messages[0].title, QStringLiteral("オープンエラー"));
    EXPECT_TRUE(Rows().empty());
    EXPECT_EQ(window->strSaveFilePath(), QString());
  }
}

// Settings and categories that are FIFOs read as missing or empty, and closing does not
// replace the settings FIFO.
TEST_F(MainWindowHostileFilesTest, StartsWithFifosAsSettingsAndCategoryFiles) {
  MakeFifo(SettingsFile());
  MakeFifo(folder / "vlmcode.ini");
  Start();
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(Get<QComboBox>("cmbCode").count(), 0);
  // A FIFO is no file to read: the start says so, once.
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text, QStringLiteral("区分コードを読み込めませんでした。"));
  prompts.AnswerNextMessage(MessageAnswer::Yes);
  window->close();
  EXPECT_TRUE(std::filesystem::is_fifo(SettingsFile()));
  EXPECT_TRUE(std::filesystem::is_fifo(folder / "vlmcode.ini"));
}

// Settings, categories and fixed entries over the size no real one reaches: each is said, read
// as missing, and left as it is at the close.
TEST_F(MainWindowHostileFilesTest, SmallFilesOverOneMegabyteAreSaidAndLeftAsTheyAre) {
  const std::filesystem::path codes = folder / "vlmcode.ini";
  const std::filesystem::path fixed = folder / "vlmfixed.ini";
  WriteFile(SettingsFile(), "[Setting]\r\nCheckSave=False\r\n");
  WriteFile(codes, kCategoryFile);
  WriteFile(fixed, "1,101,a,100\r\n");
  for (const std::filesystem::path& file : {SettingsFile(), codes, fixed}) {
    std::filesystem::resize_file(file, 1024 * 1024 + 1);
  }
  Start();
  ASSERT_EQ(prompts.messages.size(), 2u);
  EXPECT_EQ(prompts.messages[0].text,
            QStringLiteral("vlmcode.ini は 1 MB を超えているため読み込みません。"
                           "ファイルはそのまま残します。"));
  EXPECT_EQ(prompts.messages[1].text,
            QStringLiteral("vlm.ini は 1 MB を超えているため読み込みません。"
                           "ファイルはそのまま残します。"));
  for (const RecordedMessage& message : prompts.messages) {
    EXPECT_EQ(message.title, QStringLiteral("読み込みエラー"));
    EXPECT_EQ(message.icon, MessageIcon::Warning);
    EXPECT_EQ(message.buttons, MessageButtons::Ok);
  }
  EXPECT_EQ(Get<QComboBox>("cmbCode").count(), 0);

  prompts.messages.clear();
  Run("mnuFixedEdit");
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text,
            QStringLiteral("vlmfixed.ini は 1 MB を超えているため読み込みません。"
                           "ファイルはそのまま残します。"));

  // The defaults ask before unsaved entries are dropped; there are none.
  window->close();
  for (const std::filesystem::path& file : {SettingsFile(), codes, fixed}) {
    EXPECT_EQ(std::filesystem::file_size(file), 1024u * 1024 + 1) << file;
  }
}

// Lines that are not entries (a file of zeros, of another encoding, written by hand) are said
// on opening, counted, and saved as they are.
TEST_F(MainWindowHostileFilesTest, LinesThatAreNotEntriesAreCountedOnOpening) {
  const struct {
    const char* what;
    std::string ledger;
    QString message;
    std::string saved;  // the last line gains its break
  } cases[] = {
      {"zeros", std::string(1 << 20, '\0'),
       QStringLiteral("1 行は帳簿の形式ではありません。内容はそのまま保存されます。"),
       std::string(1 << 20, '\0') + "\r\n"},
      {"some lines", "2002/10/05,101,a,1\r\nxyz\r\n2002/10/06,101\r\n2002/10/07,101,b,2",
       QStringLiteral("2 行は帳簿の形式ではありません。内容はそのまま保存されます。"),
       "2002/10/05,101,a,1\r\nxyz\r\n2002/10/06,101\r\n2002/10/07,101,b,2\r\n"},
  };
  StartWithCategories();
  for (const auto& c : cases) {
    WriteFile(folder / "odd.vlm", c.ledger);
    prompts.messages.clear();
    prompts.AnswerNextFileDialog(QString::fromStdString((folder / "odd.vlm").string()));
    Run("mnuOpen");
    ASSERT_EQ(prompts.messages.size(), 1u) << c.what;
    EXPECT_EQ(prompts.messages[0].text, c.message) << c.what;
    EXPECT_EQ(prompts.messages[0].title, QStringLiteral("注意")) << c.what;
    EXPECT_EQ(prompts.messages[0].icon, MessageIcon::Information) << c.what;
    EXPECT_EQ(prompts.messages[0].buttons, MessageButtons::Ok) << c.what;
    Run("mnuSave");
    EXPECT_TRUE(ReadFile(folder / "odd.vlm") == c.saved) << c.what;
  }
}

TEST_F(MainWindowHostileFilesTest, AHugeDescriptionIsShownCutAndSavedWhole) {
  std::string description;
  for (int i = 0; i < 5'000'000; ++i) description += "\x88\x9f";  // 亜
  const std::string ledger = "2002/10/01,101," + description + ",500\r\n";
  WriteFile(folder / "huge.vlm", ledger);
  StartWithCategories();
  prompts.AnswerNextFileDialog(QString::fromStdString((folder / "huge.vlm").string()));
  Run("mnuOpen");
  ASSERT_EQ(Rows().size(), 1u);
  EXPECT_EQ(Rows()[0], (Row{"2002/10/01", "101", "食費", QString(300, u'亜') + u'…', "500"}));
  List().viewport()->repaint();

  prompts.AnswerNextFileDialog(QString::fromStdString((folder / "copy.vlm").string()));
  Run("mnuSaveAs");
  EXPECT_TRUE(ReadFile(folder / "copy.vlm") == ledger);
}

// A description one character longer than txtContents holds: the entry is not put into the
// input frame, which would keep only its start for a modify to save, but stays whole on disk
// and can still be deleted.
TEST_F(MainWindowHostileFilesTest, AnEntryTooLongForTheDescriptionBoxIsRefusedAndKeptWhole) {
  const std::string ledger =
      "2002/10/01,101,a,1\r\n2002/10/02,102," + std::string(32'768, 'x') + ",500\r\n";
  WriteFile(folder / "long.vlm", ledger);
  StartWithCategories();
  prompts.AnswerNextFileDialog(QString::fromStdString((folder / "long.vlm").string()));
  Run("mnuOpen");
  ClickRow(1);
  ASSERT_EQ(Get<QPushButton>("cmdAdd").text(), QStringLiteral("修正(&M)"));

  ClickRow(2);
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text,
            QStringLiteral("この項目の内訳は入力欄に入りきらないほど長いため、修正できません。"
                           "削除はできます。内訳は省略されずにそのまま保存されます。"));
  EXPECT_EQ(prompts.messages[0].title, QStringLiteral("内訳が長すぎます"));
  EXPECT_EQ(prompts.messages[0].icon, MessageIcon::Warning);
  EXPECT_EQ(prompts.messages[0].buttons, MessageButtons::Ok);
  EXPECT_EQ(Get<QPushButton>("cmdAdd").text(), QStringLiteral("追加(&A)"));
  EXPECT_EQ(Get<QLineEdit>("txtContents").text(), QString());
  EXPECT_EQ(Get<QLineEdit>("txtPrice").text(), QString());
  EXPECT_EQ(List().SelectedIndex(), 2);
  EXPECT_TRUE(Get<QPushButton>("cmdDelete").isEnabled());

  prompts.AnswerNextFileDialog(QString::fromStdString((folder / "copy.vlm").string()));
  Run("mnuSaveAs");
  EXPECT_TRUE(ReadFile(folder / "copy.vlm") == ledger);
  Get<QPushButton>("cmdDelete").click();
  EXPECT_EQ(Rows(), (std::vector<Row>{{"2002/10/01", "101", "食費", "a", "1"}}));
}

TEST_F(MainWindowHostileFilesTest, ADescriptionAsLongAsTheBoxHoldsIsPutIntoTheFrame) {
  WriteFile(folder / "long.vlm", "2002/10/02,102," + std::string(32'767, 'x') + ",500\r\n");
  StartWithCategories();
  prompts.AnswerNextFileDialog(QString::fromStdString((folder / "long.vlm").string()));
  Run("mnuOpen");
  ClickRow(1);
  EXPECT_TRUE(prompts.messages.empty());
  EXPECT_EQ(Get<QLineEdit>("txtContents").text(), QString(32'767, u'x'));
  EXPECT_EQ(Get<QPushButton>("cmdAdd").text(), QStringLiteral("修正(&M)"));
}

// The path of a ledger in a folder named with a character CP932 has not is used again at the
// next start, and the key older programs read is emptied.
TEST_F(MainWindowHostileFilesTest, ALedgerPathCp932CannotHoldIsOpenedAgainAtTheNextStart) {
  const std::filesystem::path cafe = folder / "caf\u00e9";
  std::filesystem::create_directory(cafe);
  WriteFile(cafe / "200210.vlm", "2002/10/01,101,a,1\r\n");
  WriteFile(SettingsFile(), "[Setting]\r\nAutoOpen=True\r\n");
  StartWithCategories();
  prompts.AnswerNextFileDialog(QString::fromStdString((cafe / "200210.vlm").string()));
  Run("mnuOpen");
  window->close();
  const std::string settings = ReadFile(SettingsFile());
  EXPECT_NE(settings.find("[Path]\r\nLastSaveFile=\r\nLastSaveFileUtf8=" + folder.path().string() +
                          "/caf%C3%A9/200210.vlm\r\n"),
            std::string::npos)
      << settings;

  Start();
  EXPECT_EQ(window->strSaveFilePath(), QString::fromStdString((cafe / "200210.vlm").string()));
  ASSERT_EQ(Rows().size(), 1u);
  EXPECT_TRUE(prompts.messages.empty());
}

}  // namespace
}  // namespace velmora::testing
