#include "core/ledger/ledger_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "core/encoding/cp932.h"
#include "core/files/atomic_file.h"
#include "core/files/line_file.h"
#include "core/ledger/entry_order.h"
#include "support/ledger_bytes.h"
#include "support/temp_folder.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

const fs::path kFixtures = fs::path(VELMORA_FIXTURES_DIR) / "ledger";

// Code 101 is listed twice on purpose: the first name must win. Code 199, used by a fixture, is
// left out so that its name comes back empty.
CategoryTable Table() {
  CategoryTable table;
  table.categories = {{u"001", u"給料"},
                      {u"101", u"食費"},
                      {u"102", u"交際費"},
                      {u"103", u"交通費"},
                      {u"101", u"二つ目の食費"}};
  return table;
}

struct Row {
  std::u16string date, code, name, description, amount;
  bool operator==(const Row&) const = default;
};

std::vector<Row> Rows(const Ledger& ledger) {
  std::vector<Row> rows;
  for (size_t i = 0; i < ledger.size(); ++i) {
    rows.push_back(
        {ledger.Date(i), ledger.Code(i), ledger.Name(i), ledger.Description(i), ledger.Amount(i)});
  }
  return rows;
}

// A ledger of entries put in from their fields, as the main window puts them in.
Ledger Typed(std::initializer_list<std::array<std::u16string_view, 5>> rows) {
  Ledger ledger;
  for (const auto& [date, code, description, amount, name] : rows) {
    // Puts each row at the end, so the entries keep the order given here whatever their dates. The
    // name comes last in a row because it isn't part of the line's bytes.
    ledger.Insert(ledger.size(), EncodeEntryLine(date, code, description, amount).value(), name);
  }
  return ledger;
}

std::string Read(const fs::path& file) { return ReadWholeFile(file).value(); }

// Reads `source` and writes the entries to a new file; gives that file's bytes.
std::string ReadAndWriteBack(const fs::path& source) {
  testing::TempFolder folder;
  const std::optional<Ledger> entries = ReadLedgerFile(source, Table());
  EXPECT_TRUE(entries.has_value());
  if (!entries) return {};
  EXPECT_EQ(WriteLedgerFile(folder / "copy.vlm", *entries), SaveResult::Saved);
  return Read(folder / "copy.vlm");
}

// Only the first three commas cut a line; later ones stay in the amount, as in "1,280" and "a,b".
TEST(ReadLedgerFile, CutsEveryLineAndLooksUpTheFirstMatchingCategory) {
  const std::optional<Ledger> entries = ReadLedgerFile(kFixtures / "windows_form.vlm", Table());
  ASSERT_TRUE(entries.has_value());
  EXPECT_EQ(Rows(*entries), (std::vector<Row>{
                                {u"2026/12/01", u"001", u"給料", u"給料１２月分", u"250000"},
                                {u"2026/12/05", u"101", u"食費", u"スーパー～セール～", u"1,280"},
                                {u"2026/12/05", u"102", u"交際費", u"友人と夕食", u"a,b"},
                                {u"2026/12/10", u"199", u"", u"不明な区分", u"300"},
                                {u"2026/12/24", u"103", u"交通費", u"ﾀｸｼｰ代≒ⅰⅠ￢", u"980"},
                            }));
}

// A line with fewer than three commas fills its fields from the left and leaves the rest empty, so
// one without a comma is all date. Writing it back adds no commas for the missing fields.
TEST(ReadLedgerFile, KeepsShortLinesWholeAndSkipsEmptyOnes) {
  const std::optional<Ledger> entries = ReadLedgerFile(kFixtures / "irregular_lines.vlm", Table());
  ASSERT_TRUE(entries.has_value());
  EXPECT_EQ(Rows(*entries), (std::vector<Row>{
                                {u"2026/12/01", u"101", u"食費", u"弁当", u"500"},
                                {u"2026/12/02", u"101", u"食費", u"メモだけ", u""},
                                {u"ただの一行", u"", u"", u"", u""},
                                {u"2026/12/03", u"", u"", u"", u""},
                                {u"2026/12/04", u"102", u"交際費", u"電車", u"200"},
                            }));
  // Every line's text comes back; only the breaks take the CR LF form.
  EXPECT_EQ(DecodeCp932(ReadAndWriteBack(kFixtures / "irregular_lines.vlm")),
            u"2026/12/01,101,弁当,500\r\n2026/12/02,101,メモだけ\r\nただの一行\r\n"
            u"2026/12/03\r\n2026/12/04,102,電車,200\r\n");
}

