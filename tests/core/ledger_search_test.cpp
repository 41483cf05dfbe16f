/*
 * Checks the search through a folder of month ledgers, the parts it rests on and the way back from
 * a hit to a line of an open ledger. SearchFolder hands over its results month by month, the
 * latest first, with the lines of a month in file order. The fixture's tests compare them with
 * lists written by hand for a small household. The differential test compares them with
 * PlainSearch, which reads the same conditions line by line. The remaining tests take totals,
 * amount bounds, the CP932 fold and FindHitInLedger on their own.
 */
#include "core/search/ledger_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stop_token>
#include <string>
#include <utility>
#include <vector>

#include "core/categories/category_table.h"
#include "core/encoding/cp932.h"
#include "core/files/line_file.h"
#include "core/ledger/ledger_line.h"
#include "core/search/cp932_search_fold.h"
#include "core/search/search_results.h"
#include "core/text/number_conversion.h"
#include "core/text/search_form.h"
#include "support/cp932_text.h"
#include "support/file_bytes.h"
#include "support/temp_folder.h"

namespace velmora::testing {
namespace {

// Three months of a household, and a decoy that is no ledger.
class LedgerSearchTest : public ::testing::Test {
 protected:
  // The three months spell "piano" in full-width katakana, half-width katakana and hiragana, so
  // one typed form has to find them all. November also has two equal rides and a line without
  // commas, and December ends without a line break.
  void SetUp() override {
    WriteBytes(folder / "202610.vlm", Cp932(u"2026/10/02,108,ピアノ教室,7000\r\n"
                                            u"2026/10/05,101,スーパー　さくら,4280\r\n"
                                            u"2026/10/25,001,給料,312000\r\n"));
    WriteBytes(folder / "202611.vlm", Cp932(u"2026/11/02,108,ﾋﾟｱﾉ教室 発表会,9000\r\n"
                                            u"2026/11/03,106,バス,220\r\n"
                                            u"2026/11/03,106,バス,220\r\n"
                                            u"2026/11/10,107,ＤＶＤレンタル,330\r\n"
                                            u"壊れた行\r\n"));
    WriteBytes(folder / "202612.vlm", Cp932(u"2026/12/01,108,ぴあの きょうしつ,7000\r\n"
                                            u"2026/12/20,110,忘年会,5000\r\n"
                                            u"2026/12/25,001,冬の賞与,-1"));
    // This file with its month 13 and the backup below both hold ピアノ, so searching either would
    // add hits to the tests that look for that word.
    WriteBytes(folder / "202613.vlm", Cp932(u"2026/13/01,108,ピアノ,1\r\n"));
    WriteBytes(folder / "202612.vlm.bak", Cp932(u"2026/12/01,108,ピアノ,1\r\n"));
  }

  // The dates of the hits, in the order they were handed over.
  std::vector<std::u16string> Dates(const SearchQuery& query) {
    std::vector<std::u16string> dates;
    SearchFolder(LedgerFolder(folder.path()), query, std::stop_token(), [&](MonthSearched month) {
      EXPECT_FALSE(month.unreadable);
      for (size_t k = 0; k < month.hits.size(); ++k) {
        // A date takes ten bytes. The broken line 壊れた行 has only eight in CP932, so substr gives
        // the whole of it, and it stands in the list in place of a date.
        dates.push_back(DecodeCp932(month.hits.Line(k).substr(0, 10)));
      }
    });
    return dates;
  }

