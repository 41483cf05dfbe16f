#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/encoding/utf8.h"
#include "core/print/file_prints.h"
#include "report_lines.h"
#include "support/file_bytes.h"
#include "support/temp_folder.h"

namespace velmora {
namespace {

using testing::Cp932Lines;
using testing::WriteBytes;

// October's balance: 250,000 of salary on the 5th, then 3,500 of food: it passes 200,000, the
// top of the chart at zoom 10.
class TrendPrintTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteBytes(folder_ / "vlmcode.ini", Cp932Lines({u"001,給料", u"101,食費"}));
    WriteBytes(folder_ / "200210.vlm",
               Cp932Lines({u"2002/10/05,001,十月分,250000", u"2002/10/06,101,スーパー,3500"}));
  }

  // The chart printed as `trend` shows it: its top tick label and the bar of the 5th.
  struct Printed {
    std::string top;
    double bar = 0;
    bool operator==(const Printed&) const = default;
  };
  Printed Print(TrendView trend) {
    const std::optional<PrintDocument> document =
        MonthReportPrint(PrintKind::Trend, {folder_ / "vlmcode.ini", {}},
                         LedgerSpan(folder_ / "200210.vlm"), trend, u"印刷日 2002/10/20");
    EXPECT_TRUE(document);
    if (!document) return {};
    const PageChart chart = std::get<ChartBlock>(document->blocks.front()).draw(600, 400);
    Printed printed;
    std::vector<double> bars;
    for (const ChartOp& op : chart.ops) {
      if (op.kind == ChartOp::Kind::Text && printed.top.empty() && op.y1 == chart.corners.top) {
        printed.top = EncodeUtf8(op.text);
      }
      if (op.kind == ChartOp::Kind::FilledBox) bars.push_back(op.y1);
    }
    printed.bar = bars.size() > 4 ? bars[4] : 0;
    return printed;
  }

  testing::TempFolder folder_;
};

TEST_F(TrendPrintTest, PrintsAtTheZoomAndFromTheStartTheWindowShows) {
  struct Case {
    const char* name;
    TrendView trend;
    Printed printed;
  };
  const std::vector<Case> cases = {
      {"the menu: the zoom the window opens at, which shows the month whole",
       {.zoom = std::nullopt, .start = 0},
       {" 280,000 ", 250000}},
      {"the window at its zoom", {.zoom = 20, .start = 0}, {" 400,000 ", 250000}},
      {"the window from 前月繰越, at the zoom that fits from there",
       {.zoom = std::nullopt, .start = 100000},
       {" 360,000 ", 350000}},
      {"the window from 前月繰越 at its zoom",
       {.zoom = 32, .start = 100000},
       {" 640,000 ", 350000}},
  };
  for (const Case& c : cases) EXPECT_EQ(Print(c.trend), c.printed) << c.name;
}

// The page clips the chart at its box: the lowest tick's label, -80,000 at zoom 10, hangs from
// its tick, and the chart reaches a label's line of 10 points below it.
TEST_F(TrendPrintTest, TheLowestTickLabelIsPrintedInsideTheChartsBox) {
  const std::optional<PrintDocument> document =
      MonthReportPrint(PrintKind::Trend, {folder_ / "vlmcode.ini", {}},
                       LedgerSpan(folder_ / "200210.vlm"), {.zoom = 10}, u"印刷日 2002/10/20");
  ASSERT_TRUE(document);
  const PageChart chart = std::get<ChartBlock>(document->blocks.front()).draw(600, 410);
  EXPECT_EQ(chart.corners, (ChartCorners{-8, 200000, 66, -87000}));
  EXPECT_EQ(chart.ops[2].text, u"-80,000 ");
  EXPECT_EQ(chart.ops[1].y1, -80000);
}

}  // namespace
}  // namespace velmora
