/*
 * Checks where imported rows go: to the open ledger if it is named after their month, otherwise to
 * the ledger files of their months. RouteRows only sorts and formats the ticked rows; AddToMonths
 * then writes the groups meant for other months. The tests share one set of rows and one category
 * table.
 */
#include "core/import/import_routing.h"

#include <gtest/gtest.h>

#include "core/categories/category_table.h"
#include "support/cp932_text.h"
#include "support/file_bytes.h"
#include "support/temp_folder.h"

namespace velmora {
namespace {

using testing::Cp932;
using testing::ReadBytes;
using testing::WriteBytes;

// The rows are out of date order and span two months, with one negative amount. The last is
// unticked, which leaves two rows for each month.
std::vector<ImportRow> CardRows() {
  std::vector<ImportRow> rows = RowsOfEntries({
      {0, {2026, 12, 2}, u"書店　ひかり堂", 2310, false},
      {1, {2026, 11, 28}, u"ＥＴＣ", 1320, false},
      {2, {2026, 11, 3}, u"スーパー", 4820, false},
      {3, {2026, 12, 1}, u"返品", -500, false},
      {4, {2026, 11, 5}, u"重複", 100, false},
  });
  for (ImportRow& row : rows) row.code = u"107";
  rows[4].ticked = false;
  return rows;
}

const CategoryTable kTable = ParseCategoryTable(Cp932(u"107,書籍\r\n"));

std::vector<std::string> Lines(const std::vector<NewEntry>& entries) {
  std::vector<std::string> lines;
  for (const NewEntry& entry : entries) lines.push_back(entry.line);
  return lines;
}

TEST(RouteRows, SendsTheOpenMonthsRowsToTheDocumentAndTheOthersToTheirMonths) {
  const ImportRouting routing = RouteRows(CardRows(), "/home/a/家計/202612.vlm", kTable);
  // Within a group the lines are in date order, so the return of 1 December comes before the
  // purchase of the 2nd although it was read later.
  EXPECT_EQ(Lines(routing.open),
            (std::vector<std::string>{"2026/12/01,107," + Cp932(u"返品") + ",-500",
                                      "2026/12/02,107," + Cp932(u"書店　ひかり堂") + ",2310"}));
  // The name is looked up in the table by the code 107; it is not part of the line.
  EXPECT_EQ(routing.open[0].name, u"書籍");
  ASSERT_EQ(routing.others.size(), 1u);
  EXPECT_EQ(routing.others[0].month, (LedgerMonth{2026, 11}));
  EXPECT_EQ(Lines(routing.others[0].entries),
            (std::vector<std::string>{"2026/11/03,107," + Cp932(u"スーパー") + ",4820",
                                      "2026/11/28,107," + Cp932(u"ＥＴＣ") + ",1320"}));

  // A ledger not named after its month takes every row; a ledger without a file none.
  const ImportRouting named = RouteRows(CardRows(), "/home/a/家計.vlm", kTable);
  EXPECT_EQ(named.open.size(), 4u);
  EXPECT_TRUE(named.others.empty());
  const ImportRouting unnamed = RouteRows(CardRows(), "", kTable);
  EXPECT_TRUE(unnamed.open.empty());
  // The months come in ascending order, so December is second.
  ASSERT_EQ(unnamed.others.size(), 2u);
  EXPECT_EQ(unnamed.others[1].month, (LedgerMonth{2026, 12}));
}

TEST(AddToMonths, AddsToEachMonthWithItsBackupAndMakesAMissingOne) {
  testing::TempFolder folder;
  // The two entries lie before and after the imported dates, so the new lines have to go between
  // them and not at the end.
  const std::string november = Cp932(u"2026/11/01,101,家賃,80000\r\n2026/11/30,101,電気,5000\r\n");
  WriteBytes(folder / "202611.vlm", november);
  const LedgerFolder months(folder.path());
  const ImportRouting routing = RouteRows(CardRows(), "", kTable);
  EXPECT_EQ(OtherMonthsQuestion(months, routing.others),
            u"202611.vlm に 2 件、202612.vlm に 2 件を追加します。よろしいですか？");
  // The result lists the months that failed; empty means all were written.
  EXPECT_TRUE(AddToMonths(months, routing.others, kTable, {}).empty());
  EXPECT_EQ(ReadBytes(folder / "202611.vlm"),
            Cp932(u"2026/11/01,101,家賃,80000\r\n2026/11/03,107,スーパー,4820\r\n"
                  u"2026/11/28,107,ＥＴＣ,1320\r\n2026/11/30,101,電気,5000\r\n"));
  // The backup holds the bytes from before the import. December had no file, so there is nothing
  // to back up.
  EXPECT_EQ(ReadBytes(folder / "202611.vlm.bak"), november);
  EXPECT_EQ(ReadBytes(folder / "202612.vlm"),
            Cp932(u"2026/12/01,107,返品,-500\r\n2026/12/02,107,書店　ひかり堂,2310\r\n"));
  EXPECT_FALSE(std::filesystem::exists(folder / "202612.vlm.bak"));
}

TEST(AddToMonths, ReportsAMonthItCannotReadAndWritesTheOthers) {
  testing::TempFolder folder;
  // A folder under the ledger's name makes November unreadable, even for root. It is the earlier
  // month, so December's file shows that the work goes on after a failure.
  std::filesystem::create_directory(folder / "202611.vlm");
  const LedgerFolder months(folder.path());
  const ImportRouting routing = RouteRows(CardRows(), "", kTable);
  const std::vector<MonthFailure> failures = AddToMonths(months, routing.others, kTable, {});
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0].month, (LedgerMonth{2026, 11}));
  EXPECT_TRUE(std::filesystem::exists(folder / "202612.vlm"));
}

}  // namespace
}  // namespace velmora
