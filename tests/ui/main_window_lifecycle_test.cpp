/*
 * Follows the main window from its first start to its close: the question for categories, the
 * automatic load of the last ledger, the placement read from and written to the settings, and the
 * questions asked over unsaved entries. A test first puts its files in the folder and queues its
 * answers in prompts, because some dialogs come up while Start is still running. Afterwards it
 * compares what prompts recorded with the window, state.preferences and the files on disk. Table
 * tests start the window again for each case in the same folder, so their loops first rewrite or
 * clear what the case before left.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include "main_window_session.h"
#include "support/profile_values.h"
#include "support/twips_pixels.h"

namespace velmora::testing {
namespace {

class MainWindowLifecycleTest : public MainWindowSession {
 protected:
  std::filesystem::path Ledger() const { return folder / "200210.vlm"; }
  void WriteSettings(const std::string& text) { WriteFile(SettingsFile(), text); }
  // CheckSave, NonMsg and SaveWindowSize are left out on purpose: a window started from these
  // settings takes their defaults, which the test of the settings written at close relies on.
  void WriteAutoOpenSettings(const std::filesystem::path& ledger) {
    WriteSettings("[Setting]\r\nAutoOpen=True\r\n[Path]\r\nLastSaveFile=" + ledger.string() +
                  "\r\n");
  }
  // The fallback "(none)" tells a key that is missing from one that is there with an empty value.
  std::u16string Setting(std::u16string_view section, std::u16string_view key) {
    return ReadIni(section, key, u"(none)", SettingsFile());
  }
  // Searches the application's top-level widgets by object name, because it is called from a modal
  // handler, while Start has not yet returned.
  bool MainWindowShown() const {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (widget->objectName() == QStringLiteral("frmMain") && widget->isVisible()) return true;
    }
    return false;
  }
};

// The category editor runs inside Start, so both its handler and the choice that leads to it are
// queued beforehand. Choice 1 is the button for registering one's own categories. The code typed
// as "1" comes back as "001" in the entry's row, which shows that the new category is usable at
// once, without another start.
TEST_F(MainWindowLifecycleTest, FirstStartAsksForCategoriesBeforeTheWindowAndOpensTheEditor) {
  prompts.HandleNextModal([this](QDialog& editor) {
    EXPECT_FALSE(MainWindowShown());
    Control<QLineEdit>(editor, "txtCode").setText("1");
    Control<QLineEdit>(editor, "txtContents").setText(QStringLiteral("給料"));
    Control<QPushButton>(editor, "cmdAdd").click();
    Control<QPushButton>(editor, "cmdClose").click();
  });
  prompts.AnswerNextChoice(1);
  Start();
  EXPECT_TRUE(prompts.messages.empty());
  ASSERT_EQ(prompts.choices.size(), 1u);
  EXPECT_EQ(prompts.choices[0].text,
            QStringLiteral("先に区分コードを登録してください\r\n"
                           "区分は、収入か支出かと 2 けたのコード、名前で登録します"
                           "（例: 支出の 01 食費）。"));
  EXPECT_EQ(prompts.choices[0].title, QStringLiteral("注意"));
  EXPECT_EQ(prompts.choices[0].icon, MessageIcon::Information);
  EXPECT_EQ(prompts.choices[0].buttons,
            (std::vector<QString>{"標準の区分を使う(&S)", "自分で登録する(&M)"}));
  EXPECT_EQ(prompts.choices[0].defaultButton, 0);
  EXPECT_EQ(prompts.choices[0].escapeButton, 1);
  EXPECT_EQ(prompts.modalWindows, std::vector<QString>{"frmCodeEdit"});
  ASSERT_EQ(Get<QComboBox>("cmbCode").count(), 1);
  EXPECT_EQ(Get<QComboBox>("cmbCode").currentText(), QStringLiteral("給料"));
  Add("2002/10/05", 0, "x", "1");
  EXPECT_EQ(Rows(), (std::vector<Row>{{"2002/10/05", "001", "給料", "x", "1"}}));
}

// A code file that is there but cannot be read (here a folder of that name) is said, and
// nothing offers to write an empty list over it.
TEST_F(MainWindowLifecycleTest, AnUnreadableCodeFileIsSaidAndLeftAsItIs) {
  // A folder of that name exists but cannot be read as a file, which sets this case apart from a
  // missing file, where the category question would come up. No choice is queued, and the empty
  // modalWindows shows that the editor stayed closed.
  std::filesystem::create_directory(folder / "vlmcode.ini");
  Start();
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text, QStringLiteral("区分コードを読み込めませんでした。"));
  EXPECT_EQ(prompts.messages[0].title, QStringLiteral("読み込みエラー"));
  EXPECT_EQ(prompts.messages[0].icon, MessageIcon::Warning);
  EXPECT_EQ(prompts.messages[0].buttons, MessageButtons::Ok);
  EXPECT_TRUE(prompts.modalWindows.empty());
  EXPECT_EQ(Get<QComboBox>("cmbCode").count(), 0);
  EXPECT_TRUE(std::filesystem::is_directory(folder / "vlmcode.ini"));
}

// The handler adds nothing, so the category box stays empty. The settings name a ledger that does
// not exist, and its open error is the only message of the start: a missing ledger is reported
// even after the category question.
TEST_F(MainWindowLifecycleTest, FirstStartWithTheEditorLeftEmptyRefusesEveryEntry) {
  WriteAutoOpenSettings(folder / "gone.vlm");
  prompts.AnswerNextChoice(1);
  prompts.HandleNextModal([](QDialog&) {});
  Start();
  // The order: the category question, the editor, then the load of the last file.
  EXPECT_EQ(prompts.choices.size(), 1u);
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].title, QStringLiteral("オープンエラー"));
  EXPECT_EQ(Get<QComboBox>("cmbCode").count(), 0);
  // With no category to select, the entry counts as incomplete and is refused, so no row appears.
  // The refusal adds a second message, hence the check of the last one.
  Add("2002/10/05", 0, "x", "1");
  EXPECT_EQ(prompts.messages.back().text, QStringLiteral("全ての項目を記入してください"));
  EXPECT_TRUE(Rows().empty());
}

TEST_F(MainWindowLifecycleTest, FirstStartWithTheStandardSetWritesItAndShowsItForChanges) {
  prompts.AnswerNextChoice(0);
  // Starts at -1 so that a handler that never ran cannot pass for an editor with no rows.
  int rowsShown = -1;
  prompts.HandleNextModal([&rowsShown](QDialog& editor) {
    rowsShown = Control<ReportListView>(editor, "lvCode").model()->rowCount();
    // Closed from its title bar, unchanged: the set stands all the same.
    editor.close();
  });
  Start();
  EXPECT_EQ(rowsShown, 18);
  EXPECT_EQ(ReadFile(folder / "vlmcode.ini"),
            Cp932(u"001,給料\r\n002,賞与\r\n003,臨時収入\r\n004,その他収入\r\n"
                  u"101,食費\r\n102,日用品\r\n103,住居費\r\n104,水道光熱費\r\n"
                  u"105,通信費\r\n106,交通費\r\n107,医療費\r\n108,教育費\r\n"
                  u"109,衣服費\r\n110,交際費\r\n111,娯楽費\r\n112,保険料\r\n"
                  u"113,税金\r\n114,雑費\r\n"));
  // The 18 categories are 4 of income, 001 to 004, and 14 of expense, 101 to 114. The box keeps
  // the order of the file, so index 4 is the first expense, 101.
  ASSERT_EQ(Get<QComboBox>("cmbCode").count(), 18);
  EXPECT_EQ(Get<QComboBox>("cmbCode").itemText(4), QStringLiteral("食費"));
  EXPECT_EQ(Get<QComboBox>("cmbCode").currentIndex(), 0);
}

TEST_F(MainWindowLifecycleTest, StartsWithTodayAndTheFirstCategoryAndFirstRunDefaults) {
  StartWithCategories();
  EXPECT_EQ(Get<QLineEdit>("txtDate").text(), QStringLiteral("2002/10/05"));
  EXPECT_EQ(Get<QComboBox>("cmbCode").currentIndex(), 0);
  EXPECT_EQ(Get<QComboBox>("cmbCode").count(), 3);
  // Without a settings file a new user is still asked before unsaved entries are dropped.
  EXPECT_TRUE(state.preferences.checkSave);
  EXPECT_FALSE(state.preferences.autoOpen);
  EXPECT_FALSE(state.preferences.nonMsg);
  EXPECT_FALSE(state.preferences.saveWindowSize);
  EXPECT_TRUE(window->flgSaved());
  EXPECT_EQ(window->strSaveFilePath(), QString());
  EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(MainWindowLifecycleTest, ACategoryFileOfMoreThan21LinesSelectsNone) {
  std::string lines;
  // Runs from 10 to 31, which makes 22 lines with the codes 110 to 131. The box takes 21 of them
  // and selects none, while the shorter lists in the other tests start with index 0 selected.
  for (int i = 10; i < 32; ++i)
    lines += "1" + std::to_string(i) + ",c" + std::to_string(i) + "\r\n";
  WriteFile(folder / "vlmcode.ini", lines);
  Start();
  EXPECT_EQ(Get<QComboBox>("cmbCode").count(), 21);
  EXPECT_EQ(Get<QComboBox>("cmbCode").currentIndex(), -1);
}

// A settings file that is there but lacks the keys must give the same four values as no settings
// file at all.
TEST_F(MainWindowLifecycleTest, SettingsWithoutKeysTakeTheirDefaults) {
  WriteSettings("[Setting]\r\n");
  StartWithCategories();
  EXPECT_TRUE(state.preferences.checkSave);
  EXPECT_FALSE(state.preferences.autoOpen);
  EXPECT_FALSE(state.preferences.nonMsg);
  EXPECT_FALSE(state.preferences.saveWindowSize);
}

// One ledger loaded at the start, with the answer to the month message. rowsAfter counts the rows
// once that answer has taken effect, so it is 0 where OK drops the loaded entries.
struct AutoLoadCase {
  const char* what;
  std::string ledger;
  std::optional<MessageAnswer> monthAnswer;  // nothing: no month message
  int rowsAfter;
};

TEST_F(MainWindowLifecycleTest, TheAutomaticLoadChecksTheMonthOfTheLastEntry) {
  // The last line decides, not the first: 09/30 followed by 10/01 loads in silence, while 10/01
  // followed by 09/30 brings the message. Only the month number is compared with today's, 2002/10,
  // so an entry of 2001/10 raises no message. An empty ledger has no last entry and keeps its
  // path.
  const AutoLoadCase cases[] = {
      {"this month", "2002/09/30,101,a,1\r\n2002/10/01,101,b,1\r\n", std::nullopt, 2},
      {"another month, OK", "2002/10/01,101,a,1\r\n2002/09/30,101,b,1\r\n", MessageAnswer::Ok, 0},
      {"another month, Cancel", "2002/09/30,101,a,1\r\n", MessageAnswer::Cancel, 1},
      {"same month a year before", "2001/10/30,101,a,1\r\n", std::nullopt, 1},
      {"an empty ledger", "", std::nullopt, 0},
  };
  for (const AutoLoadCase& c : cases) {
    // The category file must be there before Start, or the category question would come up ahead
    // of the load.
    WriteFile(folder / "vlmcode.ini", kCategoryFile);
    WriteFile(Ledger(), c.ledger);
    WriteAutoOpenSettings(Ledger());
    prompts.messages.clear();
    // Queued only where the message is expected, and before Start, because the month check runs
    // during the start.
    if (c.monthAnswer) prompts.AnswerNextMessage(*c.monthAnswer);
    Start();
    EXPECT_EQ(Rows().size(), static_cast<size_t>(c.rowsAfter)) << c.what;
    EXPECT_TRUE(window->flgSaved()) << c.what;
    if (!c.monthAnswer) {
      EXPECT_TRUE(prompts.messages.empty()) << c.what;
      EXPECT_EQ(window->strSaveFilePath(), QString::fromStdString(Ledger().string())) << c.what;
      continue;
    }
    ASSERT_EQ(prompts.messages.size(), 1u) << c.what;
    EXPECT_EQ(prompts.messages[0].text, QStringLiteral("月が変わったので新しいデータを作成します"));
    EXPECT_EQ(prompts.messages[0].title, QStringLiteral("確認"));
    EXPECT_EQ(prompts.messages[0].icon, MessageIcon::Information);
    EXPECT_EQ(prompts.messages[0].buttons, MessageButtons::OkCancel);
    // OK begins new data without a path, so a later save cannot land on the old month's ledger.
    // Cancel keeps both the rows and the path.
    EXPECT_EQ(window->strSaveFilePath().isEmpty(), *c.monthAnswer == MessageAnswer::Ok) << c.what;
  }
}

// The path from the settings is dropped when its file cannot be opened, and the empty ledger
// counts as saved, so closing has nothing to ask about.
TEST_F(MainWindowLifecycleTest, TheAutomaticLoadOfAMissingFileStartsEmptyWithoutAPath) {
  WriteAutoOpenSettings(folder / "gone.vlm");
  StartWithCategories();
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text, QStringLiteral("ファイルが存在しないかまたは開けません。"));
  EXPECT_EQ(prompts.messages[0].title, QStringLiteral("オープンエラー"));
  EXPECT_EQ(prompts.messages[0].icon, MessageIcon::Warning);
  EXPECT_TRUE(Rows().empty());
  EXPECT_EQ(window->strSaveFilePath(), QString());
  EXPECT_TRUE(window->flgSaved());
}

TEST_F(MainWindowLifecycleTest, NoAutomaticLoadWithoutTheFlagOrAPath) {
  WriteFile(Ledger(), "2002/10/01,101,a,1\r\n");
  // Each settings text fails one of the two conditions: the first has a path to a real ledger but
  // the flag off, the second has the flag on but an empty path. The explicit std::string gives
  // both list elements the same type, which the loop needs to deduce the list.
  for (const std::string& settings :
       {"[Setting]\r\nAutoOpen=False\r\n[Path]\r\nLastSaveFile=" + Ledger().string() + "\r\n",
        std::string("[Setting]\r\nAutoOpen=True\r\n[Path]\r\nLastSaveFile=\r\n")}) {
    WriteSettings(settings);
    StartWithCategories();
    EXPECT_TRUE(Rows().empty());
    EXPECT_EQ(window->strSaveFilePath(), QString());
    EXPECT_TRUE(prompts.messages.empty());
  }
}

// Takes 15 twips to a pixel, so 600 by 400 pixels become 9000 by 6000 twips. It scales width and
// height rather than right and bottom, because QRect::right() is left + width - 1 and would come
// out wrong when multiplied.
QRect TwipsOf(const QRect& pixels) {
  return QRect(15 * pixels.left(), 15 * pixels.top(), 15 * pixels.width(), 15 * pixels.height());
}

// adjust holds the lines under the [Adjust] header and may be empty. outerTwips is the rectangle
// expected for the window with its frame, after it has been fitted to the screen.
struct PlacementCase {
  const char* what;
  std::string adjust;
  QRect outerTwips;
  Qt::WindowState state;
};

TEST_F(MainWindowLifecycleTest, RestoresThePlacementInTwips) {
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  // Without keys the window is 8775 by 5475 twips, or 585 by 365 pixels, at the top left. One that
  // is off every screen moves to the screen's corner and keeps its size. One that is too large
  // shrinks to the available area, and its Left plus Width would not even fit an int. Past the
  // edges, the window starts 200 pixels before right() and bottom() but measures 600 by 400, so it
  // is moved back until its edges meet the screen's. The + 1 makes up for QRect's inclusive right
  // and bottom.
  const PlacementCase cases[] = {
      {"normal", "Top=1500\r\nLeft=3000\r\nWidth=9000\r\nHeight=6000\r\nWindowState=0\r\n",
       QRect(3000, 1500, 9000, 6000), Qt::WindowNoState},
      {"no Adjust section", "", QRect(0, 0, 8775, 5475), Qt::WindowNoState},
      {"maximized", "Top=1500\r\nLeft=3000\r\nWidth=9000\r\nHeight=6000\r\nWindowState=2\r\n",
       QRect(3000, 1500, 9000, 6000), Qt::WindowMaximized},
      {"minimized", "Top=1500\r\nLeft=3000\r\nWidth=9000\r\nHeight=6000\r\nWindowState=1\r\n",
       QRect(3000, 1500, 9000, 6000), Qt::WindowMinimized},
      {"off every screen", "Top=-90000\r\nLeft=-90000\r\nWidth=9000\r\nHeight=6000\r\n",
       QRect(15 * screen.left(), 15 * screen.top(), 9000, 6000), Qt::WindowNoState},
      {"larger than the screen", "Top=300\r\nLeft=600\r\nWidth=2147483647\r\nHeight=2147483647\r\n",
       TwipsOf(screen), Qt::WindowNoState},
      {"past the right and bottom edges",
       "Top=" + std::to_string(15 * screen.bottom() - 3000) + "\r\nLeft=" +
           std::to_string(15 * screen.right() - 3000) + "\r\nWidth=9000\r\nHeight=6000\r\n",
       QRect(15 * (screen.right() + 1) - 9000, 15 * (screen.bottom() + 1) - 6000, 9000, 6000),
       Qt::WindowNoState},
  };
  for (const PlacementCase& c : cases) {
    WriteSettings("[Setting]\r\nSaveWindowSize=True\r\n[Adjust]\r\n" + c.adjust);
    StartWithCategories();
    const QRect expected = PixelsOfTwips(c.outerTwips.left(), c.outerTwips.top(),
                                         c.outerTwips.width(), c.outerTwips.height());
    // Checked before showNormal, which would replace the maximized or minimized state under test.
    EXPECT_EQ(window->windowState(), c.state) << c.what;
    // A maximized or minimized window goes back to the restored placement.
    window->showNormal();
    // The change of state reaches the geometry through events, so they have to be handled before
    // the frame is measured.
    QApplication::processEvents();
    EXPECT_EQ(window->frameGeometry(), expected) << c.what;
  }
}

TEST_F(MainWindowLifecycleTest, ThePlacementIsNotRestoredWithoutTheFlag) {
  WriteSettings("[Setting]\r\nSaveWindowSize=False\r\n[Adjust]\r\nWidth=9000\r\nHeight=6000\r\n");
  StartWithCategories();
  // width() leaves out the window frame, unlike frameGeometry() in the test above. 8655 / 15 is
  // 577 pixels, where the 9000 twips of the settings would give 600.
  EXPECT_EQ(window->width(), 577);  // 8655 twips
}

TEST_F(MainWindowLifecycleTest, TheSettingsWrittenAtCloseCarryFlagsPathAndPlacement) {
  WriteFile(Ledger(), "2002/10/01,101,a,1\r\n");
  WriteAutoOpenSettings(Ledger());
  StartWithCategories();
  // Set in memory only, so the "True" read back below must come from the state at the close and
  // not from the old file.
  state.preferences.nonMsg = true;
  window->move(80, 40);
  window->resize(600, 400);
  QApplication::processEvents();
  // Measured before the close, and with the frame: the settings hold the outer size, which need
  // not be the 600 by 400 given to resize.
  const QRect outer = window->frameGeometry();
  ASSERT_TRUE(window->close());
  EXPECT_EQ(Setting(u"Setting", u"CheckSave"), u"True");  // its default, missing from the file
  EXPECT_EQ(Setting(u"Setting", u"AutoOpen"), u"True");
  EXPECT_EQ(Setting(u"Setting", u"NonMsg"), u"True");
  EXPECT_EQ(Setting(u"Setting", u"SaveWindowSize"), u"False");
  EXPECT_EQ(Setting(u"Path", u"LastSaveFile"), Ledger().u16string());
  EXPECT_EQ(Setting(u"Adjust", u"Top"), QString::number(15 * outer.top()).toStdU16String());
  EXPECT_EQ(Setting(u"Adjust", u"Left"), QString::number(15 * outer.left()).toStdU16String());
  EXPECT_EQ(Setting(u"Adjust", u"Width"), QString::number(15 * outer.width()).toStdU16String());
  EXPECT_EQ(Setting(u"Adjust", u"Height"), QString::number(15 * outer.height()).toStdU16String());
  EXPECT_EQ(Setting(u"Adjust", u"WindowState"), u"0");
}

TEST_F(MainWindowLifecycleTest, ClosingMaximizedKeepsTheLastNormalPlacement) {
  // SaveWindowSize is missing and defaults to off, so the window does not start at this placement.
  // Top 15 and Width 9000 must still come out of the close as they went in, and not as the size of
  // the maximized window. Only WindowState changes, to 2.
  WriteSettings("[Adjust]\r\nTop=15\r\nLeft=30\r\nWidth=9000\r\nHeight=6000\r\n");
  StartWithCategories();
  window->showMaximized();
  QApplication::processEvents();
  ASSERT_TRUE(window->close());
  EXPECT_EQ(Setting(u"Adjust", u"WindowState"), u"2");
  EXPECT_EQ(Setting(u"Adjust", u"Top"), u"15");
  EXPECT_EQ(Setting(u"Adjust", u"Width"), u"9000");
}

// One close request. answers are used up in the order in which the messages appear, and
// titlesAsked lists those same messages by title. closes is what close() returns, and
// ledgerWritten says whether saved.vlm exists afterwards.
struct CloseCase {
  const char* what;
  bool checkSave;
  bool unsaved;
  std::vector<MessageAnswer> answers;
  // The outer optional is empty when no save dialog is expected. The inner one is empty when the
  // dialog shows and is cancelled, and otherwise it holds the chosen file.
  std::optional<std::optional<QString>> saveDialog;  // the save dialog's answer, when it shows
  std::vector<QString> titlesAsked;
  bool closes;
  bool ledgerWritten;
};

TEST_F(MainWindowLifecycleTest, TheCloseCourse) {
  const QString saved = QString::fromStdString((folder / "saved.vlm").string());
  // The folder "no" is never created, so writing there fails.
  const QString unwritable = QString::fromStdString((folder / "no" / "such.vlm").string());
  // With unsaved entries and checkSave on, the first question can end the course: Cancel keeps the
  // window open, No closes it. Yes leads to the save, and if that is cancelled or fails, a second
  // question asks whether to close all the same. The failed save shows its own message in between,
  // which takes the Ok in the middle of the answers.
  const CloseCase cases[] = {
      {"no question wanted", false, true, {}, std::nullopt, {}, true, false},
      {"nothing unsaved", true, false, {}, std::nullopt, {}, true, false},
      {"Cancel", true, true, {MessageAnswer::Cancel}, std::nullopt, {"確認"}, false, false},
      {"No", true, true, {MessageAnswer::No}, std::nullopt, {"確認"}, true, false},
      {"Yes and save", true, true, {MessageAnswer::Yes}, saved, {"確認"}, true, true},
      {"Yes, cancel the dialog, No",
       true,
       true,
       {MessageAnswer::Yes, MessageAnswer::No},
       std::optional<QString>(),
       {"確認", "確認"},
       false,
       false},
      {"Yes, cancel the dialog, Yes",
       true,
       true,
       {MessageAnswer::Yes, MessageAnswer::Yes},
       std::optional<QString>(),
       {"確認", "確認"},
       true,
       false},
      {"Yes, the save fails, Yes",
       true,
       true,
       {MessageAnswer::Yes, MessageAnswer::Ok, MessageAnswer::Yes},
       unwritable,
       {"確認", "保存エラー", "確認"},
       true,
       false},
  };
  for (const CloseCase& c : cases) {
    std::filesystem::remove(folder / "saved.vlm");
    StartWithCategories();
    state.preferences.checkSave = c.checkSave;
    if (c.unsaved) Add("2002/10/05", 1, "a", "1");
    prompts.messages.clear();
    for (MessageAnswer answer : c.answers) prompts.AnswerNextMessage(answer);
    if (c.saveDialog) prompts.AnswerNextFileDialog(*c.saveDialog);
    // Removed just before the close, so that finding the file afterwards proves that this request
    // wrote it, also in the cases where the window stays open.
    std::filesystem::remove(SettingsFile());

    EXPECT_EQ(window->close(), c.closes) << c.what;
    EXPECT_TRUE(std::filesystem::exists(SettingsFile())) << c.what;
    std::vector<QString> titles;
    for (const RecordedMessage& message : prompts.messages) titles.push_back(message.title);
    EXPECT_EQ(titles, c.titlesAsked) << c.what;
    if (!titles.empty()) {
      EXPECT_EQ(prompts.messages[0].text, QStringLiteral("保存していません。\r\n保存しますか？"));
      EXPECT_EQ(prompts.messages[0].buttons, MessageButtons::YesNoCancel);
      EXPECT_EQ(prompts.messages[0].icon, MessageIcon::Question);
    }
    // Both questions bear the same title, so the second is known by its place as the last of
    // several messages. Its default is No, so that a hasty Enter does not lose the entries.
    if (titles.size() > 1 && titles.back() == QStringLiteral("確認")) {
      EXPECT_EQ(prompts.messages.back().text, QStringLiteral("このまま終了しますか？"));
      EXPECT_EQ(prompts.messages.back().buttons, MessageButtons::YesNo);
      EXPECT_EQ(prompts.messages.back().defaultButton, MessageAnswer::No) << c.what;
    }
    EXPECT_EQ(std::filesystem::exists(folder / "saved.vlm"), c.ledgerWritten) << c.what;
    if (c.ledgerWritten) {
      // The path was chosen during this same close, so the settings must be written after the save
      // for the next start to find it.
      EXPECT_EQ(Setting(u"Path", u"LastSaveFile"), saved.toStdU16String());
    }
    // An answer left over would mean that a dialog the case expects never came up.
    EXPECT_TRUE(prompts.ScriptUsedUp()) << c.what;
  }
}

// December's ledger is open, January's lies beside it: Yes at closing saves December's own file
// as 上書き保存 does, and proposes no other name.
class CloseWithAFileTest : public MainWindowLifecycleTest {
 protected:
  const std::string kDecember = "2026/12/01,101,a,1\r\n";
  const std::string kJanuary = "2027/01/02,101,j,1\r\n";
  // Leaves the December ledger open with one unsaved entry, so the next close has something to ask
  // about. The dialog record is emptied at the end, so that the tests see only the file dialogs of
  // their own steps and not the one used for opening.
  void StartInDecember() {
    WriteFile(folder / "202612.vlm", kDecember);
    WriteFile(folder / "202701.vlm", kJanuary);
    StartWithCategories();
    state.preferences.checkSave = true;
    prompts.AnswerNextFileDialog(QString::fromStdString((folder / "202612.vlm").string()));
    Get<QAction>("mnuOpen").trigger();
    Add("2026/12/02", 1, "b", "2");
    prompts.fileDialogs.clear();
  }
};

TEST_F(CloseWithAFileTest, YesSavesTheOpenLedgerToItsOwnFileWithItsBackup) {
  StartInDecember();
  prompts.AnswerNextMessage(MessageAnswer::Yes);
  EXPECT_TRUE(window->close());
  EXPECT_TRUE(prompts.fileDialogs.empty());
  EXPECT_EQ(ReadFile(folder / "202612.vlm"), kDecember + "2026/12/02,101,b,2\r\n");
  // The backup holds the file as it was before the save, without the added entry.
  EXPECT_EQ(ReadFile(folder / "202612.vlm.bak"), kDecember);
  EXPECT_EQ(ReadFile(folder / "202701.vlm"), kJanuary);
}

TEST_F(CloseWithAFileTest, YesAsksBeforeWritingOverAnotherProgramsChange) {
  StartInDecember();
  const std::string other = "2026/12/09,101,x,9\r\n";
  // Changes the file behind the open window, so that it no longer holds what was loaded from it.
  WriteFile(folder / "202612.vlm", other);
  prompts.AnswerNextMessage(MessageAnswer::Yes);
  prompts.AnswerNextChoice(2);                   // do not write over it
  prompts.AnswerNextMessage(MessageAnswer::No);  // and do not close
  EXPECT_FALSE(window->close());
  ASSERT_EQ(prompts.choices.size(), 1u);
  EXPECT_TRUE(prompts.choices[0].text.startsWith(
      QStringLiteral("ファイルが他のプログラムで変更されています。")));
  // The two messages are the question whether to save and, once overwriting is declined, the
  // question whether to close anyway. The No to the second keeps the window open with both
  // entries, the loaded one and the added one, while the file keeps the other program's text.
  ASSERT_EQ(prompts.messages.size(), 2u);
  EXPECT_EQ(prompts.messages[1].text, QStringLiteral("このまま終了しますか？"));
  EXPECT_EQ(ReadFile(folder / "202612.vlm"), other);
  EXPECT_EQ(Rows().size(), 2u);
}

// After New, the ledger has no file: Save As proposes its entries' month in the folder of the
// ledger before, not today's month (October 2002) in the working folder.
TEST_F(CloseWithAFileTest, ALedgerWithoutAFileIsProposedTheNameOfItsMonth) {
  StartInDecember();
  // This No answers the question that New asks about the unsaved December entry, which is dropped.
  // That is why 202612.vlm still has its first content at the end.
  prompts.AnswerNextMessage(MessageAnswer::No);
  Get<QAction>("mnuNew").trigger();
  Add("2026/11/30", 1, "n", "3");
  prompts.AnswerNextMessage(MessageAnswer::Yes);
  // Cancels the Save As dialog, since only the name it proposes matters here. The save then counts
  // as not done, so the question whether to close anyway follows and takes the last No.
  prompts.AnswerNextFileDialog(std::nullopt);
  prompts.AnswerNextMessage(MessageAnswer::No);
  EXPECT_FALSE(window->close());
  ASSERT_EQ(prompts.fileDialogs.size(), 1u);
  EXPECT_EQ(prompts.fileDialogs[0].fileName,
            QString::fromStdString((folder / "202611.vlm").string()));
  EXPECT_EQ(prompts.messages.back().text, QStringLiteral("このまま終了しますか？"));
  EXPECT_EQ(prompts.messages.back().defaultButton, MessageAnswer::No);
  EXPECT_EQ(ReadFile(folder / "202612.vlm"), kDecember);
  EXPECT_EQ(ReadFile(folder / "202701.vlm"), kJanuary);
}

// The first request is cancelled but still writes NonMsg as False. The flag is then changed on the
// same window, and the second request must write the new value and not leave the earlier file
// standing.
TEST_F(MainWindowLifecycleTest, EveryCloseRequestWritesTheSettingsAgain) {
  StartWithCategories();
  state.preferences.checkSave = true;
  Add("2002/10/05", 1, "a", "1");
  prompts.AnswerNextMessage(MessageAnswer::Cancel);
  EXPECT_FALSE(window->close());
  EXPECT_EQ(Setting(u"Setting", u"NonMsg"), u"False");
  state.preferences.nonMsg = true;
  prompts.AnswerNextMessage(MessageAnswer::No);
  EXPECT_TRUE(window->close());
  EXPECT_EQ(Setting(u"Setting", u"NonMsg"), u"True");
}

}  // namespace
}  // namespace velmora::testing
