// The report computations work on the files' bytes. Here a plain implementation that decodes
// every line first and cuts it by character positions must give exactly the same results on
// generated files full of what the byte readers must get right: double-byte characters before
// the fixed positions, invalid and cut-off bytes, odd and duplicate codes, two byte forms of
// one character, lone CR and LF, amounts that are no number and sums at the range's edges.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <limits>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/files/line_file.h"
#include "core/reports/category_shares.h"
#include "core/reports/daily_balance.h"
#include "core/reports/monthly_summary.h"
#include "core/text/find_nth_pos.h"
#include "core/text/number_conversion.h"
#include "support/temp_folder.h"
#include "support/text_lines.h"

namespace velmora {
namespace {

using testing::ReadTextLines;

// ---- The plain implementation, on decoded lines and 1-based character positions.

std::u16string Mid(const std::u16string& line, int start, int length) {
  // A start outside the line gives empty text; without this check substr would throw for a start
  // well past the end. Mid("2002/10/05", 6, 2) is "10".
  if (start < 1 || static_cast<size_t>(start) > line.size()) return u"";
  return line.substr(static_cast<size_t>(start - 1), static_cast<size_t>(length));
}

std::u16string From(const std::u16string& line, int start) {
  return Mid(line, start, std::numeric_limits<int>::max());
}

// Callers add 1 to get the first character after the comma. A result of 0 thus leads to position
// 1, the start of the line.
int Comma(const std::u16string& line, int16_t n) { return FindNthPos(line, u",", n); }

// Sums are kept in 64 bits and tested here after each addition, so leaving the int32_t range is
// noticed before the value is narrowed.
bool InRange(int64_t value) {
  return value >= std::numeric_limits<int32_t>::min() &&
         value <= std::numeric_limits<int32_t>::max();
}

struct PlainCategory {
  std::u16string code;
  std::u16string name;
};

std::optional<std::vector<PlainCategory>> PlainCategories(
    const std::vector<std::u16string>& lines) {
  // Exactly 32767 lines are still accepted; one more gives no categories at all.
  if (lines.size() > 32767) return std::nullopt;
  std::vector<PlainCategory> categories;
  for (const std::u16string& line : lines) {
    std::u16string code = Mid(line, 1, 3);
    // Padding matters only for a line shorter than three characters: "01" alone becomes "01 ",
    // while "01,x" gives "01," with the comma in the code. It also guarantees that code[0] exists.
    code.resize(3, u' ');
    categories.push_back({code, From(line, Comma(line, 1) + 1)});
  }
  return categories;
}

std::optional<int32_t> PlainAmount(const std::u16string& line) {
  // Everything after the third comma is handed over, further commas included, so "1,500" stays
  // whole.
  return ReadAmount(std::u16string_view(From(line, Comma(line, 3) + 1)));
}

MonthlySummary PlainSummary(const std::vector<std::u16string>& codeLines,
                            const std::vector<std::u16string>& ledgerLines) {
  MonthlySummary failed;
  const std::optional<std::vector<PlainCategory>> categories = PlainCategories(codeLines);
  if (!categories) return failed;
  // Runs parallel to the categories: sums[k] belongs to entry k.
  std::vector<int64_t> sums(categories->size(), 0);
  int64_t income = 0;
  int64_t expenditure = 0;
  for (const std::u16string& line : ledgerLines) {
    const std::u16string code = Mid(line, Comma(line, 1) + 1, 3);
    // The search stops at the first equal code, so a second category with the same code keeps a
    // sum of 0. PlainShares differs here.
    size_t k = 0;
    while (k < categories->size() && (*categories)[k].code != code) ++k;
    // A line of unknown code is passed over before its amount is read, so a bad amount there does
    // no harm.
    if (k == categories->size()) continue;
    const std::optional<int32_t> amount = PlainAmount(line);
    if (!amount) return failed;
    // The total is chosen by the fixed position 12, not by the comma. In "2002/10/05,101" that is
    // the code's "1", so expenditure; in "2002/10/5,101" it is the "0" after it, so income.
    int64_t& total = Mid(line, 12, 1) == u"1" ? expenditure : income;
    total += *amount;
    sums[k] += *amount;
    // Checking at each line makes the order count: 2147483647 followed by 5 fails, even if a later
    // -20 would bring the sum back into range.
    if (!InRange(total) || !InRange(sums[k])) return failed;
  }
  MonthlySummary summary;
  for (size_t k = 0; k < categories->size(); ++k) {
    const SummaryRow row{(*categories)[k].name, static_cast<int32_t>(sums[k])};
    // A code such as 201 gets no row in either list, though its amounts are part of a total.
    if ((*categories)[k].code[0] == u'0') summary.incomeRows.push_back(row);
    if ((*categories)[k].code[0] == u'1') summary.expenditureRows.push_back(row);
  }
  summary.incomeTotal = static_cast<int32_t>(income);
  summary.expenditureTotal = static_cast<int32_t>(expenditure);
  // Set before the subtraction, so that rows and totals are still returned when only the
  // difference is out of range, as with 1500000000 - (-1500000000) = 3000000000.
  summary.stage = MonthlySummary::Stage::DifferenceFailed;
  if (!InRange(income - expenditure)) return summary;
  summary.difference = static_cast<int32_t>(income - expenditure);
  summary.stage = MonthlySummary::Stage::Complete;
  return summary;
}

std::optional<DailySums> PlainDailySums(const std::vector<std::u16string>& lines) {
  if (lines.empty()) return std::nullopt;
  // Year and month come from the first line alone; later lines supply only their day.
  const std::optional<int64_t> year = ReadWholeNumber(Mid(lines[0], 1, 4));
  const std::optional<int64_t> month = ReadWholeNumber(Mid(lines[0], 6, 2));
  if (!year || !month) return std::nullopt;
  DailySums sums;
  sums.daysInMonth = DaysInMonth(static_cast<int16_t>(*year), static_cast<int16_t>(*month));
  for (const std::u16string& line : lines) {
    const std::optional<int64_t> day = ReadWholeNumber(Mid(line, 9, 2));
    const std::optional<int64_t> kind = ReadWholeNumber(Mid(line, Comma(line, 1) + 1, 1));
    const std::optional<int32_t> amount = PlainAmount(line);
    // One unreadable line spoils the whole result, and here no category has to match first. Day 0
    // and day 31 are both accepted whatever the month's length, so byDay is indexed from 0 to 31.
    if (!day || *day < 0 || *day > 31 || !kind || !amount) return std::nullopt;
    int32_t& sum = sums.byDay[static_cast<size_t>(*day)];
    // Widened before the arithmetic, because 0 - (-2147483648) is 2147483648 and does not fit in
    // 32 bits.
    const int64_t next = *kind == 0 ? int64_t{sum} + *amount : int64_t{sum} - *amount;
    if (!InRange(next)) return std::nullopt;
    sum = static_cast<int32_t>(next);
  }
  return sums;
}

std::optional<std::vector<CategoryShare>> PlainShares(
    const std::vector<std::u16string>& codeLines, const std::vector<std::u16string>& ledgerLines) {
  const std::optional<std::vector<PlainCategory>> categories = PlainCategories(codeLines);
  if (!categories) return std::nullopt;
  std::vector<int64_t> sums(categories->size(), 0);
  int64_t income = 0;
  int64_t expenditure = 0;
  for (const std::u16string& line : ledgerLines) {
    // There is no stop at the first match: each category of the same code gets the amount, and the
    // total counts it each time. With 101 listed twice, an amount of 100 gives an expenditure of
    // 200 and two shares of 50%.
    for (size_t k = 0; k < categories->size(); ++k) {
      if ((*categories)[k].code != Mid(line, Comma(line, 1) + 1, 3)) continue;
      const std::optional<int32_t> amount = PlainAmount(line);
      const std::optional<int64_t> kind = ReadWholeNumber(Mid(line, Comma(line, 1) + 1, 1));
      if (!amount || !kind) return std::nullopt;
      sums[k] += *amount;
      // Any first digit other than 0 means expenditure, so 201 counts there, unlike in
      // PlainSummary.
      int64_t& total = *kind == 0 ? income : expenditure;
      total += *amount;
      if (!InRange(sums[k]) || !InRange(total)) return std::nullopt;
    }
  }
  std::vector<CategoryShare> shares;
  for (size_t k = 0; k < categories->size(); ++k) {
    // A category whose code does not start with a number, such as a01, makes the result empty even
    // if no ledger line uses it.
    const std::optional<int64_t> kind = ReadWholeNumber(Mid((*categories)[k].code, 1, 1));
    if (!kind) return std::nullopt;
    const int64_t total = *kind == 0 ? income : expenditure;
    // A total of 0 gives 0% and avoids the division. In the default rounding mode nearbyint takes
    // halves to the even number: 1 of 8 is 12.5 and becomes 12, 3 of 8 is 37.5 and becomes 38.
    const double share =
        total == 0 ? 0.0 : std::nearbyint(static_cast<double>(sums[k]) / total * 100.0);
    // Negative amounts can make a total tiny: 2147483647 and -2147483646 leave 1, and the
    // percentage then passes int32_t. Converting such a double would be undefined, so the range is
    // tested first.
    if (share < std::numeric_limits<int32_t>::min() ||
        share > std::numeric_limits<int32_t>::max()) {
      return std::nullopt;
    }
    // Expenditure rows lie one further down than income rows: entry 0 as income is row 1, entry 2
    // as expenditure is row 4.
    shares.push_back({(*categories)[k].name, *kind == 0, static_cast<int>(k) + (*kind == 0 ? 1 : 2),
                      static_cast<int32_t>(share)});
  }
  return shares;
}

// ---- Results as text, so that a difference shows where it lies.

std::string Text(std::u16string_view text) {
  std::string out;
  for (const char16_t unit : text) {
    if (unit >= 0x20 && unit < 0x7F) {
      out += static_cast<char>(unit);
    } else {
      // An escape takes six characters and the closing null, so eight bytes are enough.
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04X", static_cast<unsigned>(unit));
      out += escaped;
    }
  }
  return out;
}

std::string Describe(const MonthlySummary& summary) {
  std::string out = "stage " + std::to_string(static_cast<int>(summary.stage));
  for (const auto* rows : {&summary.incomeRows, &summary.expenditureRows}) {
    out += " |";
    for (const SummaryRow& row : *rows) {
      out += ' ';
      out += Text(row.name);
      out += '=';
      out += std::to_string(row.sum);
    }
  }
  return out + " | " + std::to_string(summary.incomeTotal) + " " +
         std::to_string(summary.expenditureTotal) + " " + std::to_string(summary.difference);
}

std::string Describe(const std::optional<DailySums>& sums) {
  if (!sums) return "none";
  std::string out = std::to_string(sums->daysInMonth) + " days:";
  for (const int32_t sum : sums->byDay) {
    out += ' ';
    out += std::to_string(sum);
  }
  return out;
}

std::string Describe(const std::optional<std::vector<CategoryShare>>& shares) {
  // A missing result reads "none", while an empty list gives empty text, so the two cannot be
  // confused.
  if (!shares) return "none";
  std::string out;
  for (const CategoryShare& share : *shares) {
    out += Text(share.name) + (share.income ? " income " : " expenditure ") +
           std::to_string(share.row) + " " + std::to_string(share.percent) + "%; ";
  }
  return out;
}

// ---- Generated files.

template <size_t N>
std::string_view Pick(std::mt19937& random, const std::string_view (&pool)[N]) {
  // Both bounds of the distribution are inclusive, hence N - 1. An entry listed twice in a pool is
  // drawn twice as often.
  return pool[std::uniform_int_distribution<size_t>(0, N - 1)(random)];
}

bool Chance(std::mt19937& random, int percent) {
  return std::uniform_int_distribution<int>(0, 99)(random) < percent;
}

// Codes as bytes: plain ones, "≒" in its two byte forms, full-width and half-width characters,
// invalid bytes, a lead byte with no valid second byte, codes of one or four characters.
constexpr std::string_view kCodes[] = {
    "001",
    "002",
    "101",
    "102",
    "101",
    "201",
    "10-",
    "0\x81\xE0"
    "1",
    "0\x87\x90"
    "1",
    "\x82\x4F\x82\x50\x82\x51",
    "1\xB1\xB2",
    "0\x80"
    "1",
    "1\x81 1",
    "01",
    "1",
    "",
    "a01",
    "0,1",
    "1\x81\x40",
    " 01",
};

// "a,b" brings a comma of its own, so the text after the line's third comma starts with "b" and
// not with the amount.
constexpr std::string_view kNames[] = {
    "\x8B\x8B\x97\xBF", "\x90\x48\x94\xEF", "a,b", "", "\x81\x60", "\xDF\xB1", "\xFD\xFE", "x",
};

// Dates that keep or move the fixed positions: double-byte digits and characters, short and
// long forms, other months and days out of range.
constexpr std::string_view kDates[] = {
    "2002/10/05",
    "2002/10/31",
    "2004/02/29",
    "2003/02/01",
    "2002/04/00",
    "2002/13/32",
    "2002/10/5",
    "2002/10/ 5",
    "2002/1/05",
    "\x82\x51\x82\x4F\x82\x4F\x82\x51/10/05",
    "2002\x94\x4E"
    "10/05",
    "20021005",
    "2002/10/\x82\x54",
    "2002/10/-1",
    "\x81",
    "",
    "2002/10/05\x81",
    "2002/1\xA0/05",
    "2002/ 2/1.",
};

// Two draws of 1500000000 for one category make 3000000000 and leave the range, while one draw of
// each sign cancels out. 12.5 and 13.5 both lie halfway between whole numbers.
constexpr std::string_view kAmounts[] = {
    "100",        "5",           "1,500",    "12.5",  "13.5",       "-20",
    " 7 ",        "0",           "abc",      "",      "2147483647", "-2147483648",
    "1500000000", "-1500000000", "\x82\x4F", "1\x81", "3,",
};

std::string CodeFile(std::mt19937& random) {
  std::string file;
  // Zero lines are possible and give an empty file, so the readers also meet an empty category
  // list.
  const int lines = std::uniform_int_distribution<int>(0, 7)(random);
  for (int i = 0; i < lines; ++i) {
    file += Pick(random, kCodes);
    if (!Chance(random, 10)) file += std::string(",") += Pick(random, kNames);
    file += "\r\n";
  }
  return file;
}

std::string LedgerFile(std::mt19937& random) {
  constexpr std::string_view kBreaks[] = {"\r\n", "\r\n", "\r\n", "\r\n", "\n", "\r"};
  std::string file;
  const int lines = std::uniform_int_distribution<int>(0, 12)(random);
  for (int i = 0; i < lines; ++i) {
    std::string line = std::string(Pick(random, kDates)) + ",";
    line += Pick(random, kCodes);
    line += ",";
    line += Pick(random, kNames);
    // Without this comma the amount runs on from the name, and the count of commas before it drops
    // by one.
    if (!Chance(random, 5)) line += ",";
    line += Pick(random, kAmounts);
    // Now and then the line is cut anywhere, also in the middle of a double-byte character.
    if (Chance(random, 5)) {
      line.resize(std::uniform_int_distribution<size_t>(0, line.size())(random));
    }
    file += line;
    // The last line sometimes has no break, so the end of the file must end a line too.
    if (i + 1 < lines || Chance(random, 80)) file += Pick(random, kBreaks);
  }
  return file;
}

std::filesystem::path Write(const std::filesystem::path& file, const std::string& bytes) {
  // The temporary stream is closed at the end of this statement, so the bytes are in the file
  // before the path goes back to a reader. Truncating matters because each seed reuses the same
  // two names.
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
  return file;
}

TEST(ReportsDifferentialTest, ByteReadersAgreeWithDecodingFirst) {
  testing::TempFolder folder;
  std::set<std::string> outcomes;
  for (uint32_t seed = 0; seed < 2500; ++seed) {
    // Both files are drawn from this one generator, the code file first, so the seed in a failure
    // message is enough to produce the pair again. Changing the order of draws changes the files
    // of every seed.
    std::mt19937 random(seed);
    const std::filesystem::path codeFile = Write(folder / "vlmcode.ini", CodeFile(random));
    const std::filesystem::path ledgerFile = Write(folder / "ledger.vlm", LedgerFile(random));
    const std::vector<std::u16string> codeLines = *ReadTextLines(codeFile);
    const std::vector<std::u16string> ledgerLines = *ReadTextLines(ledgerFile);

    const MonthlySummary summary = Summarize(codeFile, ledgerFile);
    // The first difference ends the test, as the results are compared as text and the message
    // shows both.
    ASSERT_EQ(Describe(summary), Describe(PlainSummary(codeLines, ledgerLines))) << "seed " << seed;
    const std::optional<DailySums> sums = ReadDailySums(ledgerFile);
    ASSERT_EQ(Describe(sums), Describe(PlainDailySums(ledgerLines))) << "seed " << seed;
    const std::optional<std::vector<CategoryShare>> shares = ComputeShares(codeFile, ledgerFile);
    ASSERT_EQ(Describe(shares), Describe(PlainShares(codeLines, ledgerLines))) << "seed " << seed;

    outcomes.insert("summary " + std::to_string(static_cast<int>(summary.stage)));
    outcomes.insert(sums ? "sums" : "no sums");
    outcomes.insert(shares ? "shares" : "no shares");
    if (summary.stage == MonthlySummary::Stage::Complete && !summary.incomeRows.empty() &&
        summary.incomeRows[0].sum != 0) {
      // A nonzero first income row shows that ledger lines really matched a category; a complete
      // summary alone could consist of zeros.
      outcomes.insert("summed");
    }
  }
  // The files must reach every outcome, or the comparison proves little.
  EXPECT_EQ(outcomes, (std::set<std::string>{"summary 1", "summary 2", "summary 3", "summed",
                                             "sums", "no sums", "shares", "no shares"}));
}

}  // namespace
}  // namespace velmora
