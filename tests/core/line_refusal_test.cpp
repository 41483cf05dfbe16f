/*
 * Feeds small CP932 ledgers that cannot be read or summed to the monthly summary, the daily sums
 * and the category shares, and checks the line and problem they stopped at. The summary carries
 * the refusal in its result, while the other two fill an optional passed by pointer. The last test
 * checks the Japanese message made from a refusal.
 */
#include "core/reports/line_refusal.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>

#include "core/report_lines.h"
#include "core/reports/category_shares.h"
#include "core/reports/daily_balance.h"
#include "core/reports/monthly_summary.h"
#include "core/reports/read_problems.h"

namespace velmora {

// googletest finds this printer by argument-dependent lookup, so it stands in velmora itself and
// not in the unnamed namespace, where the lookup would miss it.
void PrintTo(const LineRefusal& refusal, std::ostream* out) {
  *out << "line " << refusal.line << ", problem " << static_cast<int>(refusal.problem);
}

namespace {

using testing::Cp932Lines;

const std::string kCodes = Cp932Lines({u"001,給料", u"101,食費"});

struct RefusalCase {
  const char* what;
  std::string ledger;
  LineRefusal refusal;
};

// An empty line counts as a line, as an editor counts it.
TEST(LineRefusalTest, TheMonthlySummaryNamesTheLineItStoppedAt) {
  // In the second case the amount begins after the third comma, so the text to read is "b,500". In
  // the third, 2147483647 + 1 leaves the signed 32-bit range, and the line named is the one being
  // added.
  const RefusalCase cases[] = {
      {"an amount that does not read",
       Cp932Lines({u"2002/10/01,101,a,1", u"", u"2002/10/02,101,b,x"}),
       {3, LineProblem::Amount}},
      {"a comma in the description",
       Cp932Lines({u"2002/10/01,101,a,b,500"}),
       {1, LineProblem::Amount}},
      {"a sum out of range",
       Cp932Lines({u"2002/10/01,001,a,2147483647", u"2002/10/02,001,b,1"}),
       {2, LineProblem::SumOutOfRange}},
  };
  for (const RefusalCase& c : cases) {
    const MonthlySummary summary = SummarizeBytes(kCodes, c.ledger);
    EXPECT_EQ(summary.stage, MonthlySummary::Stage::Failed) << c.what;
    EXPECT_EQ(summary.refusal, c.refusal) << c.what;
  }
  EXPECT_EQ(SummarizeBytes(kCodes, Cp932Lines({u"2002/10/01,101,a,1"})).refusal, std::nullopt);
}

TEST(LineRefusalTest, TheDailySumsNameTheLineAndWhatInItDoesNotRead) {
  // The monthly summary passes over an empty line, but the daily sums need a date on it and refuse
  // it.
  const RefusalCase cases[] = {
      {"the first line's month", Cp932Lines({u"2002/ab/05,001,x,1"}), {1, LineProblem::Date}},
      {"a day beyond 31",
       Cp932Lines({u"2002/10/01,001,x,1", u"2002/10/32,001,x,1"}),
       {2, LineProblem::Date}},
      {"an empty line", Cp932Lines({u"2002/10/01,001,x,1", u""}), {2, LineProblem::Date}},
      {"a kind no digit",
       Cp932Lines({u"2002/10/01,001,x,1", u"2002/10/02,001,x,1", u"2002/10/05,a01,x,1"}),
       {3, LineProblem::Code}},
      {"an amount", Cp932Lines({u"2002/10/05,001,a,b,500"}), {1, LineProblem::Amount}},
      {"a day's sum",
       Cp932Lines({u"2002/10/05,001,x,2147483647", u"2002/10/05,001,x,1"}),
       {2, LineProblem::SumOutOfRange}},
  };
  for (const RefusalCase& c : cases) {
    // Declared inside the loop, so a refusal left from the case before cannot satisfy this one.
    std::optional<LineRefusal> refusal;
    EXPECT_FALSE(DailySumsFromBytes(c.ledger, &refusal)) << c.what;
    EXPECT_EQ(refusal, c.refusal) << c.what;
  }
}

TEST(LineRefusalTest, TheSharesNameTheLineTheyStoppedAt) {
  const RefusalCase cases[] = {
      {"an amount",
       Cp932Lines({u"2002/10/01,999,a,x", u"2002/10/01,101,a,x"}),
       {2, LineProblem::Amount}},
      {"a total",
       Cp932Lines({u"2002/10/01,101,a,2147483647", u"2002/10/01,101,b,1"}),
       {2, LineProblem::SumOutOfRange}},
  };
  for (const RefusalCase& c : cases) {
    std::optional<LineRefusal> refusal;
    EXPECT_FALSE(SharesFromBytes(kCodes, c.ledger, &refusal)) << c.what;
    EXPECT_EQ(refusal, c.refusal) << c.what;
  }
}

TEST(LineRefusalTest, IsNamedWithItsLineAndReason) {
  const std::pair<LineRefusal, std::u16string> cases[] = {
      {{12, LineProblem::Amount}, u"12 行目: 金額を数値として読めません。"},
      {{1, LineProblem::Date}, u"1 行目: 日付を読めません。"},
      {{3, LineProblem::Code}, u"3 行目: 区分コードを読めません。"},
      {{1000000, LineProblem::SumOutOfRange}, u"1000000 行目: 合計が扱える金額の範囲を超えます。"},
  };
  for (const auto& [refusal, text] : cases) EXPECT_EQ(LineRefusalText(refusal), text);
}

}  // namespace
}  // namespace velmora
