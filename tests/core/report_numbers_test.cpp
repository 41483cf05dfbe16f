// The reports read each line's amount from its last bytes at once when they are plain digits,
// and by the amount conversion otherwise; both ways must give the conversion's number.
#include "core/reports/report_numbers.h"

#include <gtest/gtest.h>

#include <string>

namespace velmora {
namespace {

struct AmountCase {
  std::string line;
  int64_t amount;
};

TEST(ReportNumbersTest, ReadsTheLinesAmount) {
  const AmountCase cases[] = {
      {"2026/12/01,101,a,5", 5},
      {"2026/12/01,101,a,1234", 1234},
      {"2026/12/01,101,a,0", 0},
      {"2026/12/01,101,a,0042", 42},
      {"2026/12/01,101,a,99999999", 99999999},    // eight digits, the most read at once
      {"2026/12/01,101,a,123456789", 123456789},  // nine
      {"2026/12/01,101,a,2147483647", 2147483647},
      {"2026/12/01,101,a,2147483648", kNoNumber},
      {"2026/12/01,101,a,-20", -20},
      {"2026/12/01,101,a, 7 ", 7},
      {"2026/12/01,101,a,1,500", 1500},  // the amount is everything after the third comma
      {"2026/12/01,101,a,12.5", 12},
      {"2026/12/01,101,a,13.5", 14},
      {"2026/12/01,101,a,1/", kNoNumber},
      {"2026/12/01,101,a,9:", kNoNumber},
      {"2026/12/01,101,a,", kNoNumber},
      {"2026/12/01,101,a,abc", kNoNumber},
      {"1,2,3,4", 4},          // a line shorter than eight bytes
      {"12345678", 12345678},  // no comma: the whole line
      {"a,12", 12},            // one comma: the text after it
      {"a,b,12", kNoNumber},   // two: the whole line
  };
  for (const AmountCase& c : cases) {
    EXPECT_EQ(ReadLineAmount(LedgerLine(c.line)), c.amount) << c.line;
  }
}

}  // namespace
}  // namespace velmora
