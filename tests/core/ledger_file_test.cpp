#include "core/ledger/ledger_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/encoding/cp932.h"
#include "core/files/atomic_file.h"
#include "core/files/line_file.h"
#include "support/temp_folder.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

const fs::path kFixtures = fs::path(VELMORA_FIXTURES_DIR) / "ledger";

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

std::vector<Row> Rows(const std::vector<Entry>& entries) {
  std::vector<Row> rows;
  for (const Entry& entry : entries) {
    rows.push_back({std::u16string(entry.date()), std::u16string(entry.code()), entry.name(),
                    std::u16string(entry.description()), std::u16string(entry.amount())});
  }
  return rows;
}

std::string Read(const fs::path& file) { return ReadWholeFile(file).value(); }

// Reads `source` and writes the entries to a new file; gives that file's bytes.
std::string ReadAndWriteBack(const fs::path& source) {
  testing::TempFolder folder;
  const std::optional<std::vector<Entry>> entries = ReadLedgerFile(source, Table());
  EXPECT_TRUE(entries.has_value());
  if (!entries) return {};
  EXPECT_EQ(WriteLedgerFile(folder / "copy.vlm", *entries), SaveOutcome::Saved);
  return Read(folder / "copy.vlm");
}

TEST(ReadLedgerFile, CutsEveryLineAndLooksUpTheFirstMatchingCategory) {
  const std::optional<std::vector<Entry>> entries =
      ReadLedgerFile(kFixtures / "windows_form.vlm", Table());
  ASSERT_TRUE(entries.has_value());
  EXPECT_EQ(Rows(*entries), (std::vector<Row>{
                                {u"2026/12/01", u"001", u"給料", u"給料１２月分", u"250000"},
                                {u"2026/12/05", u"101", u"食費", u"スーパー～セール～", u"1,280"},
                                {u"2026/12/05", u"102", u"交際費", u"友人と夕食", u"a,b"},
                                {u"2026/12/10", u"199", u"", u"不明な区分", u"300"},
                                {u"2026/12/24", u"103", u"交通費", u"ﾀｸｼｰ代≒ⅰⅠ￢", u"980"},
                            }));
}

TEST(ReadLedgerFile, KeepsShortLinesWholeAndSkipsEmptyOnes) {
  const std::optional<std::vector<Entry>> entries =
      ReadLedgerFile(kFixtures / "irregular_lines.vlm", Table());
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

TEST(ReadLedgerFile, GivesNothingForAMissingFileAndNoEntriesForAnEmptyOne) {
  testing::TempFolder folder;
  EXPECT_EQ(ReadLedgerFile(folder / "missing.vlm", Table()), std::nullopt);
  ASSERT_TRUE(WriteFileAtomically(folder / "empty.vlm", ""));
  const std::optional<std::vector<Entry>> entries = ReadLedgerFile(folder / "empty.vlm", Table());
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
  for (int unit = 0; unit < 0x10000; ++unit) {
    const auto character = static_cast<char16_t>(unit);
    if (unit >= 0xD800 && unit < 0xE000) continue;
    if (unit == '\r' || unit == '\n' || !IsCp932Encodable({&character, 1})) continue;
    description.push_back(character);
    if (description.size() == 20) flush();
  }
  flush();
  const std::vector<Entry> entries = ParseLedger(file, Table());
  EXPECT_EQ(FormatLedger(entries), file);
}

TEST(LedgerRoundTrip, RewritesADuplicateFormInTheFormWindowsWrites) {
  const std::vector<Entry> entries = ParseLedger("2026/12/01,101,\x87\x90,1\r\n", Table());
  EXPECT_EQ(FormatLedger(entries), "2026/12/01,101,\x81\xE0,1\r\n");
}

TEST(WriteLedgerFile, WritesEachEntryAsOneLineEndedByCrLf) {
  testing::TempFolder folder;
  const std::vector<Entry> entries = {
      Entry::FromFields(u"2002/10/05", u"101", u"a,b", u"500", u"食費"),
      Entry::FromFields(u"2002/10/06", u"001", u"給料", u"1,000", u"給料"),
  };
  ASSERT_EQ(WriteLedgerFile(folder / "l.vlm", entries), SaveOutcome::Saved);
  EXPECT_EQ(Read(folder / "l.vlm"),
            EncodeCp932(u"2002/10/05,101,a,b,500\r\n2002/10/06,001,給料,1,000\r\n").value());
  ASSERT_EQ(WriteLedgerFile(folder / "l.vlm", {}), SaveOutcome::Saved);
  EXPECT_EQ(Read(folder / "l.vlm"), "");
}

TEST(WriteLedgerFile, ReportsFailuresAndLeavesTheOldFileWhole) {
  testing::TempFolder folder;
  const fs::path file = folder / "l.vlm";
  ASSERT_TRUE(WriteFileAtomically(file, "old\r\n"));
  const struct {
    std::u16string description;
    fs::path target;
    SaveOutcome outcome;
  } cases[] = {
      {u"caf\u00E9", file, SaveOutcome::Unencodable},
      {u"\U0001F600", file, SaveOutcome::Unencodable},
      {u"弁当", folder / "missing" / "l.vlm", SaveOutcome::WriteFailed},
      {u"弁当", folder.path(), SaveOutcome::WriteFailed},
  };
  for (const auto& c : cases) {
    const std::vector<Entry> entries = {
        Entry::FromFields(u"2002/10/05", u"101", u"ok", u"1", u""),
        Entry::FromFields(u"2002/10/05", u"101", c.description, u"1", u""),
    };
    EXPECT_EQ(WriteLedgerFile(c.target, entries), c.outcome);
    EXPECT_EQ(Read(file), "old\r\n");
  }
  EXPECT_EQ(FormatLedger({Entry::FromLine(u"\xD800")}), std::nullopt);
}

TEST(MonthHasChanged, ComparesTheMonthOfTheLastEntryOnly) {
  const auto entries = [](std::u16string lastDate) {
    return std::vector<Entry>{Entry::FromLine(u"2002/11/01,101,a,1"),
                              Entry::FromLine(lastDate + u",101,a,1")};
  };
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
  EXPECT_FALSE(MonthHasChanged({}, 11));
}

}  // namespace
}  // namespace velmora
