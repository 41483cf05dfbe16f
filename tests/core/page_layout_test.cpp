/*
 * Checks how a print document is cut into pages and how the prints' titles, dates and file names
 * are worded. The layout tests build a document with TableDocument, change its table or add
 * blocks, and give it to PageLayout with CountingMeasure, whose round sizes let page breaks be
 * worked out by hand. Expectations go by drawing order: the page heading gives texts 0 to 3, and
 * where a table is shown its heading row gives 4 to 6, so its first row begins at 7.
 */
#include "core/print/page_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "core/folder/month_period.h"
#include "core/print/print_titles.h"
#include "core/reports/ledger_span.h"
#include "print_measure.h"

namespace velmora::testing {
namespace {

// The column of width 0 takes what the two fixed ones leave of the page. Rows are numbered by two
// digits, k / 10 and k % 10, so row 43 reads 2026/12/43; from 100 on the first digit would run
// past '9'.
PrintDocument TableDocument(int rows) {
  TableBlock table{{{u"日付", 60, TextAlign::Left},
                    {u"内訳", 0, TextAlign::Left},
                    {u"金額", 60, TextAlign::Right}},
                   {},
                   TextStyle::Body,
                   true};
  for (int k = 1; k <= rows; ++k) {
    // Numbered rows, not dates: the test only follows their order.
    table.rows.push_back({{u"2026/12/" + std::u16string(1, static_cast<char16_t>(u'0' + k / 10)) +
                               std::u16string(1, static_cast<char16_t>(u'0' + k % 10)),
                           u"row", u"1,000"},
                          false,
                          0});
  }
  PrintDocument document{
      kA4Portrait, {u"2026年12月　帳簿", u"202612.vlm", u"印刷日 2027/01/03"}, {}};
  document.blocks.emplace_back(std::move(table));
  return document;
}

size_t Count(const std::vector<std::string>& texts, const std::string& text) {
  return static_cast<size_t>(std::count(texts.begin(), texts.end(), text));
}

// The body runs from 42.52 + 16 + 9 + 4 + 10 = 81.52 to 841.89 - 42.52 - 9 - 8 = 782.37
// points: 700.85 points, the heading row 16 of them and each row 16, so 42 rows a page.
TEST(PageLayoutTest, ALongTableRunsOnWithItsHeadingRowOnEveryPage) {
  const CountingMeasure measure;
  const PageLayout layout(TableDocument(90), measure);
  // The 684.85 points below the heading row hold 42 rows of 16 (672) but not 43 (688), so 90 rows
  // fall as 42, 42 and 6.
  ASSERT_EQ(layout.PageCount(), 3);
  const std::vector<std::string> first = PageTexts(layout.Page(0));
  EXPECT_EQ(std::vector<std::string>(first.begin(), first.begin() + 8),
            (std::vector<std::string>{"2026年12月　帳簿", "印刷日 2027/01/03", "202612.vlm",
                                      "1 / 3", "日付", "内訳", "金額", "2026/12/01"}));
  EXPECT_EQ(first.back(), "1,000");
  EXPECT_EQ(Count(first, "row"), 42u);
  const std::vector<std::string> second = PageTexts(layout.Page(1));
  EXPECT_EQ(std::vector<std::string>(second.begin(), second.begin() + 8),
            (std::vector<std::string>{"2026年12月　帳簿", "印刷日 2027/01/03", "202612.vlm",
                                      "2 / 3", "日付", "内訳", "金額", "2026/12/43"}));
  const std::vector<std::string> third = PageTexts(layout.Page(2));
  EXPECT_EQ(third[3], "3 / 3");
  EXPECT_EQ(Count(third, "row"), 6u);
  EXPECT_EQ(Count(third, "2026/12/90"), 1u);
}

TEST(PageLayoutTest, ALongCellWrapsWithinItsColumnAndMakesItsRowTaller) {
  PrintDocument document = TableDocument(1);
  auto& table = std::get<TableBlock>(document.blocks[0]);
  // The description column is 595.28 - 2 * 42.52 - 120 = 390.24 wide, 384.24 inside.
  table.rows[0].cells[1] = std::u16string(50, u'あ');
  table.rows.push_back({{u"2026/12/02", u"next", u"-500"}, false, 0});
  MarkNegativeFigure(table.rows[1], 2);
  const CountingMeasure measure;
  const PageLayout layout(std::move(document), measure);
  // The pointers gathered below point into this object, so it has to live as long as they are
  // used.
  const PageOps ops = layout.Page(0);
  std::vector<const PageOp*> texts;
  for (const PageOp& op : ops) {
    if (op.kind == PageOp::Kind::Text) texts.push_back(&op);
  }
  // Heading 4 texts, heading row 3, then the long row.
  ASSERT_EQ(texts.size(), 4u + 3u + 4u + 3u);
  // 38 characters take 380 of the 384.24 points and a 39th would need 390; the other 12 of the 50
  // go on a second line.
  EXPECT_EQ(texts[8]->text, std::u16string(38, u'あ'));
  EXPECT_EQ(texts[9]->text, std::u16string(12, u'あ'));
  EXPECT_DOUBLE_EQ(texts[9]->top - texts[8]->top, 12);
  // The next row stands below both lines of the long one.
  EXPECT_EQ(texts[12]->text, u"next");
  // Two lines of 12 points and 4 of padding make 28, against 16 for a row of one line.
  EXPECT_DOUBLE_EQ(texts[12]->top, texts[8]->top + 28);
  EXPECT_EQ(texts[13]->text, u"-500");
  EXPECT_EQ(texts[13]->colour, (ChartColour{255, 0, 0}));
  EXPECT_EQ(texts[13]->align, TextAlign::Right);
  EXPECT_EQ(texts[10]->colour, kChartBlack);
}

TEST(PageLayoutTest, ARowTallerThanAPageRunsOnWithItsLinesInOrder) {
  PrintDocument document = TableDocument(2);
  auto& table = std::get<TableBlock>(document.blocks[0]);
  // 38 characters a line: 100 lines, of which 56 fit below the heading row of the first page
  // (680.85 points) and the other 44 go on the second, with the next row below them.
  std::u16string description;
  for (int line = 0; line < 100; ++line) {
    // The closing digit is full width, 10 points like the rest, so each line is exactly 38 units
    // and the digit shows which line stands where.
    description += std::u16string(37, u'あ') + static_cast<char16_t>(u'０' + line % 10);
  }
  table.rows[0].cells[1] = description;
  const CountingMeasure measure;
  const PageLayout layout(std::move(document), measure);
  ASSERT_EQ(layout.PageCount(), 2);
  const std::vector<std::string> first = PageTexts(layout.Page(0));
  const std::vector<std::string> second = PageTexts(layout.Page(1));
  // Heading 4, heading row 3, the date, 56 lines, the amount.
  ASSERT_EQ(first.size(), 4u + 3u + 1u + 56u + 1u);
  EXPECT_EQ(first[7], "2026/12/01");
  EXPECT_EQ(first[8], EncodeUtf8(std::u16string(37, u'あ') + u"０"));
  EXPECT_EQ(first[63], EncodeUtf8(std::u16string(37, u'あ') + u"５"));
  EXPECT_EQ(first[64], "1,000");
  // The rest: heading 4, heading row 3, the last 44 lines, then the next row whole.
  ASSERT_EQ(second.size(), 4u + 3u + 44u + 3u);
  EXPECT_EQ(second[3], "2 / 2");
  EXPECT_EQ(second[4], "日付");
  EXPECT_EQ(second[7], EncodeUtf8(std::u16string(37, u'あ') + u"６"));
  EXPECT_EQ(second[50], EncodeUtf8(std::u16string(37, u'あ') + u"９"));
  // The date and amount of the split row are not drawn again, so the next row's date follows its
  // last line directly.
  EXPECT_EQ(second[51], "2026/12/02");
}

TEST(PageLayoutTest, AChartThatNoLongerFitsBeginsTheNextPage) {
  PrintDocument document = TableDocument(40);
  bool drawn = false;
  document.blocks.emplace_back(GapBlock{});
  // The width is 595.28 - 2 * 42.52 = 510.24 and the height 0.5 of it. The expectations in here
  // count only if the callback runs, which is why drawn is checked afterwards.
  document.blocks.emplace_back(ChartBlock{[&drawn](double width, double height) {
                                            drawn = true;
                                            EXPECT_DOUBLE_EQ(width, 510.24);
                                            EXPECT_DOUBLE_EQ(height, 255.12);
                                            return PageChart{};
                                          },
                                          0.5, 140});
  const CountingMeasure measure;
  const PageLayout layout(std::move(document), measure);
  // The heading row and 40 rows end at 81.52 + 656 = 737.52, which leaves 44.85 points, far less
  // than the chart's 255.12.
  ASSERT_EQ(layout.PageCount(), 2);
  const PageOps second = layout.Page(1);
  EXPECT_TRUE(drawn);
  ASSERT_EQ(second.back().kind, PageOp::Kind::Chart);
  // The chart stands at the very top of the body: the gap before it takes no space on the new
  // page.
  EXPECT_DOUBLE_EQ(second.back().top, 81.52);
  EXPECT_EQ(PageTexts(second), (std::vector<std::string>{"2026年12月　帳簿", "印刷日 2027/01/03",
                                                         "202612.vlm", "2 / 2"}));
}

TEST(PrintTitlesTest, MonthsAndYearsAreNamedAsThePagesAndFilesShowThem) {
  EXPECT_EQ(MonthTitle(PrintKind::Ledger, "/home/k/家計簿/202612.vlm"), u"2026年12月　帳簿");
  EXPECT_EQ(MonthTitle(PrintKind::Trend, "202601.vlm"), u"2026年1月　残高推移");
  // A file name that holds no month leaves only the kind of the print as title.
  EXPECT_EQ(MonthTitle(PrintKind::Summary, "december.vlm"), u"月集計");
  EXPECT_EQ(YearTitle(2026), u"2026年　年間集計");
  EXPECT_EQ(PrintedOnText(2027, 1, 3), u"印刷日 2027/01/03");
  EXPECT_EQ(PageNumberText(1, 3), u"1 / 3");
  EXPECT_EQ(MonthPdfName("/home/k/202612.vlm"), "202612.pdf");
  EXPECT_EQ(MonthPdfName(""), std::filesystem::path(u"帳簿.pdf"));
  EXPECT_EQ(YearPdfName(2026), std::filesystem::path(u"2026年間集計.pdf"));
}

TEST(PrintTitlesTest, AMonthsPeriodIsNamedAsTheReportWindowsTitlesNameIt) {
  const struct {
    const char* file;
    int closingDay;
    std::u16string_view title;
  } cases[] = {
      {"/home/k/202612.vlm", 24, u"2026年12月（11/25〜12/24）　月集計"},
      {"/home/k/202612.vlm", kClosingMonthEnd, u"2026年12月　月集計"},
      // February 2025 has no day after the 28th.
      {"/home/k/202503.vlm", 28, u"2025年3月（3/1〜3/28）　月集計"},
      {"/home/k/december.vlm", 24, u"月集計"},
  };
  for (const auto& c : cases) {
    // Closing on the 24th starts the period on the 25th of the month before. Closing on the 28th
    // would start March 2025 on February 29, which does not exist, so the caption begins at 3/1. A
    // closing at the month's end shows no dates.
    EXPECT_EQ(MonthTitle(PrintKind::Summary, LedgerSpan::OfLedger(c.file, c.closingDay)), c.title)
        << c.file << " " << c.closingDay;
  }
}

}  // namespace
}  // namespace velmora::testing
