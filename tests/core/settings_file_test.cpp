/*
 * Checks how settings travel from ini text to a Settings value and back to the bytes on the disk.
 * Loading goes through LoadSettingsFile, or through ProfileFile::Parse and SettingsFromProfile
 * when the text is in memory; SaveSettingsFile merges the values into the file already there.
 * Texts that cannot be used fall back to each key's default, and the path and placement count only
 * while their flags are on. Several tests compare exact bytes, so key order and line ends are part
 * of what they fix.
 */
#include "core/settings/settings_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <utility>

#include "support/file_bytes.h"
#include "support/temp_folder.h"

namespace velmora {
namespace {

using testing::ReadBytes;
using testing::WriteBytes;

// The fixture itself is only read; the test that saves over its content copies the bytes into a
// temporary folder first.
const std::filesystem::path kHandEdited =
    std::filesystem::path(VELMORA_FIXTURES_DIR) / "settings" / "hand_edited.ini";

// These defaults also stand as literals in other tests below, among them the byte-exact text of a
// first save, so a change to them has to be made there too.
void ExpectDefaultPlacement(const WindowPlacement& placement) {
  EXPECT_EQ(placement.top, 0);
  EXPECT_EQ(placement.left, 0);
  EXPECT_EQ(placement.width, 8775);
  EXPECT_EQ(placement.height, 5475);
  EXPECT_EQ(placement.state, WindowState::Normal);
}

// The fresh folder holds no vlm.ini, so a missing file loads as plain defaults instead of failing.
// Backup is on by default, like checkSave.
TEST(LoadSettingsFile, FirstRunAsksBeforeDroppingEntriesAndLeavesTheRestOff) {
  testing::TempFolder folder;
  const Settings settings = LoadSettingsFile(folder / "vlm.ini");
  EXPECT_TRUE(settings.checkSave);
  EXPECT_FALSE(settings.autoOpen);
  EXPECT_FALSE(settings.nonMsg);
  EXPECT_FALSE(settings.saveWindowSize);
  EXPECT_TRUE(settings.backup);
  EXPECT_EQ(settings.lastSaveFile, u"");
  ExpectDefaultPlacement(settings.placement);
}

TEST(LoadSettingsFile, TheBackupKeyIsReadLikeTheOtherFlags) {
  // Since the default is true, only a readable False turns the backup off. "0" is no flag text and
  // falls back to true, and the last row shows that another flag set to False has no effect on
  // this one.
  const std::pair<const char*, bool> cases[] = {
      {"[Setting]\r\nBackup=False\r\n", false},   {"[Setting]\r\nBackup=True\r\n", true},
      {"[Setting]\r\nBackup= false \r\n", false}, {"[Setting]\r\nBackup=0\r\n", true},
      {"[Setting]\r\nCheckSave=False\r\n", true},
  };
  for (const auto& [text, backup] : cases) {
    EXPECT_EQ(SettingsFromProfile(ProfileFile::Parse(text)).backup, backup) << text;
  }
}

TEST(LoadSettingsFile, MissingKeysTakeTheirDefaults) {
  // SaveWindowSize=True is needed for Width to count at all. Height is absent and takes its
  // default alone, without resetting the width beside it.
  const Settings settings = SettingsFromProfile(ProfileFile::Parse(
      "[Setting]\r\nAutoOpen=True\r\nSaveWindowSize=True\r\n[Adjust]\r\nWidth=9000\r\n"));
  EXPECT_TRUE(settings.checkSave);
  EXPECT_TRUE(settings.autoOpen);
  EXPECT_FALSE(settings.nonMsg);
  EXPECT_EQ(settings.lastSaveFile, u"");
  EXPECT_EQ(settings.placement.width, 9000);
  EXPECT_EQ(settings.placement.height, 5475);
  EXPECT_EQ(settings.placement.state, WindowState::Normal);
}

TEST(LoadSettingsFile, HandEditedTextsAreReadLeniently) {
  // The fixture spells its sections "[setting]" and "[ PATH ]", so the values below also show that
  // case and inner spaces do not matter in section names.
  const Settings settings = LoadSettingsFile(kHandEdited);
  EXPECT_FALSE(settings.checkSave);  // "  checksave = false"
  EXPECT_TRUE(settings.autoOpen);    // "TRUE"
  EXPECT_FALSE(settings.nonMsg);     // "yes" takes the default
  EXPECT_TRUE(settings.saveWindowSize);
  EXPECT_EQ(settings.lastSaveFile, u"C:\\家計簿\\200210.vlm");
  EXPECT_EQ(settings.placement.top, -120);
  EXPECT_EQ(settings.placement.left, 0);       // "1.7e3" is no number
  EXPECT_EQ(settings.placement.width, 9000);   // rounded down
  EXPECT_EQ(settings.placement.height, 5475);  // empty
  EXPECT_EQ(settings.placement.state, WindowState::Maximized);
}

TEST(LoadSettingsFile, InvalidTextsTakeTheKeysDefault) {
  // Each row tests three keys independently. 2147483648 is one more than an int32_t holds and
  // gives the default, while -2147483648 just fits. State "1.5" is rounded down to 1. State
  // "65538" is 65536 + 2, which would pass for Maximized if it were cut to 16 bits.
  const struct {
    std::string checkSave;
    std::string top;
    std::string state;
    bool expectedCheckSave;
    int32_t expectedTop;
    WindowState expectedState;
  } cases[] = {
      {"False", "-7", "1", false, -7, WindowState::Minimized},
      {"maybe", "abc", "3", true, 0, WindowState::Normal},
      {"1", "2147483648", "-1", true, 0, WindowState::Normal},
      {"", "-2147483648", "1.5", true, INT32_MIN, WindowState::Minimized},
      {"Falsey", "1,000", "65538", true, 0, WindowState::Normal},
      {"\tfalse\t", " 15 ", " 2 ", false, 15, WindowState::Maximized},
      // Ｆａｌｓｅ, １５ and ２ in full-width CP932 letters and digits
      {"\x82\x65\x82\x81\x82\x8c\x82\x93\x82\x85", "\x82\x50\x82\x54", "\x82\x51", true, 0,
       WindowState::Normal},
  };
  for (const auto& c : cases) {
    // Without SaveWindowSize=True the placement texts would be ignored and every row would see
    // defaults. The text ends without a line break, so the last key must be read without one too.
    const std::string text = "[Setting]\r\nSaveWindowSize=True\r\nCheckSave=" + c.checkSave +
                             "\r\n[Adjust]\r\nTop=" + c.top + "\r\nWindowState=" + c.state;
    const Settings settings = SettingsFromProfile(ProfileFile::Parse(text));
    EXPECT_EQ(settings.checkSave, c.expectedCheckSave) << text;
    EXPECT_EQ(settings.placement.top, c.expectedTop) << text;
    EXPECT_EQ(settings.placement.state, c.expectedState) << text;
  }
}

// The path depends on AutoOpen and the placement on SaveWindowSize. Both flags are off here, so
// values that are valid in themselves are passed over.
TEST(LoadSettingsFile, PathAndPlacementCountOnlyWhenTheirFlagIsSet) {
  const Settings settings = SettingsFromProfile(ProfileFile::Parse(
      "[Setting]\r\nAutoOpen=False\r\nSaveWindowSize=False\r\n[Path]\r\nLastSaveFile=/a.vlm\r\n"
      "[Adjust]\r\nTop=100\r\nWindowState=2\r\n"));
  EXPECT_EQ(settings.lastSaveFile, u"");
  ExpectDefaultPlacement(settings.placement);
}

TEST(SaveSettingsFile, FirstSaveWritesEveryKeyInOrder) {
  testing::TempFolder folder;
  Settings settings;
  settings.checkSave = false;
  settings.nonMsg = true;
  settings.lastSaveFile = u"/home/u/200210.vlm";
  // The state has to be Normal for the four numbers to be written. SaveWindowSize is off in this
  // save, yet they reach the file: the flag decides what a load uses, not what a save writes.
  settings.placement = {-15, 30, 9000, 6000, WindowState::Normal};
  ASSERT_EQ(SaveSettingsFile(folder / "vlm.ini", settings), SaveOutcome::Saved);
  EXPECT_EQ(ReadBytes(folder / "vlm.ini"),
            "[Setting]\r\nCheckSave=False\r\nAutoOpen=False\r\nNonMsg=True\r\n"
            "SaveWindowSize=False\r\nBackup=True\r\n[Path]\r\nLastSaveFile=/home/u/200210.vlm\r\n"
            "LastSaveFileUtf8=/home/u/"
            "200210.vlm\r\n[Adjust]\r\nTop=-15\r\nLeft=30\r\nWidth=9000\r\nHeight="
            "6000\r\nWindowState=0\r\n");
}

TEST(SaveSettingsFile, MaximizedOrMinimizedKeepsTheLastNormalPlacement) {
  for (const WindowState state : {WindowState::Minimized, WindowState::Maximized}) {
    testing::TempFolder folder;
    const std::filesystem::path file = folder / "vlm.ini";
    Settings settings;
    settings.saveWindowSize = true;
    // The first save, in the Normal state, puts the placement in the file that the second save
    // must leave alone.
    settings.placement = {100, 200, 9000, 6000, WindowState::Normal};
    ASSERT_EQ(SaveSettingsFile(file, settings), SaveOutcome::Saved);

    // None of these four numbers may reach the file; only the state does.
    settings.placement = {0, 0, 20000, 15000, state};
    ASSERT_EQ(SaveSettingsFile(file, settings), SaveOutcome::Saved);
    const std::string bytes = ReadBytes(file);
    // One search for the four lines together proves their values, their order and that nothing
    // stands between them.
    EXPECT_NE(bytes.find("Top=100\r\nLeft=200\r\nWidth=9000\r\nHeight=6000\r\n"),
              std::string::npos);
    EXPECT_NE(bytes.find("WindowState=" + std::to_string(static_cast<int>(state))),
              std::string::npos);

    // A reload combines the old numbers with the new state, so the last normal size is not lost
    // while the window is maximized or minimized.
    const Settings loaded = LoadSettingsFile(file);
    EXPECT_EQ(loaded.placement.top, 100);
    EXPECT_EQ(loaded.placement.width, 9000);
    EXPECT_EQ(loaded.placement.state, state);
  }
}

// With nothing to keep, the keys are left out rather than filled with the maximized window's size,
// and a later load gives the defaults for them.
TEST(SaveSettingsFile, MaximizedWithNoEarlierPlacementLeavesThePlacementKeysAbsent) {
  testing::TempFolder folder;
  Settings settings;
  settings.placement.state = WindowState::Maximized;
  ASSERT_EQ(SaveSettingsFile(folder / "vlm.ini", settings), SaveOutcome::Saved);
  EXPECT_EQ(ReadBytes(folder / "vlm.ini").find("Top="), std::string::npos);
}

TEST(SaveSettingsFile, KeepsEveryOtherLineOfTheFile) {
  testing::TempFolder folder;
  const std::filesystem::path file = folder / "vlm.ini";
  WriteBytes(file, ReadBytes(kHandEdited));
  Settings settings = LoadSettingsFile(file);
  ASSERT_EQ(SaveSettingsFile(file, settings), SaveOutcome::Saved);
  const std::string bytes = ReadBytes(file);
  // The pieces cover a comment, blank lines, a foreign section and the hand-written spelling of
  // section names. The bytes \xff\x85 must come back unchanged, so lines that are not the
  // program's own cannot pass through a text conversion that alters them.
  for (const char* kept : {"; written by hand\r\n\r\n[setting]\r\n", "\r\n\r\n[Other]\r\n",
                           "Keep=this \xff\x85\r\n[ PATH ]\r\n"}) {
    EXPECT_NE(bytes.find(kept), std::string::npos) << kept;
  }
  // The reload shows that the values were written into the sections already there, however those
  // are spelled.
  const Settings reloaded = LoadSettingsFile(file);
  EXPECT_EQ(reloaded.checkSave, settings.checkSave);
  EXPECT_EQ(reloaded.lastSaveFile, settings.lastSaveFile);
  EXPECT_EQ(reloaded.placement.state, WindowState::Maximized);
  EXPECT_EQ(reloaded.placement.width, 9000);
}

TEST(SaveSettingsFile, AJapanesePathComesBackExactly) {
  testing::TempFolder folder;
  Settings settings;
  settings.autoOpen = true;
  // In CP932 the second byte of ゼ is that of "[", of ゾ that of "]", and of 表 and 予 that of a
  // backslash, so a parser that looks at single bytes would trip over this path. In the second key
  // each 予 becomes three escaped bytes, nine characters, so the 200 of them take 1800.
  settings.lastSaveFile = u"/home/利用者/家計簿 [ゼ] ゾ=表/" + std::u16string(200, u'予') + u".vlm";
  ASSERT_EQ(SaveSettingsFile(folder / "vlm.ini", settings), SaveOutcome::Saved);
  EXPECT_EQ(LoadSettingsFile(folder / "vlm.ini").lastSaveFile, settings.lastSaveFile);
}

// CP932 cannot hold these paths: the first key is emptied, so that no program reading only it
// opens the ledger saved before, and the second one brings the path back exactly.
TEST(SaveSettingsFile, APathCp932CannotHoldComesBackThroughTheUtf8Key) {
  // The percent sign is itself escaped as %25, which keeps the escaping reversible. The first path
  // contains line breaks and the text of a setting; escaped, it stays on one line. The last is a
  // lone surrogate, which strict UTF-8 has no form for, yet it is stored as three bytes and comes
  // back.
  const struct {
    std::u16string path;
    const char* stored;
  } cases[] = {
      {u"/a.vlm\r\n[Setting]\r\nNonMsg=True", "/a.vlm%0D%0A[Setting]%0D%0ANonMsg=True"},
      {u"/home/u/caf\u00e9/202610.vlm", "/home/u/caf%C3%A9/202610.vlm"},
      {u"/\U0001F600 100%.vlm", "/%F0%9F%98%80%20100%25.vlm"},
      {u"/\xD800.vlm", "/%ED%A0%80.vlm"},
  };
  for (const auto& row : cases) {
    testing::TempFolder folder;
    const std::filesystem::path file = folder / "vlm.ini";
    Settings settings;
    settings.autoOpen = true;
    // An ordinary path is saved first so that the first key holds something the next save has to
    // empty.
    settings.lastSaveFile = u"/old.vlm";
    ASSERT_EQ(SaveSettingsFile(file, settings), SaveOutcome::Saved);

    settings.lastSaveFile = row.path;
    settings.checkSave = false;
    EXPECT_EQ(SaveSettingsFile(file, settings), SaveOutcome::Saved);
    EXPECT_NE(ReadBytes(file).find(std::string("[Path]\r\nLastSaveFile=\r\nLastSaveFileUtf8=") +
                                   row.stored + "\r\n"),
              std::string::npos)
        << row.stored;
    const Settings loaded = LoadSettingsFile(file);
    EXPECT_EQ(loaded.lastSaveFile, row.path);
    EXPECT_FALSE(loaded.checkSave);
    // NonMsg=True inside the first row's path must not have turned into a setting of its own.
    EXPECT_FALSE(loaded.nonMsg);
  }
}

// Which key a start reads the path from, for files written by this program, by programs that
// know only the first key, and by hand.
TEST(LoadSettingsFile, TheUtf8KeyCountsWhileTheFirstKeyStillAgreesWithIt) {
  // The second key counts when the first holds what a save of that path would have put there: the
  // path itself if CP932 can hold it, otherwise nothing. So "/a.vlm" alone is ignored, because its
  // save would have filled the first key, while "/caf%C3%A9.vlm" alone is accepted. Where the two
  // disagree, the first key wins.
  const struct {
    const char* path;
    std::u16string expected;
  } cases[] = {
      {"LastSaveFile=/a.vlm\r\nLastSaveFileUtf8=/a.vlm", u"/a.vlm"},
      {"LastSaveFile=\r\nLastSaveFileUtf8=/caf%C3%A9.vlm", u"/caf\u00e9.vlm"},
      // Another program saved another ledger since.
      {"LastSaveFile=/b.vlm\r\nLastSaveFileUtf8=/a.vlm", u"/b.vlm"},
      {"LastSaveFile=/b.vlm\r\nLastSaveFileUtf8=/caf%C3%A9.vlm", u"/b.vlm"},
      {"LastSaveFile=/b.vlm", u"/b.vlm"},
      {"LastSaveFileUtf8=/a.vlm", u""},
      {"LastSaveFileUtf8=/caf%C3%A9.vlm", u"/caf\u00e9.vlm"},
      // Not of the escaped form: lower-case hex, a cut escape, no UTF-8, a byte escaped needlessly,
      // the UTF-8 bytes themselves.
      {"LastSaveFile=\r\nLastSaveFileUtf8=/caf%c3%a9.vlm", u""},
      {"LastSaveFile=\r\nLastSaveFileUtf8=/caf%C3%A", u""},
      {"LastSaveFile=\r\nLastSaveFileUtf8=/caf%E9.vlm", u""},
      {"LastSaveFile=/a.vlm\r\nLastSaveFileUtf8=/%61.vlm", u"/a.vlm"},
      {"LastSaveFile=\r\nLastSaveFileUtf8=/caf\xc3\xa9.vlm", u""},
  };
  for (const auto& row : cases) {
    const Settings settings = SettingsFromProfile(ProfileFile::Parse(
        std::string("[Setting]\r\nAutoOpen=True\r\n[Path]\r\n") + row.path + "\r\n"));
    EXPECT_EQ(settings.lastSaveFile, row.expected) << row.path;
  }
}

// A directory in the file's place cannot be read, and a missing parent folder is not created. Both
// give WriteFailed.
TEST(SaveSettingsFile, AFileThatCannotBeReadIsNotReplaced) {
  testing::TempFolder folder;
  std::filesystem::create_directory(folder / "vlm.ini");
  EXPECT_EQ(SaveSettingsFile(folder / "vlm.ini", Settings{}), SaveOutcome::WriteFailed);
  EXPECT_EQ(SaveSettingsFile(folder / "missing" / "vlm.ini", Settings{}), SaveOutcome::WriteFailed);
}

ino_t FileNumber(const std::filesystem::path& file) {
  struct stat status {};
  EXPECT_EQ(::stat(file.c_str(), &status), 0);
  return status.st_ino;
}

TEST(SaveSettingsFile, WritesOnlyWhenTheFileWouldChange) {
  testing::TempFolder folder;
  const std::filesystem::path file = folder / "vlm.ini";
  // The file starts with bare LF line ends, so the first save has something to change even in the
  // line it keeps.
  WriteBytes(file, "[Setting]\nCheckSave=True\n");
  Settings settings;
  settings.nonMsg = true;
  ASSERT_EQ(SaveSettingsFile(file, settings), SaveOutcome::Saved);
  const std::string written = ReadBytes(file);
  // The 35 bytes are 11 for the section line, 16 for CheckSave and 8 for the start of the next
  // key. They show that LF became CRLF and that missing keys follow the one already there.
  EXPECT_EQ(written.substr(0, 35), "[Setting]\r\nCheckSave=True\r\nAutoOpen");
  const ino_t first = FileNumber(file);

  // An atomic write puts a new file in place: the same number is the same file, untouched.
  ASSERT_EQ(SaveSettingsFile(file, settings), SaveOutcome::Saved);
  EXPECT_EQ(FileNumber(file), first);
  EXPECT_EQ(ReadBytes(file), written);

  settings.nonMsg = false;
  ASSERT_EQ(SaveSettingsFile(file, settings), SaveOutcome::Saved);
  // The new file is made while the old one still exists, so it cannot be given the old one's
  // number.
  EXPECT_NE(FileNumber(file), first);
  EXPECT_NE(ReadBytes(file).find("NonMsg=False\r\n"), std::string::npos);
}

TEST(SaveSettingsFile, AFileOfNoCp932TextGivesTheDefaultsAndIsLeftAsItIs) {
  testing::TempFolder folder;
  const std::filesystem::path file = folder / "vlm.ini";
  // "[Setting]" LF "AutoOpen=True" LF in UTF-16 with its byte-order mark.
  std::string utf16 = "\xFF\xFE";
  for (const char c : std::string("[Setting]\nAutoOpen=True\n")) {
    // Each ASCII character takes two bytes here, low byte first. The zero is appended as a char
    // because a C string literal would end at it.
    utf16 += c;
    utf16 += '\0';
  }
  WriteBytes(file, utf16);
  // Starting from Read means the check below passes only if the load itself reports Unreadable.
  SmallFileState state = SmallFileState::Read;
  EXPECT_FALSE(LoadSettingsFile(file, &state).autoOpen);
  EXPECT_EQ(state, SmallFileState::Unreadable);
  EXPECT_EQ(SaveSettingsFile(file, Settings{}), SaveOutcome::WriteFailed);
  EXPECT_EQ(ReadBytes(file), utf16);
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

// 28 is the last day that each month has. 0 stands for the month end, and a number out of range, a
// text that is no number or an absent key gives 0 as well.
TEST(LoadSettingsFile, TheClosingDayIsADayFrom1To28OrTheMonthEnd) {
  const struct {
    const char* line;
    int closingDay;
  } cases[] = {
      {"ClosingDay=24", 24}, {"ClosingDay= 1 ", 1}, {"ClosingDay=28", 28}, {"ClosingDay=0", 0},
      {"ClosingDay=29", 0},  {"ClosingDay=-3", 0},  {"ClosingDay=x", 0},   {"", 0},
  };
  for (const auto& c : cases) {
    testing::TempFolder folder;
    WriteBytes(folder / "vlm.ini", std::string("[Setting]\r\n") + c.line + "\r\n");
    EXPECT_EQ(LoadSettingsFile(folder / "vlm.ini").closingDay, c.closingDay) << c.line;
  }
}

// The three saves go to the same file and their order matters. An unset day writes no key; 24 adds
// it after Backup, at the end of its section; going back to the month end then writes 0 instead of
// removing the key.
TEST(SaveSettingsFile, TheClosingDayIsWrittenOnceSetAndNotBefore) {
  testing::TempFolder folder;
  const std::string flags =
      "[Setting]\r\nCheckSave=True\r\nAutoOpen=False\r\nNonMsg=False\r\n"
      "SaveWindowSize=False\r\nBackup=True\r\n";
  const std::string rest =
      "[Path]\r\nLastSaveFile=\r\nLastSaveFileUtf8=\r\n[Adjust]\r\nTop=0\r\nLeft=0\r\nWidth="
      "8775\r\nHeight=5475\r\n"
      "WindowState=0\r\n";
  Settings settings;
  ASSERT_EQ(SaveSettingsFile(folder / "vlm.ini", settings), SaveOutcome::Saved);
  EXPECT_EQ(ReadBytes(folder / "vlm.ini"), flags + rest);

  settings.closingDay = 24;
  ASSERT_EQ(SaveSettingsFile(folder / "vlm.ini", settings), SaveOutcome::Saved);
  EXPECT_EQ(ReadBytes(folder / "vlm.ini"), flags + "ClosingDay=24\r\n" + rest);

  settings.closingDay = kClosingMonthEnd;
  ASSERT_EQ(SaveSettingsFile(folder / "vlm.ini", settings), SaveOutcome::Saved);
  EXPECT_EQ(ReadBytes(folder / "vlm.ini"), flags + "ClosingDay=0\r\n" + rest);
}

}  // namespace
}  // namespace velmora
