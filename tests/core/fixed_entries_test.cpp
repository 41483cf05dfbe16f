/*
 * Pins the behaviour of fixed entries, from one line of text to a dated entry in a chosen month. A
 * line reads as day, category code, description and amount; FixedEntryLine keeps the text next to
 * the optional entry, so lines that do not read survive a rewrite of the file. The file tests go
 * through CP932 bytes in a temporary folder, the month tests work on lines in memory, and the last
 * test checks what a user types before it becomes an entry. Most tests walk a table of cases with
 * EXPECT, so one bad row does not hide the others.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/fixed_entries/fixed_entries_file.h"
#include "core/fixed_entries/fixed_entry_input.h"
#include "core/fixed_entries/month_of_fixed_entries.h"
#include "core/program/program_files.h"
#include "support/cp932_text.h"
#include "support/file_bytes.h"
#include "support/temp_folder.h"

namespace velmora {
namespace {

using testing::Cp932;

// The day is 1 to 31 in ASCII digits, or the word 末日, which becomes kLastDay. A leading zero is
// taken (05 gives 5), but a full-width digit, a leading blank and 末 alone are refused. The first
// three commas split the line and the rest is the amount, so "31,105,x,1,000" gives the amount
// "1,000". An empty code, description or amount makes the line no entry.
TEST(FixedEntryTest, ReadsLinesThatHoldAnEntry) {
  const struct {
    std::u16string line;
    std::optional<FixedEntry> entry;
  } cases[] = {
      {u"25,001,給料,285000", FixedEntry{25, u"001", u"給料", u"285000"}},
      {u"末日,107,家賃,80000", FixedEntry{FixedEntry::kLastDay, u"107", u"家賃", u"80000"}},
      {u"1,105,動画配信,990", FixedEntry{1, u"105", u"動画配信", u"990"}},
      {u"31,105,x,1,000", FixedEntry{31, u"105", u"x", u"1,000"}},
      {u"05,105,x,1", FixedEntry{5, u"105", u"x", u"1"}},
      {u"0,105,x,1", std::nullopt},
      {u"32,105,x,1", std::nullopt},
      {u"１,105,x,1", std::nullopt},
      {u" 1,105,x,1", std::nullopt},
      {u"末,105,x,1", std::nullopt},
      {u"1,105,x", std::nullopt},
      {u"1,,x,1", std::nullopt},
      {u"1,105,,1", std::nullopt},
      {u"1,105,x,", std::nullopt},
      {u"", std::nullopt},
      {u"家賃", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ReadFixedEntry(c.line), c.entry) << std::string(c.line.begin(), c.line.end());
  }
  // Formatting turns kLastDay back into its word, and a comma in the amount needs no quoting
  // because the amount comes last.
  EXPECT_EQ(FormatFixedEntry({FixedEntry::kLastDay, u"107", u"家賃", u"80000"}),
            u"末日,107,家賃,80000");
  EXPECT_EQ(FormatFixedEntry({7, u"105", u"電話", u"1,980"}), u"7,105,電話,1,980");
}

TEST(FixedEntriesFileTest, KeepsInvalidLinesAndWritesEveryLineBack) {
  testing::TempFolder folder;
  const std::filesystem::path file = folder / kFixedEntriesFileName;
  // An invalid line, an empty line and a byte that is no CP932 character, then a last line
  // without its line break.
  const std::string bytes = Cp932(u"25,001,給料,285000\r\nこれは壊れた行\r\n\r\n") +
                            "3,105,\x80x,1\r\n" + Cp932(u"末日,107,家賃,80000");
  // The file is written as raw bytes because the test is about exact bytes: 0x80 could not come
  // from encoding any text.
  testing::WriteBytes(file, bytes);
  const std::optional<std::vector<FixedEntryLine>> lines = ReadFixedEntriesFile(file);
  ASSERT_TRUE(lines);
  // The empty line counts as a line, and so does the last one without its break, which makes five.
  ASSERT_EQ(lines->size(), 5u);
  EXPECT_EQ((*lines)[0].entry, (FixedEntry{25, u"001", u"給料", u"285000"}));
  EXPECT_EQ((*lines)[1], (FixedEntryLine{u"これは壊れた行", std::nullopt}));
  EXPECT_EQ((*lines)[2], (FixedEntryLine{u"", std::nullopt}));
  // Only the presence of the entry is checked, since the text chosen for 0x80 does not matter
  // here. What matters is that it turns back into the same byte, which the comparison after the
  // write shows.
  EXPECT_TRUE((*lines)[3].entry);
  EXPECT_EQ((*lines)[4].entry, (FixedEntry{FixedEntry::kLastDay, u"107", u"家賃", u"80000"}));

  // ASSERT stops the test here, because comparing the bytes would say nothing after a failed save.
  ASSERT_EQ(WriteFixedEntriesFile(file, *lines), SaveOutcome::Saved);
  EXPECT_EQ(testing::ReadBytes(file), bytes + "\r\n");
}

TEST(FixedEntriesFileTest, TheSampleFileReadsAndWritesBackWhole) {
  const std::filesystem::path sample =
      std::filesystem::path(VELMORA_FIXTURES_DIR) / "fixed_entries" / "vlmfixed.ini";
  // The fixture is only read; the copy goes to a temporary folder so that a test run leaves the
  // sample as it was.
  const std::optional<std::vector<FixedEntryLine>> lines = ReadFixedEntriesFile(sample);
  ASSERT_TRUE(lines);
  std::vector<bool> valid;
  for (const FixedEntryLine& line : *lines) valid.push_back(line.entry.has_value());
  // The lines are checked by position, so any edit of the sample file has to keep its fourth and
  // fifth lines unreadable and the other four valid.
  EXPECT_EQ(valid, (std::vector<bool>{true, true, true, false, false, true}));
  EXPECT_EQ(lines->back().entry, (FixedEntry{31, u"105", u"携帯電話", u"1,980"}));
  testing::TempFolder folder;
  ASSERT_EQ(WriteFixedEntriesFile(folder / kFixedEntriesFileName, *lines), SaveOutcome::Saved);
  // Only the last line, which had none, gains a line break.
  EXPECT_EQ(testing::ReadBytes(folder / kFixedEntriesFileName),
            testing::ReadBytes(sample) + "\r\n");
}

TEST(FixedEntriesFileTest, AMissingFileHoldsNoLinesAndUnencodableTextIsRefused) {
  testing::TempFolder folder;
  const std::filesystem::path file = folder / kFixedEntriesFileName;
  // A missing file gives an empty list and a path that cannot be read gives no value. Callers can
  // thus tell "nothing entered yet" from "do not write over this".
  EXPECT_EQ(ReadFixedEntriesFile(file), std::vector<FixedEntryLine>());
  testing::WriteBytes(file, "1,105,x,1\r\n");
  // CP932 has no é, so the save must refuse before it touches the file, whose old bytes are
  // compared next.
  EXPECT_EQ(WriteFixedEntriesFile(file, {FixedEntryLine::Of({1, u"105", u"café", u"1"})}),
            SaveOutcome::Unencodable);
  EXPECT_EQ(testing::ReadBytes(file), "1,105,x,1\r\n");
  std::filesystem::create_directory(folder / "folder.ini");
  EXPECT_EQ(ReadFixedEntriesFile(folder / "folder.ini"), std::nullopt);
}

// The result keeps the order of the lines, not of the dates, and leaves out the line that does not
// read: six lines give five dates. A day past the end of the month becomes its last day, so in
// April 31 and 30 both give 04/30 while 29 stays 04/29. The years 1900 and 2000 check the century
// rule for leap years: 1900 has no 29 February, 2000 has one.
TEST(MonthOfFixedEntriesTest, DatesEachEntryInTheMonthAndCutsDaysPastItsEnd) {
  std::vector<FixedEntryLine> lines;
  for (std::u16string_view text :
       {u"31,105,a,1", u"末日,107,b,2", u"29,105,c,3", u"壊れた行", u"1,001,d,4", u"30,105,e,5"}) {
    lines.push_back(FixedEntryLine::Read(text));
  }
  const struct {
    LedgerMonth month;
    std::vector<std::u16string> dates;
  } cases[] = {
      {{2024, 2}, {u"2024/02/29", u"2024/02/29", u"2024/02/29", u"2024/02/01", u"2024/02/29"}},
      {{2026, 2}, {u"2026/02/28", u"2026/02/28", u"2026/02/28", u"2026/02/01", u"2026/02/28"}},
      {{1900, 2}, {u"1900/02/28", u"1900/02/28", u"1900/02/28", u"1900/02/01", u"1900/02/28"}},
      {{2000, 2}, {u"2000/02/29", u"2000/02/29", u"2000/02/29", u"2000/02/01", u"2000/02/29"}},
      {{2026, 4}, {u"2026/04/30", u"2026/04/30", u"2026/04/29", u"2026/04/01", u"2026/04/30"}},
      {{2026, 12}, {u"2026/12/31", u"2026/12/31", u"2026/12/29", u"2026/12/01", u"2026/12/30"}},
  };
  for (const auto& c : cases) {
    std::vector<std::u16string> dates;
    for (const DatedFixedEntry& entry : DateFixedEntries(lines, c.month))
      dates.push_back(entry.date);
    EXPECT_EQ(dates, c.dates) << c.month.year << "/" << c.month.month;
  }
  // Beyond the date, the code, description and amount must come through unchanged.
  EXPECT_EQ(DateFixedEntries(lines, {2026, 12})[1],
            (DatedFixedEntry{u"2026/12/31", u"107", u"b", u"2"}));
  // One readable line among broken ones is enough; a list of broken lines counts the same as an
  // empty list.
  EXPECT_TRUE(HoldsFixedEntries(lines));
  EXPECT_FALSE(HoldsFixedEntries({FixedEntryLine::Read(u"壊れた行")}));
  EXPECT_FALSE(HoldsFixedEntries({}));
}

// Only the year and month are judged by the calendar: 2024/02/31 gives February 2024 although that
// day does not exist. Months 0 and 13, a five-digit year and a date without its day give no month.
TEST(MonthOfFixedEntriesTest, ReadsTheMonthOfAStoredDate) {
  const struct {
    std::u16string date;
    std::optional<int> year, month;
  } cases[] = {
      {u"2026/12/05", 2026, 12},
      {u"2024/02/31", 2024, 2},
      {u"2002/13/45", {}, {}},
      {u"2002/00/01", {}, {}},
      {u"12345/01/01", {}, {}},
      {u"2026/12", {}, {}},
      {u"", {}, {}},
  };
  for (const auto& c : cases) {
    const std::optional<LedgerMonth> month = ReadYearMonth(c.date);
    EXPECT_EQ(month.has_value(), c.year.has_value()) << std::string(c.date.begin(), c.date.end());
    // EXPECT lets the loop go on after a mismatch, so both values are tested before they are
    // dereferenced.
    if (month && c.year) {
      EXPECT_EQ(month->year, *c.year);
      EXPECT_EQ(month->month, *c.month);
    }
  }
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

TEST(FixedEntryInputTest, ChecksAsTheEntryFrameDoes) {
  const struct {
    const char* what;
    FixedEntryInput input;
    EntryInputVerdict verdict;
    // The amount expected in the checked entry. Full-width digits come back as ASCII ones, and a
    // refused input leaves it empty even where an amount was typed.
    std::u16string amount;
  } cases[] = {
      {"filled", {25, u"001", u"給料", u"285000"}, EntryInputVerdict::Accepted, u"285000"},
      {"full-width amount",
       {1, u"107", u"家賃", u"８００００"},
       EntryInputVerdict::Accepted,
       u"80000"},
      {"blanks count as filled", {1, u"107", u" ", u" "}, EntryInputVerdict::Accepted, u" "},
      {"no category", {1, u"", u"x", u"1"}, EntryInputVerdict::Incomplete, u""},
      {"no description", {1, u"107", u"", u"1"}, EntryInputVerdict::Incomplete, u""},
      {"no amount", {1, u"107", u"x", u""}, EntryInputVerdict::Incomplete, u""},
      {"a comma in the description", {1, u"107", u"a,b", u"1"}, EntryInputVerdict::Invalid, u""},
      {"a description CP932 lacks", {1, u"107", u"café", u"1"}, EntryInputVerdict::Invalid, u""},
      {"a line break in the amount", {1, u"107", u"x", u"1\n"}, EntryInputVerdict::Invalid, u""},
  };
  // Incomplete means an empty field, Invalid a filled one that the file could not hold. A single
  // blank counts as filled and is kept as it is.
  for (const auto& c : cases) {
    const FixedEntryCheck check = CheckFixedEntryInput(c.input);
    EXPECT_EQ(check.verdict, c.verdict) << c.what;
    EXPECT_EQ(check.entry.amount, c.amount) << c.what;
  }
}

}  // namespace
}  // namespace velmora