// The two cases must stay apart for the caller: no ledger at all for a file that can't be read, a
// ledger without entries for one of zero bytes.
TEST(ReadLedgerFile, GivesNothingForAMissingFileAndNoEntriesForAnEmptyOne) {
  testing::TempFolder folder;
  EXPECT_EQ(ReadLedgerFile(folder / "missing.vlm", Table()), std::nullopt);
  ASSERT_TRUE(WriteFileAtomically(folder / "empty.vlm", ""));
  const std::optional<Ledger> entries = ReadLedgerFile(folder / "empty.vlm", Table());
  ASSERT_TRUE(entries.has_value());
  EXPECT_TRUE(entries->empty());
}

TEST(LedgerRoundTrip, WritesBackTheSameBytesForWindowsFormAndInvalidBytes) {
  for (const char* name : {"windows_form.vlm", "invalid_bytes.vlm"}) {
    EXPECT_EQ(ReadAndWriteBack(kFixtures / name), Read(kFixtures / name)) << name;
  }
}

TEST(LedgerRoundTrip, WritesBackEveryCharacterInTheFormWindowsWrites) {
  // Every character CP932 can hold, in the form the encoder writes, twenty to a line.
  std::string file;
  std::u16string description;
  const auto flush = [&] {
    file += "2026/12/01,101," + EncodeCp932(description).value() + ",100\r\n";
    description.clear();
  };
  // An int, because a char16_t would wrap from 0xFFFF to 0 and the loop would never end.
  for (int unit = 0; unit < 0x10000; ++unit) {
    const auto character = static_cast<char16_t>(unit);
    // Surrogates are halves of a pair and no characters on their own.
    if (unit >= 0xD800 && unit < 0xE000) continue;
    // CR and LF can be encoded but would cut the line. A comma may stay: it moves the borders of
    // the fields and not the bytes written.
    if (unit == '\r' || unit == '\n' || !IsCp932Encodable({&character, 1})) continue;
    description.push_back(character);
    if (description.size() == 20) flush();
  }
  // Writes the characters left over after the last full line of twenty.
  flush();
  EXPECT_EQ(testing::LedgerFileBytes(Ledger::Parse(file, Table())), file);
}

TEST(LedgerRoundTrip, KeepsTheCodeOfACharacterThatHasTwo) {
  const Ledger entries =
      Ledger::Parse("2026/12/01,101,\x87\x90,1\r\n2026/12/02,\xED\x40,a,\xFA\x54\r\n", Table());
  EXPECT_EQ(testing::LedgerFileBytes(entries),
            "2026/12/01,101,\x87\x90,1\r\n2026/12/02,\xED\x40,a,\xFA\x54\r\n");
  EXPECT_EQ(entries.Name(0), u"食費");
  EXPECT_EQ(entries.Description(0), u"≒");
}

// The name of a code is looked up once and then remembered by the code's bytes: codes that
// differ in one byte, in their length, or in what follows them (a comma or the line's end)
// must each keep their own name.
TEST(LedgerRoundTrip, LooksUpEachCodeByAllOfItsBytes) {
  // 10 and 1011 share their start with 101 but have no category, so a lookup by only part of the
  // code would show. 103 and the second 101 end with their lines. The last two lines repeat codes
  // seen earlier, after others have come between.
  const Ledger entries = Ledger::Parse(
      "2026/12/01,101,a,1\r\n2026/12/01,102,a,1\r\n2026/12/01,10,a,1\r\n"
      "2026/12/01,1011,a,1\r\n2026/12/01,103\r\n2026/12/01,001,a,1\r\n2026/12/01,,a,1\r\n"
      "2026/12/01,101\r\n2026/12/01,102,a,1\r\n",
      Table());
  std::vector<std::u16string> names;
  for (size_t i = 0; i < entries.size(); ++i) names.push_back(entries.Name(i));
  EXPECT_EQ(names, (std::vector<std::u16string>{u"食費", u"交際費", u"", u"", u"交通費", u"給料",
                                                u"", u"食費", u"交際費"}));
}

