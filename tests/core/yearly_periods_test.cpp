// The yearly summary with a closing day: each month is its period, read from the two files it
// spans, as the monthly reports read it.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "core/reports/yearly_summary.h"
#include "core/reports/yearly_table.h"
#include "report_lines.h"
#include "support/file_bytes.h"
#include "support/temp_folder.h"

namespace velmora {
namespace {

using testing::Cp932Lines;
using testing::WriteBytes;

// Salaries of amounts that are powers of two, so that a month's income names the lines it took.
class YearlyPeriodsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteBytes(folder_ / "vlmcode.ini", Cp932Lines({u"001,給料", u"101,食費"}));
    Write("202312.vlm", {u"2023/12/24,001,a,1", u"2023/12/25,001,a,2"});
    Write("202401.vlm", {u"2024/01/24,001,a,4", u"2024/01/25,001,a,8", u"2024/01/28,001,a,16",
                         u"2024/01/29,001,a,32"});
    Write("202402.vlm", {u"2024/02/24,001,a,64", u"2024/02/25,001,a,128", u"2024/02/28,001,a,256",
                         u"2024/02/29,001,a,512"});
    Write("202403.vlm",
          {u"2024/03/01,001,a,1024", u"2024/03/28,001,a,2048", u"2024/03/29,001,a,4096"});
    Write("202501.vlm", {u"2025/01/28,001,a,8192", u"2025/01/29,001,a,16384"});
    Write("202502.vlm", {u"2025/02/24,001,a,32768", u"2025/02/28,001,a,65536"});
    Write("202503.vlm", {u"2025/03/01,001,a,131072", u"2025/03/28,001,a,262144"});
    Write("202512.vlm", {u"2025/12/25,001,a,524288"});
  }

  void Write(const char* name, std::initializer_list<std::u16string_view> lines) {
    WriteBytes(folder_ / name, Cp932Lines(lines));
  }

  YearlySummary Year(int year, int closingDay) {
    return SummarizeYear(folder_ / "vlmcode.ini", folder_.path(), year, {}, {}, closingDay);
  }

  testing::TempFolder folder_;
};

TEST_F(YearlyPeriodsTest, EachMonthTakesTheDaysOfItsPeriod) {
  const struct {
    int closingDay;
    int year;
    int month;
    MonthStatus status;
    int32_t income;
  } cases[] = {
      // January's period starts in the December file of the year before.
      {24, 2024, 1, MonthStatus::Read, 2 + 4},
      {24, 2024, 2, MonthStatus::Read, 8 + 16 + 32 + 64},
      {24, 2024, 3, MonthStatus::Read, 128 + 256 + 512 + 1024},
      {24, 2024, 4, MonthStatus::Read, 2048 + 4096},
      {24, 2024, 5, MonthStatus::NoFile, 0},
      {24, 2025, 1, MonthStatus::Read, 0},
      {24, 2025, 2, MonthStatus::Read, 8192 + 16384 + 32768},
      // A month without its own file is the days after the closing day of the month before's.
      {24, 2026, 1, MonthStatus::Read, 524288},
      {24, 2026, 2, MonthStatus::NoFile, 0},
      // 28 in a leap year: February runs from 1/29 to 2/28, March from 2/29 to 3/28.
      {28, 2024, 1, MonthStatus::Read, 4 + 8 + 16},
      {28, 2024, 2, MonthStatus::Read, 32 + 64 + 128 + 256},
      {28, 2024, 3, MonthStatus::Read, 512 + 1024 + 2048},
      {28, 2024, 4, MonthStatus::Read, 4096},
      // And in 2025, whose February ends on the 28th: March starts on its own first day.
      {28, 2025, 1, MonthStatus::Read, 8192},
      {28, 2025, 2, MonthStatus::Read, 16384 + 32768 + 65536},
      {28, 2025, 3, MonthStatus::Read, 131072 + 262144},
      {28, 2025, 4, MonthStatus::Read, 0},
      // 末日: the calendar months, and no file no month.
      {0, 2024, 1, MonthStatus::Read, 4 + 8 + 16 + 32},
      {0, 2024, 2, MonthStatus::Read, 64 + 128 + 256 + 512},
      {0, 2026, 1, MonthStatus::NoFile, 0},
  };
  for (const auto& c : cases) {
    const std::string name = std::to_string(c.year) + "/" + std::to_string(c.month) + " closing " +
                             std::to_string(c.closingDay);
    const YearlySummary summary = Year(c.year, c.closingDay);
    const YearlyMonth& month = summary.months[static_cast<size_t>(c.month - 1)];
    EXPECT_EQ(summary.closingDay, c.closingDay) << name;
    EXPECT_EQ(month.status, c.status) << name;
    EXPECT_EQ(month.incomeTotal, c.income) << name;
  }
}

