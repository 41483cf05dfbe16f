#include "core/balance/year_carry_over.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/encoding/utf8.h"
#include "core/print/file_prints.h"
#include "core/print/page_layout.h"
#include "core/reports/read_problems.h"
#include "core/reports/yearly_table.h"
#include "print_measure.h"
#include "report_lines.h"
#include "support/file_bytes.h"
#include "support/temp_folder.h"

namespace velmora {
namespace {

using testing::Cp932Lines;
using testing::WriteBytes;

// A household's 2002: 収支 247000 in January and -58000 in February, no March, an April whose
// amount does not read, and October's salary. December 2001 is the folder's earliest ledger.
class YearCarryOverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteBytes(folder_ / "vlmcode.ini", Cp932Lines({u"001,給料", u"101,食費"}));
    Write("200112.vlm", {u"2001/12/24,101,ケーキ,4000", u"2001/12/25,001,給料,200000"});
    Write("200201.vlm", {u"2002/01/05,101,米,3000", u"2002/01/25,001,給料,250000"});
    Write("200202.vlm", {u"2002/02/10,101,旅行,308000", u"2002/02/25,001,給料,250000"});
    Write("200204.vlm", {u"2002/04/01,101,米,千円"});
    Write("200210.vlm", {u"2002/10/25,001,給料,250000"});
  }

  void Write(const char* name, std::initializer_list<std::u16string_view> lines) {
    WriteBytes(folder_ / name, Cp932Lines(lines));
  }

  YearFiles Files(int closingDay) const {
    return {folder_ / "vlmcode.ini", folder_.path(), folder_ / "vlmbalance.ini", closingDay};
  }

  // The rows as the window shows them, cells between bars.
  std::vector<std::string> CarryOverRows(const YearlySummary& summary) {
    std::vector<std::string> rows;
    for (const YearlyTableRow& row : BuildYearlyTable(summary).rows) {
      if (row.kind != YearlyTableRow::Kind::CarriedIn &&
          row.kind != YearlyTableRow::Kind::MonthEndBalance) {
        continue;
      }
      std::string text = EncodeUtf8(row.label);
      for (size_t column = 0; column < kYearlyColumns; ++column) {
        text += "|" + EncodeUtf8(YearlyCellText(row, column));
      }
      rows.push_back(text);
    }
    return rows;
  }

  testing::TempFolder folder_;
  CarryOverChains chains_;
};

TEST_F(YearCarryOverTest, TheMonthsCarryTheBalanceFromTheCheckpoint) {
  WriteBytes(folder_ / "vlmbalance.ini", "200201,100000\r\n200202,-5000,2002/02/28\r\n");
  const YearlySummary summary = SummarizeYearOfFiles(Files(0), 2002, &chains_);
  // March has no file and counts 0; April does not read, so every balance after it is unknown;
  // the months without a file show none, and no balance adds up over the year.
  EXPECT_EQ(CarryOverRows(summary), (std::vector<std::string>{
                                        "前月繰越|100,000|347,000||284,000||||||—||||",
                                        "月末残高|347,000|284,000||—||||||—||||",
                                    }));
  const std::string csv = YearlyCsv(BuildYearlyTable(summary));
  EXPECT_NE(csv.find("\r\n前月繰越,100000,347000,,284000,,,,,,,,,,\r\n"
                     "月末残高,347000,284000,,,,,,,,,,,,\r\n"),
            std::string::npos)
      << csv;
  EXPECT_EQ(DescribeYearProblems(summary).back(),
            u"200204.vlm を集計できないため、繰越はわかりません。");
}