  // GoogleTest makes a new fixture for each test, so a test may overwrite a month without touching
  // the others.
  TempFolder folder;
};

SearchQuery Words(std::u16string_view typed) { return {.words = SearchWords(typed)}; }

TEST_F(LedgerSearchTest, WordsMatchWhateverWidthCaseAndKanaTheyWereTypedIn) {
  // A blank, ASCII or full-width, parts the typed text into words, and a line must hold all of
  // them, in whatever order. Spelling is folded but not reading: 教室 does not find the きょうしつ of
  // 2026/12/01. No words at all give all eleven lines, the broken one included.
  const struct {
    std::u16string_view typed;
    std::vector<std::u16string> dates;
  } cases[] = {
      {u"ぴあの", {u"2026/12/01", u"2026/11/02", u"2026/10/02"}},
      {u"ﾋﾟｱﾉ", {u"2026/12/01", u"2026/11/02", u"2026/10/02"}},
      {u"ピアノ 教室", {u"2026/11/02", u"2026/10/02"}},
      {u"教室　ピアノ", {u"2026/11/02", u"2026/10/02"}},
      {u"dvd", {u"2026/11/10"}},
      {u"ｄｖｄ れんたる", {u"2026/11/10"}},
      {u"さくら", {u"2026/10/05"}},
      {u"スーパー さくら", {u"2026/10/05"}},
      {u"ばす", {u"2026/11/03", u"2026/11/03"}},
      {u"タクシー", {}},
      {u"",
       {u"2026/12/01", u"2026/12/20", u"2026/12/25", u"2026/11/02", u"2026/11/03", u"2026/11/03",
        u"2026/11/10", u"壊れた行", u"2026/10/02", u"2026/10/05", u"2026/10/25"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Dates(Words(c.typed)), c.dates) << std::string(c.typed.begin(), c.typed.end());
  }
}

TEST_F(LedgerSearchTest, CategoriesAmountsAndMonthsNarrowTheSearch) {
  // Both bounds are inclusive: 330 to 330 finds the 330, while 221 to 329 falls between 220 and
  // 330 and finds nothing. The -1 of 2026/12/25 lies under the upper bound of 220. The broken line
  // has no amount, so a bound leaves it out, but the search of November alone still gives it.
  const struct {
    const char* what;
    SearchQuery query;
    std::vector<std::u16string> dates;
  } cases[] = {
      {"income", {.scope = CategoryScope::Income}, {u"2026/12/25", u"2026/10/25"}},
      {"one code", {.scope = CategoryScope::One, .code = "106"}, {u"2026/11/03", u"2026/11/03"}},
      {"expenditure of one word",
       {.words = SearchWords(u"教室"), .scope = CategoryScope::Expenditure},
       {u"2026/11/02", u"2026/10/02"}},
      {"from the lower bound on",
       {.minAmount = 7000},
       {u"2026/12/01", u"2026/11/02", u"2026/10/02", u"2026/10/25"}},
      {"up to the upper bound", {.maxAmount = 220}, {u"2026/12/25", u"2026/11/03", u"2026/11/03"}},
      {"both bounds the same", {.minAmount = 330, .maxAmount = 330}, {u"2026/11/10"}},
      {"a range with nothing in it", {.minAmount = 221, .maxAmount = 329}, {}},
      {"one month",
       {.firstMonth = LedgerMonth{2026, 11}, .lastMonth = LedgerMonth{2026, 11}},
       {u"2026/11/02", u"2026/11/03", u"2026/11/03", u"2026/11/10", u"壊れた行"}},
      {"from a month on",
       {.minAmount = 7000, .firstMonth = LedgerMonth{2026, 11}},
       {u"2026/12/01", u"2026/11/02"}},
      {"up to a month",
       {.minAmount = 7000, .lastMonth = LedgerMonth{2026, 10}},
       {u"2026/10/02", u"2026/10/25"}},
  };
  for (const auto& c : cases) EXPECT_EQ(Dates(c.query), c.dates) << c.what;
}

TEST_F(LedgerSearchTest, EqualLinesAreCountedSoThatEachCanBeFoundAgain) {
  SearchResults results;
  SearchFolder(LedgerFolder(folder.path()), {.maxAmount = 330}, std::stop_token(),
               [&](MonthSearched month) { results.Append(std::move(month)); });
  const struct {
    LedgerMonth month;
    std::string line;
    // How many equal lines stand before this one in its month: the two bus rides of 2026/11/03 are
    // 0 and 1.
    size_t occurrence;
  } rows[] = {
      {{2026, 12}, "2026/12/25,001," + Cp932(u"冬の賞与") + ",-1", 0},
      {{2026, 11}, "2026/11/03,106," + Cp932(u"バス") + ",220", 0},
      {{2026, 11}, "2026/11/03,106," + Cp932(u"バス") + ",220", 1},
      {{2026, 11}, "2026/11/10,107," + Cp932(u"ＤＶＤレンタル") + ",330", 0},
  };
  // This has to end the test on failure, because the loop below uses the row number as an index
  // into rows.
  ASSERT_EQ(results.size(), std::size(rows));
  for (size_t row = 0; row < results.size(); ++row) {
    const SearchHit hit = results.Hit(row);
    EXPECT_EQ(hit.month, rows[row].month) << row;
    EXPECT_EQ(hit.line, rows[row].line) << row;
    EXPECT_EQ(hit.occurrence, rows[row].occurrence) << row;
  }
}

TEST_F(LedgerSearchTest, AMonthThatCannotBeReadIsNamedAndTheRestSearched) {
  // No entry is longer than the read buffer; a line that is reads as a damaged file.
  WriteBytes(folder / "202611.vlm", std::string(LedgerFolder::kReadBuffer + 10, 'x'));
  std::vector<std::pair<LedgerMonth, bool>> months;
  SearchFolder(LedgerFolder(folder.path()), Words(u"ぴあの"), std::stop_token(),
               [&](MonthSearched month) { months.emplace_back(month.month, month.unreadable); });
  EXPECT_EQ(months, (std::vector<std::pair<LedgerMonth, bool>>{
                        {{2026, 12}, false}, {{2026, 11}, true}, {{2026, 10}, false}}));
}

TEST_F(LedgerSearchTest, AStopEndsTheSearchBeforeTheNextMonth) {
  std::stop_source stop;
  std::vector<LedgerMonth> months;
  SearchFolder(LedgerFolder(folder.path()), Words(u""), stop.get_token(), [&](MonthSearched month) {
    months.push_back(month.month);
    // The stop comes while December is being handed over, so December stays in the list and
    // November does not follow. The empty query matches every line, so no month is missing for
    // want of hits.
    stop.request_stop();
  });
  EXPECT_EQ(months, (std::vector<LedgerMonth>{{2026, 12}}));
}

// Whether the line is one the query looks for, each condition read the plain way: the line cut
// a byte at a time, the amount by ReadAmount, the description decoded and put in its search form.
bool PlainMatch(const SearchQuery& query, std::string_view line) {
  const EntryFieldBytes fields = CutEntryLine(line, FindEntryCommas(line));
  const char first = fields.code.empty() ? '\0' : fields.code[0];
  switch (query.scope) {
    case CategoryScope::Any:
      break;
    case CategoryScope::Income:
      if (first != '0') return false;
      break;
    case CategoryScope::Expenditure:
      if (first != '1') return false;
      break;
    case CategoryScope::One:
      if (fields.code != query.code) return false;
      break;
  }
  // The amount is read only when there is a bound, so a line without a readable amount fails just
  // the queries that set one.
  if (query.minAmount || query.maxAmount) {
    const std::optional<int32_t> amount = ReadAmount(fields.amount);
    if (!amount || (query.minAmount && *amount < *query.minAmount) ||
        (query.maxAmount && *amount > *query.maxAmount)) {
      return false;
    }
  }
  const std::u16string description = SearchForm(DecodeCp932(fields.description));
  // The description was put in search form because the words are compared with it as they stand.
  // For a query without words all_of is true, which lets the line through.
  return std::all_of(query.words.begin(), query.words.end(), [&](const std::u16string& word) {
    return description.find(word) != std::u16string::npos;
  });
}

// The plain search: every line of every month looked at, none passed over by its bytes.
std::vector<std::string> PlainSearch(const std::filesystem::path& folder,
                                     const SearchQuery& query) {
  std::vector<std::string> hits;
  std::vector<LedgerMonth> months = LedgerFolder(folder).Months();
  // Months lists the earliest first but SearchFolder starts with the latest, and the two results
  // are compared in order.
  std::reverse(months.begin(), months.end());
  for (const LedgerMonth month : months) {
    // The bytes from ReadBytes live until this whole statement ends, so the lines stay valid
    // during the visit, and a hit is copied out. FileName is enough to find the file because the
    // test writes each month under that name.
    ForEachLine(ReadBytes(folder / month.FileName()), [&](std::string_view line) {
      if (PlainMatch(query, line)) hits.emplace_back(line);
    });
  }
  return hits;
}

// Months of descriptions that fold into each other, amounts in every form a line may hold them
// (grouped, signed, with blanks, a fraction, leading zeros, too large, none, no number) and
// lines short of fields: the search finds what the plain search finds.
TEST(LedgerSearchDifferential, TheSearchFindsWhatThePlainSearchFinds) {
  TempFolder folder;
  // Two pieces joined make a description. "A\x81" ends in a lead byte without its second byte, so
  // the first byte of the next piece may be taken for it, and the search must cut characters there
  // as the decoder does.
  const std::vector<std::string> pieces = {
      Cp932(u"ｶﾞｽ代"),  Cp932(u"ガス"), Cp932(u"かす"),     Cp932(u"㌢ﾞ"),  Cp932(u"センヂ"),
      Cp932(u"ＡＢＣ"), Cp932(u"abc"),  Cp932(u"㈱ひかり"), Cp932(u"(株)"), "\x82\xff\xa0",
      Cp932(u"喫茶店"), Cp932(u"ﾜﾞｲﾝ"), Cp932(u"ワイン"),   "A\x81",        Cp932(u"髙橋"),
  };
  const std::vector<std::string> amounts = {
      "1,000", " 1500", "1500.5", "-3",         "",    "abc", "0001200", "2000", "999",
      "1999",  "2001",  "+1000",  "2147483648", "1 0", "7,",  "1000 ",   "0"};
  for (int month = 1; month <= 3; ++month) {
    std::string file;
    // For k = 1 in month 1 the pieces are numbers 1 and 8, the code is 110 and the amount is
    // number 1, which gives "2002/01/01,110,ガス(株), 1500" and CR LF. The month shifts the second
    // piece, so the three files pair the pieces differently. Every 23rd line, from k = 0 on, has
    // no amount field.
    for (size_t k = 0; k < 300; ++k) {
      const std::string description =
          pieces[k % pieces.size()] + pieces[(k * 7 + static_cast<size_t>(month)) % pieces.size()];
      const std::string amount = k % 4 == 0 ? std::to_string(k * 10) : amounts[k % amounts.size()];
      const std::string code = std::to_string(k % 2) + std::to_string(k % 3) + "0";
      file += k % 23 == 0 ? "2002/0" + std::to_string(month) + "/01," + code + "," + description
                          : "2002/0" + std::to_string(month) + "/01," + code + "," + description +
                                "," + amount;
      file += k % 5 == 0 ? "\n" : "\r\n";
    }
    WriteBytes(folder / LedgerMonth{2002, month}.FileName(), file);
  }
  std::vector<std::pair<std::string, SearchQuery>> queries;
  // ヷ and U+1F600 have no CP932 code of their own, though the ledger can hold ﾜﾞ as two half-width
  // characters. Such words too must give what the plain search gives.
  for (const std::u16string_view typed :
       {u"が", u"ｶﾞ", u"かす", u"ぢ", u"abc", u"株", u"(株)", u"ヷ", u"喫茶", u"a", u"髙",
        u"すだい", u"ひかり abc", u"\U0001F600", u"ｲﾝ"}) {
    queries.emplace_back(std::string(typed.begin(), typed.end()),
                         SearchQuery{.words = SearchWords(typed)});
  }
  // The amounts include 999, 2000 and 2001, so a bound that is off by one changes the hits.
  queries.emplace_back("1000 to 2000", SearchQuery{.minAmount = 1000, .maxAmount = 2000});
  queries.emplace_back("from 1500", SearchQuery{.minAmount = 1500});
  queries.emplace_back("up to 0", SearchQuery{.maxAmount = 0});
  queries.emplace_back("-3 alone", SearchQuery{.minAmount = -3, .maxAmount = -3});
  queries.emplace_back("income up to 999",
                       SearchQuery{.scope = CategoryScope::Income, .maxAmount = 999});
  queries.emplace_back("code 110", SearchQuery{.scope = CategoryScope::One, .code = "110"});
  queries.emplace_back("gas from 1000", SearchQuery{.words = SearchWords(u"がす"),
                                                    .scope = CategoryScope::Expenditure,
                                                    .minAmount = 1000});
  for (const auto& [what, query] : queries) {
    std::vector<std::string> found;
    SearchFolder(LedgerFolder(folder.path()), query, std::stop_token(), [&](MonthSearched month) {
      for (size_t k = 0; k < month.hits.size(); ++k) found.emplace_back(month.hits.Line(k));
    });
    const std::vector<std::string> expected = PlainSearch(folder.path(), query);
    // Both lists keep order and repeats, so a hit that is lost, doubled or out of place makes them
    // differ.
    EXPECT_EQ(found, expected) << what;
  }
}

TEST(SearchTotals, CountIncomeAndExpenditureAsTheReportsDo) {
  SearchTotals totals;
  // The amount is all that follows the third comma, so "7,000" is 7000 and not 7. The line with
  // "abc" and the one with code 208 are counted but add to neither sum, hence a count of 4 with
  // expenditure at 7000.
  for (const char* line : {"2026/12/25,001,x,312000", "2026/12/01,108,x,7,000",
                           "2026/12/02,108,x,abc", "2026/12/03,208,x,5"}) {
    totals.Add(line);
  }
  EXPECT_EQ(totals.count, 4u);
  EXPECT_EQ(totals.income, 312000);
  EXPECT_EQ(totals.expenditure, 7000);
}

TEST(AmountBound, ReadsAsTheMainWindowReadsAmounts) {
  const struct {
    std::u16string_view typed;
    // The outer optional is empty when the text is refused, the inner one when the text is blank
    // and sets no bound. 千円 is the first kind, two spaces the second.
    std::optional<std::optional<int64_t>> bound;
  } cases[] = {
      {u"", std::optional<int64_t>()},
      {u"  ", std::optional<int64_t>()},
      {u"1200", 1200},
      {u"１，２００", 1200},
      {u"-500", -500},
      {u"千円", std::nullopt},
  };
  for (const auto& c : cases) {
    const std::optional<AmountBound> bound = ReadAmountBound(c.typed);
    ASSERT_EQ(bound.has_value(), c.bound.has_value());
    if (bound) {
      EXPECT_EQ(bound->value, *c.bound);
    }
  }
}

// The table-driven form of CP932 bytes is SearchForm of their decoded text, character by
// character and where a half-width sound mark joins the kana before it.
TEST(Cp932SearchFold, GivesTheSearchFormOfTheDecodedText) {
  std::vector<std::string> texts;
  // All 256 single bytes, and each of them followed by every byte from 0x40 up, where the second
  // bytes of CP932 begin: 256 + 256 * 192 = 49,408 texts. Many are not valid CP932, and the fold
  // must agree with the decoder on those as well.
  for (int first = 0; first < 0x100; ++first) {
    texts.push_back(std::string(1, static_cast<char>(first)));
    for (int second = 0x40; second < 0x100; ++second) {
      texts.push_back({static_cast<char>(first), static_cast<char>(second)});
    }
  }
  // Sound marks that join the kana before them, and marks that cannot: after a letter, at the
  // start of the text, and after a kana that is voiced already.
  for (const std::u16string_view text :
       {u"ｶﾞｷﾞﾊﾟﾋﾟｳﾞﾜﾞ", u"aﾞﾞ", u"ﾞｶ", u"ガ゛", u"ＡＢＣ㈱①", u"ｽｲﾄﾞｳﾘﾖｳｷﾝ"}) {
    texts.push_back(Cp932(text));
  }
  texts.push_back("\x82\xa0\xff\x81");
  // "´" and "¨" end in combining marks that NFKC puts after a following sound mark.
  texts.push_back("\x81\x4c\xde\xde");
  texts.push_back("\xb6\x81\x4e\xdf\xde");
  for (const std::string& bytes : texts) {
    // The fold appends to its output, so each text needs an empty string of its own.
    std::u16string folded;
    AppendCp932SearchForm(bytes, folded);
    ASSERT_EQ(folded, SearchForm(DecodeCp932(bytes)));
  }
}

// Two equal rides and a third entry between them: each ride is found by how many equal lines
// stand before it, wherever the open ledger now keeps it.
TEST(FindHitInLedgerTest, FindsTheKthOfEqualLinesAndNothingForALineNoLongerThere) {
  const Ledger ledger = Ledger::Parse(
      "2026/11/03,106,bus,220\r\n2026/11/01,101,rice,900\r\n2026/11/03,106,bus,220\r\n",
      CategoryTable());
  const LedgerMonth month{2026, 11};
  EXPECT_EQ(FindHitInLedger(ledger, {month, "2026/11/03,106,bus,220", 0}),
            std::optional<size_t>(0));
  // The index is the place in the ledger, not among the equal lines: the rice entry at 1 lies
  // between, so the second ride is at 2.
  EXPECT_EQ(FindHitInLedger(ledger, {month, "2026/11/03,106,bus,220", 1}),
            std::optional<size_t>(2));
  EXPECT_EQ(FindHitInLedger(ledger, {month, "2026/11/01,101,rice,900", 0}),
            std::optional<size_t>(1));
  // Only two such rides exist, so a third is not found; falling back to the last equal line would
  // point at the wrong entry.
  EXPECT_EQ(FindHitInLedger(ledger, {month, "2026/11/03,106,bus,220", 2}), std::nullopt);
  EXPECT_EQ(FindHitInLedger(ledger, {month, "2026/11/04,106,bus,220", 0}), std::nullopt);
}

}  // namespace
}  // namespace velmora::testing
