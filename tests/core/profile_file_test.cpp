/*
 * Checks how an INI file is read, changed and written back. The tests work either on a ProfileFile
 * in memory, through Parse, Set and ToBytes, or on a file in a temporary folder, through ReadIni
 * and WriteIni. Text is stored as CP932, where the second byte of a character may equal a bracket
 * or a backslash, and a byte that cannot be decoded reads as U+DC00 plus its value. Names are
 * matched loosely, but lines that are not written keep their bytes, apart from their line ends.
 */
#include "core/settings/profile_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/file_bytes.h"
#include "support/profile_values.h"
#include "support/temp_folder.h"

namespace velmora {
namespace {

using testing::ProfileText;
using testing::ReadBytes;
using testing::ReadIni;
using testing::WriteBytes;
using testing::WriteIni;

// This file is only read; the test that uses it writes to a copy in a temporary folder.
const std::filesystem::path kHandEdited =
    std::filesystem::path(VELMORA_FIXTURES_DIR) / "settings" / "hand_edited.ini";

TEST(ProfileFile, MatchesSectionsAndKeysWithoutRegardToCaseOrBlanks) {
  const ProfileFile profile = ProfileFile::Parse(
      "Orphan=1\r\n[Setting]\r\n  CheckSave = True \r\nempty=\r\nnoequals\r\n"
      "[ path ]\r\nLASTSAVEFILE=a=b\r\n[Other]\r\nCheckSave=other\r\n[SETTING]\r\n"
      "checksave=second\r\nLate=2\r\n[Broken\r\nKey=in broken");
  const struct {
    std::u16string section;
    std::u16string key;
    std::optional<std::u16string> value;
  } cases[] = {
      {u"Setting", u"CheckSave", u" True "},
      {u"setting", u"checksave", u" True "},
      {u"Setting", u"empty", u""},
      {u"Setting", u"noequals", std::nullopt},
      {u"Setting", u"Late", u"2"},
      {u"Path", u"LastSaveFile", u"a=b"},
      {u"Other", u"CheckSave", u"other"},
      {u"Setting", u"Orphan", std::nullopt},
      {u"Broken", u"Key", u"in broken"},
      {u"Missing", u"CheckSave", std::nullopt},
      {u"Setting", u"Missing", std::nullopt},
  };
  // Keys are trimmed but values are not, and the first = splits a line, so a=b stays whole. A
  // repeated section continues the first: Late is found there, while its checksave loses to the
  // earlier one. A header without its closing bracket still opens a section, and a key above the
  // first header belongs to none.
  for (const auto& c : cases) {
    EXPECT_EQ(ProfileText(profile, c.section, c.key), c.value)
        << std::string(c.section.begin(), c.section.end()) << "/"
        << std::string(c.key.begin(), c.key.end());
  }
}

TEST(ProfileFile, MissingFileReadsAsEmptyAndAWriteCreatesIt) {
  testing::TempFolder folder;
  const std::filesystem::path file = folder / "vlm.ini";
  ASSERT_FALSE(std::filesystem::exists(file));
  EXPECT_EQ(ReadIni(u"Setting", u"CheckSave", u"True", file), u"True");

  ASSERT_TRUE(WriteIni(u"Setting", u"CheckSave", u"False", file));
  ASSERT_TRUE(WriteIni(u"Path", u"LastSaveFile", u"", file));
  ASSERT_TRUE(WriteIni(u"Setting", u"AutoOpen", u"True", file));
  // AutoOpen was written last but joins its own section, ahead of [Path].
  EXPECT_EQ(ReadBytes(file),
            "[Setting]\r\nCheckSave=False\r\nAutoOpen=True\r\n[Path]\r\nLastSaveFile=\r\n");
  EXPECT_EQ(ProfileText(ProfileFile::Read(file).value(), u"Setting", u"AutoOpen"), u"True");
  // A key with nothing after its = gives the empty text; the fallback is for keys that are
  // missing.
  EXPECT_EQ(ReadIni(u"Path", u"LastSaveFile", u"fallback", file), u"");
}

TEST(ProfileFile, AWriteChangesOneLineAndKeepsEverythingElse) {
  testing::TempFolder folder;
  const std::filesystem::path file = folder / "vlm.ini";
  const std::string original = ReadBytes(kHandEdited);
  WriteBytes(file, original);

  ASSERT_TRUE(WriteIni(u"SETTING", u"CHECKSAVE", u"True", file));
  ASSERT_TRUE(WriteIni(u"Setting", u"NewKey", u"x", file));
  ASSERT_TRUE(WriteIni(u"Other", u"Added", u"y", file));

  std::string expected = original;
  // The whole line is replaced, 19 characters with its indent, so the key takes the caller's
  // spelling. A new key goes after the last filled line of its section: the + 2 steps over that
  // line's CR LF and lands before the blank line.
  expected.replace(expected.find("  checksave = false"), 19, "CHECKSAVE=True");
  expected.insert(expected.find("\r\n\r\n[Other]") + 2, "NewKey=x\r\n");
  expected.insert(expected.find("[ PATH ]"), "Added=y\r\n");
  EXPECT_EQ(ReadBytes(file), expected);
}

TEST(ProfileFile, ReadsLongValuesWholeAndJapaneseTextBackExactly) {
  testing::TempFolder folder;
  const std::filesystem::path file = folder / "vlm.ini";
  std::u16string longValue;
  for (int i = 0; i < 300; ++i) longValue += u"表ソ";
  // In CP932 表 and ソ end in the byte of a backslash, ゼ in that of [ and ゾ in that of ]. A scan by
  // single bytes would trip over them, and trimming would lose the blank at the end.
  const std::u16string path = u"/home/利用者/家計簿 [ゼ] ゾ=表/200210.vlm ";
  ASSERT_TRUE(WriteIni(u"Path", u"Long", longValue, file));
  ASSERT_TRUE(WriteIni(u"Path", u"LastSaveFile", path, file));
  EXPECT_EQ(ReadIni(u"Path", u"Long", u"", file), longValue);
  EXPECT_EQ(ReadIni(u"Path", u"LastSaveFile", u"", file), path);
}

TEST(ProfileFile, GivesAValueAsItsBytesAsTheyStand) {
  // The value ends in 0x81, a lead byte, right before CR. It must not take the CR as its second
  // byte, or the end of the line would be missed.
  const ProfileFile profile =
      ProfileFile::Parse("[Path]\r\nLastSaveFile= C:\\\x89\xc6\x8c\x76=\x81\r\nEmpty=\r\n");
  EXPECT_EQ(profile.GetBytes(u"path", u"LastSaveFile"), " C:\\\x89\xc6\x8c\x76=\x81");
  EXPECT_EQ(profile.GetBytes(u"Path", u"Empty"), "");
  EXPECT_EQ(profile.GetBytes(u"Path", u"Missing"), std::nullopt);
}

TEST(ProfileFile, RefusesLineBreaksUnwritableTextAndUnreadableNamesAndKeepsTheOldValue) {
  testing::TempFolder folder;
  const std::filesystem::path file = folder / "vlm.ini";
  ASSERT_TRUE(WriteIni(u"Path", u"LastSaveFile", u"old", file));
  const std::string before = ReadBytes(file);

  const struct {
    std::u16string section;
    std::u16string key;
    std::u16string value;
  } refused[] = {
      {u"Path", u"LastSaveFile", u"a\r\n[Setting]\r\nNonMsg=True"},
      {u"Path", u"LastSaveFile", u"a\nb"},
      {u"Path", u"LastSaveFile", u"a\rb"},
      {u"Path", u"Last\nSaveFile", u"v"},
      {u"Pa\rth", u"LastSaveFile", u"v"},
      {u"Pa]th", u"Key", u"v"},
      {u"", u"Key", u"v"},
      {u"Path", u"", u"v"},
      {u"Path", u"a=b", u"v"},
      {u"Path", u"[Key", u"v"},
      {u" Path", u"Key", u"v"},
      {u"Path", u"Key ", u"v"},
      {u"Path", u"LastSaveFile", u"/home/\U0001F600/x.vlm"},  // no CP932 form
  };
  // Most of these would read back as something else: the first value would bring in a [Setting]
  // section of its own, and a name with ], = or outer blanks would not be found again. Parsing
  // anew for each case keeps one from affecting the next.
  for (const auto& c : refused) {
    EXPECT_FALSE(WriteIni(c.section, c.key, c.value, file));
    ProfileFile profile = ProfileFile::Parse(before);
    EXPECT_FALSE(profile.Set(c.section, c.key, c.value));
  }
  EXPECT_FALSE(WriteIni(u"Path", u"LastSaveFile", u"caf\u00e9", file));
  EXPECT_EQ(ReadBytes(file), before);
  EXPECT_EQ(ReadIni(u"Path", u"LastSaveFile", u"", file), u"old");
}

TEST(ProfileFile, AWriteNeverReplacesAFileItCannotRead) {
  testing::TempFolder folder;
  // A directory in the file's place makes reading fail, unlike a missing file, which counts as
  // empty and is created by a write. Taking the failure for an empty file would let a write
  // replace what is there.
  std::filesystem::create_directory(folder / "vlm.ini");
  EXPECT_FALSE(ProfileFile::Read(folder / "vlm.ini").has_value());
  EXPECT_FALSE(WriteIni(u"Setting", u"CheckSave", u"True", folder / "vlm.ini"));
  EXPECT_TRUE(std::filesystem::is_directory(folder / "vlm.ini"));
}

TEST(ProfileFile, AWriteKeepsTheBytesOfEveryOtherLineAsTheyWere) {
  // Two forms of one character (0xED 0x40 and 0xFA 0x5C are both U+7E8A), an invalid byte, a
  // lone lead byte at a line's end and a lone LF: only the line written changes, and every
  // line ends in CR LF.
  const std::string original =
      "[Other]\r\nOld=\xED\x40 \xFA\x5C\r\nBad=\xFF\xFD\x81\n[Setting]\r\n"
      "CheckSave=True\r\n\xED\x40=\x85\r\n";
  ProfileFile profile = ProfileFile::Parse(original);
  EXPECT_EQ(ProfileText(profile, u"Other", u"Old"), u"\u7E8A \u7E8A");
  ASSERT_TRUE(profile.Set(u"Setting", u"CheckSave", u"False"));
  EXPECT_EQ(profile.ToBytes(),
            "[Other]\r\nOld=\xED\x40 \xFA\x5C\r\nBad=\xFF\xFD\x81\r\n[Setting]\r\n"
            "CheckSave=False\r\n\xED\x40=\x85\r\n");
  EXPECT_EQ(ProfileText(profile, u"setting", u"\u7E8A"), u"\xDC85");
}

TEST(ProfileFile, FindsNamesOfTwoByteCharactersWhateverTheirBytes) {
  // 0x81 0x5D is "‐", whose second byte is "]"; 0x85 pairs with nothing and stands alone.
  const ProfileFile profile = ProfileFile::Parse(
      "[\x81\x5D]\r\nKey=hyphen\r\n[\x89\xC6\x8C\x76]\r\nKey=household\r\n"
      "[\x90\xDD\x92\xE8]\r\nKey=settings\r\n[a\x85]\r\nKey=mark\r\n"
      "[\xFA\x5C]\r\nKey=other form\r\n");
  const struct {
    std::u16string section;
    std::optional<std::u16string> value;
  } cases[] = {
      {u"\u2010", u"hyphen"}, {u"家計", u"household"},    {u"設定", u"settings"},
      {u"a\xDC85", u"mark"},  {u"\u7E8A", u"other form"}, {u"\u2010]", std::nullopt},
      {u"家", std::nullopt},  {u"a", std::nullopt},
  };
  // Names have to match whole: 家 does not find 家計, nor does a find the name that has a mark after
  // it.
  for (const auto& c : cases) {
    EXPECT_EQ(ProfileText(profile, c.section, u"KEY"), c.value)
        << std::string(c.section.begin(), c.section.end());
  }
}

TEST(ProfileFile, WritesIntoTheFirstOfSectionsOfOneNameAndFindsEveryKeyAfterwards) {
  ProfileFile profile =
      ProfileFile::Parse("[A]\r\nOne=1\r\n\r\n[b]\r\nTwo=2\r\n[a]\r\nThree=3\r\nOne=ignored\r\n");
  // [A] and [a] are one section. A new key goes into the first of them, but a key already there is
  // changed where it stands, so three=33 stays in the second. An unknown section is added at the
  // end, spelled as first given; c then joins [C].
  ASSERT_TRUE(profile.Set(u"a", u"Four", u"4"));
  ASSERT_TRUE(profile.Set(u"B", u"Five", u"5"));
  ASSERT_TRUE(profile.Set(u"C", u"Six", u"6"));
  ASSERT_TRUE(profile.Set(u"A", u"three", u"33"));
  ASSERT_TRUE(profile.Set(u"\u2010", u"Seven", u"7"));
  ASSERT_TRUE(profile.Set(u"c", u"Eight", u"8"));
  EXPECT_EQ(profile.ToBytes(),
            "[A]\r\nOne=1\r\nFour=4\r\n\r\n[b]\r\nTwo=2\r\nFive=5\r\n[a]\r\nthree=33\r\n"
            "One=ignored\r\n[C]\r\nSix=6\r\nEight=8\r\n[\x81\x5D]\r\nSeven=7\r\n");
  const struct {
    std::u16string section;
    std::u16string key;
    std::u16string value;
  } cases[] = {
      {u"a", u"One", u"1"},   {u"A", u"THREE", u"33"}, {u"a", u"Four", u"4"},
      {u"b", u"Five", u"5"},  {u"c", u"Six", u"6"},    {u"\u2010", u"Seven", u"7"},
      {u"C", u"eight", u"8"},
  };
  // The inserted lines have pushed later ones down, so keys are looked up once more after all the
  // writes.
  for (const auto& c : cases) {
    EXPECT_EQ(ProfileText(profile, c.section, c.key), c.value)
        << std::string(c.key.begin(), c.key.end());
  }
}

TEST(ProfileFile, RefusesASectionNameThatWouldJoinItsClosingBracket) {
  // A mark for the lead byte 0x81 right before "]" would be read back as "‐" and no bracket.
  ProfileFile profile = ProfileFile::Parse("[Path]\r\nLastSaveFile=old\r\n");
  // The bytes would be a, 0x81, 0x5D, the last two read as one character. The final bytes show
  // that the refused call left nothing behind.
  EXPECT_FALSE(profile.Set(u"a\xDC81", u"Key", u"v"));
  EXPECT_TRUE(profile.Set(u"a\xDC85", u"Key", u"v"));
  EXPECT_EQ(profile.ToBytes(), "[Path]\r\nLastSaveFile=old\r\n[a\x85]\r\nKey=v\r\n");
}

}  // namespace
}  // namespace velmora