TEST_F(YearlyPeriodsTest, EveryLineOfTheFolderCountsInOneMonth) {
  int64_t income = 0;
  for (int year = 2023; year <= 2026; ++year) income += Year(year, 24).incomeTotal;
  EXPECT_EQ(income, 1048575);
}

// A month that does not read is named by its own ledger, as the balance carried over names it.
TEST_F(YearlyPeriodsTest, AFileThatDoesNotReadFailsBothMonthsItServes) {
  // A line without its day belongs to no month: February's period and March's fail.
  Write("202402.vlm", {u"2024/02/2X,001,a,64"});
  Write("202406.vlm", {u"2024-06-10,001,a,5", u"2024/06/11,001,a,7"});
  const YearlySummary summary = Year(2024, 24);
  EXPECT_EQ(summary.months[1].status, MonthStatus::Unreadable);
  EXPECT_EQ(summary.months[2].status, MonthStatus::Unreadable);
  EXPECT_EQ(summary.UnreadableFiles(),
            (std::vector<std::filesystem::path>{folder_ / "202402.vlm", folder_ / "202403.vlm"}));
  // A line not of the ledger form that still has its day counts in the month it falls in.
  ASSERT_EQ(summary.MonthsWithMalformedLines().size(), 1u);
  EXPECT_EQ(summary.MonthsWithMalformedLines()[0]->file, folder_ / "202406.vlm");
  EXPECT_EQ(summary.MonthsWithMalformedLines()[0]->malformedLines, 1);
  EXPECT_EQ(summary.months[5].incomeTotal, 12);
}

// ---- Generated years against twelve files, each holding exactly its period's lines.

std::u16string GeneratedLine(std::mt19937& random, LedgerMonth month, int day) {
  static const char* const kCodes[] = {"001", "002", "101", "102", "9"};
  char line[64];
  // One line in about thirty is not of the ledger form but keeps its day where it stands.
  const char separator = random() % 30 == 0 ? '-' : '/';
  std::snprintf(line, sizeof line, "%04d%c%02d%c%02d,%s,x,%u", month.year, separator, month.month,
                separator, day, kCodes[random() % std::size(kCodes)],
                static_cast<unsigned>(1 + random() % 90000));
  return std::u16string(line, line + std::char_traits<char>::length(line));
}

std::string Bytes(const std::vector<std::u16string>& lines) {
  std::string bytes;
  for (const std::u16string& line : lines) bytes += Cp932Lines({line});
  return bytes;
}

TEST(YearlyPeriodsDifferentialTest, AYearReadsAsTwelveFilesOfItsPeriods) {
  std::mt19937 random(20261224);
  const std::string codes = Cp932Lines({u"001,給料", u"002,賞与", u"101,食費", u"102,光熱費"});
  for (int round = 0; round < 40; ++round) {
    const int closingDay = 1 + static_cast<int>(random() % 28);
    const int year = 2023 + static_cast<int>(random() % 3);
    testing::TempFolder periods;
    testing::TempFolder reference;
    WriteBytes(periods / "vlmcode.ini", codes);
    WriteBytes(reference / "vlmcode.ini", codes);
    // From the December before the year, whose last days are January's, to December.
    std::vector<std::u16string> tail;  // the lines of the month before after the closing day
    bool tailFile = false;
    for (LedgerMonth month{year - 1, 12}; month <= LedgerMonth{year, 12}; month = *month.Next()) {
      const bool file = random() % 8 != 0;
      std::vector<std::u16string> lines;
      std::vector<std::u16string> taken = tail;
      tail.clear();
      for (int k = file ? static_cast<int>(random() % 30) : 0; k > 0; --k) {
        const int day = 1 + static_cast<int>(random() % 31);
        lines.push_back(GeneratedLine(random, month, day));
        (day <= closingDay ? taken : tail).push_back(lines.back());
      }
      if (file) WriteBytes(periods / month.FileName(), Bytes(lines));
      if (month.year == year && (file || tailFile)) {
        WriteBytes(reference / month.FileName(), Bytes(taken));
      }
      tailFile = file;
    }
    const std::string name = std::to_string(year) + " closing " + std::to_string(closingDay);
    const YearlySummary period =
        SummarizeYear(periods / "vlmcode.ini", periods.path(), year, {}, {}, closingDay);
    const YearlySummary whole = SummarizeYear(reference / "vlmcode.ini", reference.path(), year);
    EXPECT_EQ(YearlyCsv(BuildYearlyTable(period, 50000)), YearlyCsv(BuildYearlyTable(whole, 50000)))
        << name;
    for (size_t m = 0; m < kMonthsInYear; ++m) {
      EXPECT_EQ(period.months[m].status, whole.months[m].status) << name << " month " << m + 1;
      EXPECT_EQ(period.months[m].malformedLines, whole.months[m].malformedLines)
          << name << " month " << m + 1;
    }
  }
}

}  // namespace
}  // namespace velmora
