/*
 * Checks how bank and card rows get a category and a state before the import. RowsOfEntries turns
 * the entries read into rows and marks text the ledger cannot store; AssignCategories then tries
 * the rules, the history of earlier entries and the defaults, in that order. The texts shown to
 * the user are checked along with the fields they are built from.
 */
#include "core/import/import_categories.h"

#include <gtest/gtest.h>

#include "support/cp932_text.h"

namespace velmora {
namespace {

using testing::Cp932;

TEST(AssignCategories, TakesRulesThenHistoryThenTheDefault) {
  const std::vector<ImportRule> rules = {{u"ｽｲﾄﾞｳ", u"103", u"水道料金"},
                                         {u"カード", u"除外", u""}};
  CategoryHistory history;
  // The full-width space here must match the plain space of the imported row.
  history.AddLedger(Cp932(u"2026/09/20,107,書店　ひかり堂,500\r\n"));
  std::vector<ImportRow> rows = RowsOfEntries({
      {0, {2026, 10, 3}, u"口座振替 ｽｲﾄﾞｳﾘﾖｳｷﾝ", 3850, false},
      {1, {2026, 10, 4}, u"JCBカード", 42000, false},
      {2, {2026, 10, 5}, u"書店 ひかり堂", 990, false},
      {3, {2026, 10, 6}, u"コンビニ", 300, false},
      {4, {2026, 10, 7}, u"給与", 250000, true},
  });
  // The first default is for money out, the second for income, which only the last row is.
  AssignCategories(rows, rules, history, {u"112", u"001"});
  const struct {
    std::u16string code;
    CategorySource source;
    RowVerdict verdict;
    std::u16string text;
    std::u16string reason;
  } expected[] = {
      {u"103", CategorySource::Rule, RowVerdict::New, u"水道料金", u"規則"},
      {u"", CategorySource::Rule, RowVerdict::Excluded, u"JCBカード", u"除外"},
      {u"107", CategorySource::History, RowVerdict::New, u"書店 ひかり堂", u"履歴"},
      {u"112", CategorySource::Default, RowVerdict::New, u"コンビニ", u"既定"},
      {u"001", CategorySource::Default, RowVerdict::New, u"給与", u"既定"},
  };
  ASSERT_EQ(rows.size(), std::size(expected));
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].code, expected[i].code) << i;
    EXPECT_EQ(rows[i].source, expected[i].source) << i;
    EXPECT_EQ(rows[i].verdict, expected[i].verdict) << i;
    EXPECT_EQ(rows[i].text, expected[i].text) << i;
    EXPECT_EQ(ReasonText(rows[i]), expected[i].reason) << i;
    EXPECT_EQ(rows[i].ticked, expected[i].verdict == RowVerdict::New) << i;
  }
  // The number of unreadable rows is passed in, as they have no ImportRow.
  EXPECT_EQ(CountsText(rows, 5), u"取り込む 4 件 / 重複 0 件 / 除外 1 件 / 読めない行 5 件");
}

TEST(RowsOfEntries, LeavesARowWhoseTextTheLedgerCannotHoldForAnEdit) {
  // CP932 lacks é, so the first row waits for an edit. The wave dash of the second has a close
  // full-width form and is replaced, which textReplaced records.
  const std::vector<ImportRow> rows = RowsOfEntries(
      {{0, {2026, 10, 3}, u"Café〜", 500, false}, {1, {2026, 10, 3}, u"10時〜", 500, false}});
  EXPECT_EQ(rows[0].verdict, RowVerdict::NeedsEdit);
  EXPECT_FALSE(rows[0].ticked);
  EXPECT_EQ(ReasonText(rows[0]), u"保存できない文字");
  EXPECT_EQ(rows[1].text, u"10時～");
  EXPECT_TRUE(rows[1].textReplaced);
  EXPECT_TRUE(rows[1].ticked);
}

}  // namespace
}  // namespace velmora