// A file is read in blocks of a few hundred kilobytes: a line of the first block must keep
// its own bytes and name when the blocks after it arrive.
TEST(LedgerRoundTrip, KeepsALineOfAFileReadInManyBlocks) {
  testing::TempFolder folder;
  std::string file = "2026/12/01,101,\x87\x90,1\r\n";
  for (int i = 0; i < 40'000; ++i) file += "2026/12/02,102,abc,2\r\n";
  ASSERT_TRUE(WriteFileAtomically(folder / "big.vlm", file));
  const std::optional<Ledger> entries = ReadLedgerFile(folder / "big.vlm", Table());
  ASSERT_TRUE(entries.has_value());
  ASSERT_EQ(entries->size(), 40'001u);
  EXPECT_EQ(entries->LineBytes(0), "2026/12/01,101,\x87\x90,1");
  EXPECT_EQ(entries->Name(0), u"食費");
  EXPECT_EQ(entries->LineBytes(40'000), "2026/12/02,102,abc,2");
  EXPECT_EQ(entries->Name(40'000), u"交際費");
}

// The file is read 128 KiB at a time: a CR LF that straddles two reads is one break, and a
// line longer than a read is one line.
TEST(ReadLedgerFile, CutsLinesAcrossTheReadsOfTheFile) {
  constexpr size_t kRead = 128 * 1024;
  // The CR LF after the first line ends exactly with the first read, then has its CR in one read
  // and its LF in the next, then opens the second read. The last length makes one line run over
  // more than three reads.
  for (const size_t first : {kRead - 2, kRead - 1, kRead, 3 * kRead + 5}) {
    testing::TempFolder folder;
    const std::string file = std::string(first, 'x') + "\r\n2026/12/01,101,a,1\r\n\r\nb,2";
    ASSERT_TRUE(WriteFileAtomically(folder / "cut.vlm", file));
    const std::optional<Ledger> entries = ReadLedgerFile(folder / "cut.vlm", Table());
    ASSERT_TRUE(entries.has_value());
    // The empty line gives no entry, and "b,2" counts although no break ends it.
    ASSERT_EQ(entries->size(), 3u) << first;
    EXPECT_EQ(entries->LineBytes(0), std::string(first, 'x')) << first;
    EXPECT_EQ(entries->LineBytes(1), "2026/12/01,101,a,1") << first;
    EXPECT_EQ(entries->LineBytes(2), "b,2") << first;
  }
}

TEST(LedgerRoundTrip, CountsTheLoadedLinesThatAreNotEntries) {
  const struct {
    const char* what;
    std::string file;
    size_t entries;
    size_t notEntries;
  } cases[] = {
      {"entries only", "2002/10/05,101,a,1\r\n2002/10/06,101,a,b,1\r\n", 2, 0},
      {"empty lines are no lines", "\r\n2002/10/05,101,a,1\r\n\r\n", 1, 0},
      {"too few commas, no date, a date of another form",
       "2002/10/05,101,a\r\nxyz\r\n2002/1/5,101,a,1\r\n2002/10/05x,1,a,1\r\n", 4, 4},
      // UTF-16: each break byte is followed by a NUL, which makes lines of its own.
      {"a file of another encoding", std::string("a\0,\0\r\0\n\0b\0", 10), 3, 3},
      // One line of NUL bytes without a break, as a file of zeros is.
      {"NUL bytes", std::string(1 << 20, '\0'), 1, 1},
  };
  for (const auto& c : cases) {
    const Ledger ledger = Ledger::Parse(c.file, Table());
    EXPECT_EQ(ledger.size(), c.entries) << c.what;
    EXPECT_EQ(ledger.LoadedLinesNotEntries(), c.notEntries) << c.what;
  }
}

// The load remembers each code's name by the code's bytes; the plain way asks the table for
// every line's decoded code. Codes of every length up to five, of bytes that make them differ
// in one byte, and followed by a comma or by the line's end.
TEST(LedgerRoundTrip, NamesAgreeWithAskingTheTableForEveryLine) {
  std::mt19937 random(5);
  constexpr char kCodeBytes[] = {'0', '1', '2', '3', ' ', '\x82', '\xA0'};
  std::string file;
  for (int i = 0; i < 5000; ++i) {
    std::string code(std::uniform_int_distribution<size_t>(0, 5)(random), '0');
    for (char& byte : code) byte = kCodeBytes[std::uniform_int_distribution<size_t>(0, 6)(random)];
    file += "2026/12/01," + code + (random() % 4 == 0 ? "" : ",a,1") + "\r\n";
  }
  const CategoryTable table = Table();
  const Ledger ledger = Ledger::Parse(file, table);
  ASSERT_EQ(ledger.size(), 5000u);
  for (size_t i = 0; i < ledger.size(); ++i) {
    const std::optional<size_t> found = table.Find(ledger.Code(i));
    ASSERT_EQ(ledger.Name(i), found ? table.categories[*found].name : u"") << ledger.LineBytes(i);
  }
}

TEST(LedgerFilePieces, WritesLoadedAndPutInLinesEachOnceInTheirNewOrder) {
  // Mixes CR LF, a lone LF, an empty line and a last line without a break. Six entries come out, a
  // to f, and each is written with CR LF.
  Ledger ledger = Ledger::Parse("a,1\r\nb,2\r\n\r\nc,3\nd,4\r\ne,5\r\nf,6", Table());
  ledger.Insert(2, "x,9", u"");
  // With x at 2 the order is a, b, x, c, d, e, f, so 4 is d, a line from the middle of the loaded
  // bytes. Its neighbours must still be written whole.
  ledger.Remove(4);
  ledger.Insert(0, "y,8", u"");
  EXPECT_EQ(testing::LedgerFileBytes(ledger), "y,8\r\na,1\r\nb,2\r\nx,9\r\nc,3\r\ne,5\r\nf,6\r\n");
  // These lines have no real dates; the text before the first comma serves as one, so the sort
  // goes by letter and takes y and x to the end.
  SortByDate(ledger);
  EXPECT_EQ(testing::LedgerFileBytes(ledger), "a,1\r\nb,2\r\nc,3\r\ne,5\r\nf,6\r\nx,9\r\ny,8\r\n");
}

TEST(WriteLedgerFile, WritesEachEntryAsOneLineEndedByCrLf) {
  testing::TempFolder folder;
  const Ledger entries = Typed({
      {u"2002/10/05", u"101", u"a,b", u"500", u"食費"},
      {u"2002/10/06", u"001", u"給料", u"1,000", u"給料"},
  });
  ASSERT_EQ(WriteLedgerFile(folder / "l.vlm", entries), SaveResult::Saved);
  EXPECT_EQ(Read(folder / "l.vlm"),
            EncodeCp932(u"2002/10/05,101,a,b,500\r\n2002/10/06,001,給料,1,000\r\n").value());
  ASSERT_EQ(WriteLedgerFile(folder / "l.vlm", Ledger()), SaveResult::Saved);
  EXPECT_EQ(Read(folder / "l.vlm"), "");
}

TEST(WriteLedgerFile, ReportsFailuresAndLeavesTheOldFileWhole) {
  testing::TempFolder folder;
  const fs::path file = folder / "l.vlm";
  ASSERT_TRUE(WriteFileAtomically(file, "old\r\n"));
  const Ledger entries = Typed({
      {u"2002/10/05", u"101", u"ok", u"1", u""},
      {u"2002/10/05", u"101", u"弁当", u"1", u""},
  });
  for (const fs::path& target : {folder / "missing" / "l.vlm", folder.path()}) {
    EXPECT_EQ(WriteLedgerFile(target, entries), SaveResult::Failed);
    EXPECT_EQ(Read(file), "old\r\n");
  }
}

TEST(MonthHasChanged, ComparesTheMonthOfTheLastEntryOnly) {
  // The first entry is of November in every case, so a result of true can only come from the last
  // one.
  const auto entries = [](std::u16string lastDate) {
    return Ledger::Parse(EncodeCp932(u"2002/11/01,101,a,1\r\n" + lastDate + u",101,a,1").value(),
                         Table());
  };
  // The year plays no part: 2001/11 against 11 is no change. A date without a readable month never
  // counts as changed; if "1x" were taken for 1, it would differ from 11 and give true. The day
  // may be missing, as in "2002/12".
  const struct {
    std::u16string lastDate;
    int month;
    bool changed;
  } cases[] = {
      {u"2002/10/31", 11, true}, {u"2002/10/31", 10, false}, {u"2001/11/30", 11, false},
      {u"2002/ 9/30", 9, false}, {u"2002/1x/30", 11, false}, {u"2002/", 11, false},
      {u"", 11, false},          {u"2002/12", 11, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MonthHasChanged(entries(c.lastDate), c.month), c.changed)
        << std::string(c.lastDate.begin(), c.lastDate.end());
  }
  // Without a last entry there is no month to compare, so nothing has changed.
  EXPECT_FALSE(MonthHasChanged(Ledger(), 11));
}

}  // namespace
}  // namespace velmora