TEST_F(YearCarryOverTest, TheMonthsOfTheClosingDayCarryFromTheEarliestLedger) {
  // With the 24th: December 2001 holds only the cake, January the December salary and the
  // rice, March February's salary, and May April's days after the 24th, which read.
  const YearlySummary summary = SummarizeYearOfFiles(Files(24), 2002, &chains_);
  EXPECT_EQ(CarryOverRows(summary), (std::vector<std::string>{
                                        "前月繰越|-4,000|193,000|135,000|385,000|—|||||—|—|||",
                                        "月末残高|193,000|135,000|385,000|—|—|||||—|—|||",
                                    }));
  EXPECT_EQ(summary.months[2].difference, 250000);
}

TEST_F(YearCarryOverTest, TheRowsAppearWithABalanceFileOrAClosingDay) {
  const struct {
    bool balanceFile;
    int closingDay;
    bool rows;
  } cases[] = {{false, 0, false}, {true, 0, true}, {false, 24, true}, {true, 1, true}};
  for (const auto& c : cases) {
    const std::string name =
        std::to_string(c.balanceFile) + " closing " + std::to_string(c.closingDay);
    std::filesystem::remove(folder_ / "vlmbalance.ini");
    if (c.balanceFile) WriteBytes(folder_ / "vlmbalance.ini", "");
    EXPECT_EQ(YearShowsCarryOver(Files(c.closingDay)), c.rows) << name;
    EXPECT_EQ(SummarizeYearOfFiles(Files(c.closingDay), 2002, &chains_).carryOvers.has_value(),
              c.rows)
        << name;
    // A window without the main window's chains shows none.
    EXPECT_FALSE(SummarizeYearOfFiles(Files(c.closingDay), 2002, nullptr).carryOvers) << name;
  }
  // Without either the year's CSV file is the one written without balances.
  std::filesystem::remove(folder_ / "vlmbalance.ini");
  EXPECT_EQ(
      YearlyCsv(BuildYearlyTable(SummarizeYearOfFiles(Files(0), 2002, &chains_))),
      YearlyCsv(BuildYearlyTable(SummarizeYear(folder_ / "vlmcode.ini", folder_.path(), 2002))));
}

TEST_F(YearCarryOverTest, NothingOnHandReadsZeroAndAShortfallIsRed) {
  WriteBytes(folder_ / "vlmbalance.ini", "200201,-247000\r\n");
  const YearlyTable table = BuildYearlyTable(SummarizeYearOfFiles(Files(0), 2002, &chains_));
  const YearlyTableRow& carriedIn = table.rows[table.rows.size() - 2];
  const YearlyTableRow& monthEnd = table.rows.back();
  EXPECT_EQ(YearlyCellText(carriedIn, 0), u"-247,000");
  EXPECT_EQ(YearlyCellText(monthEnd, 0), u"0");
  EXPECT_TRUE(ShowsNegativeInRed(carriedIn.kind));
  EXPECT_TRUE(ShowsNegativeInRed(monthEnd.kind));
  EXPECT_FALSE(ShowsNegativeInRed(YearlyTableRow::Kind::IncomeTotal));
}

TEST_F(YearCarryOverTest, TheYearPrintsTheMonthsAndBalancesOfTheWindow) {
  const ReportFiles files{folder_ / "vlmcode.ini", folder_ / "vlmbudget.ini",
                          folder_ / "vlmbalance.ini"};
  const PrintDocument document = YearPrint(files, folder_.path(), 2002, u"", 24, &chains_);
  const testing::CountingMeasure measure;
  const std::vector<std::string> texts = testing::PageTexts(PageLayout(document, measure).Page(0));
  const auto caption =
      std::find(texts.begin(), texts.end(), "締め日 24日: 各月は前月25日から当月24日まで");
  ASSERT_NE(caption, texts.end());
  EXPECT_EQ(*(caption + 1), "区分");
  const std::vector<std::string> carriedIn(texts.end() - 30, texts.end() - 15);
  EXPECT_EQ(carriedIn,
            (std::vector<std::string>{"前月繰越", "-4,000", "193,000", "135,000", "385,000", "—",
                                      "", "", "", "", "—", "—", "", "", ""}));
}

}  // namespace
}  // namespace velmora
