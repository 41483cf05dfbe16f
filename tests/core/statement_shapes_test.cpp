// The statements of the card companies' and banks' shapes, each in the encodings they come
// in, read from their bytes to their entries.
#include <gtest/gtest.h>

#include "core/encoding/cp932.h"
#include "core/encoding/utf8.h"
#include "core/import/column_layout.h"
#include "core/import/csv_rows.h"
#include "core/import/statement_encoding.h"
#include "core/import/statement_entries.h"

namespace velmora {
namespace {

using R = ColumnRole;

// One entry as it should come out of the rows, with the date already in the ledger's form.
struct Expected {
  std::u16string date;
  std::u16string description;
  // Negative only for a card's refund, which stays an expense of -1200. In a bank's single signed
  // column the sign moves into income instead: -2500 becomes 2500 with income false, +120000
  // becomes 120000 with income true.
  int32_t amount;
  bool income;
};

struct Shape {
  const char* name;
  std::u16string text;
  std::vector<Expected> entries;
  // Rows below the header, or in the whole file if it has none, that give no entry. The card
  // without a header has five rows and two entries, so its holder line, subtotal and total make
  // three. A header and the lines before it are not counted, as the bank with four such lines
  // shows.
  size_t unreadable;
};

// The quoted cells hold commas and even a line break, which must not split a cell or a row. Two
// text columns are joined with a space, and an empty second one adds nothing: ATM stays ATM.
const Shape kShapes[] = {
    {"card with a header",
     u"ご利用日,ご利用店名,ご利用金額,支払区分,今回回数,1月支払金額,2月繰越残高\r\n"
     u"2026/10/14,書店　ひかり堂,2310,1回,1,2310,0\r\n"
     u"2026/10/20,ｽｰﾊﾟｰ ﾏﾙｴﾂ,4820,1回,1,4820,0\r\n"
     u"2026/10/25,書店　ひかり堂,-1200,1回,1,-1200,0\r\n",
     {{u"2026/10/14", u"書店　ひかり堂", 2310, false},
      {u"2026/10/20", u"ｽｰﾊﾟｰ ﾏﾙｴﾂ", 4820, false},
      {u"2026/10/25", u"書店　ひかり堂", -1200, false}},
     0},
    {"card without a header",
     u"山田　太郎　様,1234-56**-****-****,カード名\r\n"
     u"2026/10/14,書店　ひかり堂,2310,１,１,2310,\r\n"
     u"2026/10/16,ＥＴＣ　首都高速,1320,１,１,1320,\r\n"
     u",,3630,,,3630,\r\n"
     u",合計,,,,3630,\r\n",
     {{u"2026/10/14", u"書店　ひかり堂", 2310, false},
      {u"2026/10/16", u"ＥＴＣ　首都高速", 1320, false}},
     3},
    {"bank with money out and in",
     u"\"日付\",\"摘要\",\"摘要内容\",\"支払い金額\",\"預かり金額\",\"差引残高\",\"メモ\"\r\n"
     u"\"2026/10/3\",\"口座振替\",\"ｽｲﾄﾞｳﾘﾖｳｷﾝ\",\"3,850\",\"\",\"228,140\",\"\"\r\n"
     u"\"2026/10/5\",\"振込\",\"ｷﾕｳﾖ,ｶﾌﾞｼｷｶﾞｲｼﾔ\",\"\",\"250,000\",\"478,140\",\"\"\r\n"
     u"\"2026/10/9\",\"ATM\",\"\",\"10,000\",\"\",\"468,140\",\"駅前\r\n出張所\"\r\n",
     {{u"2026/10/03", u"口座振替 ｽｲﾄﾞｳﾘﾖｳｷﾝ", 3850, false},
      {u"2026/10/05", u"振込 ｷﾕｳﾖ,ｶﾌﾞｼｷｶﾞｲｼﾔ", 250000, true},
      {u"2026/10/09", u"ATM", 10000, false}},
     0},
    {"bank with one signed amount",
     u"取引日,入出金(円),取引後残高(円),入出金内容\r\n"
     u"20261007,-2500,51300,デビット　ファミリーマート\r\n"
     u"20261010,+120000,171300,給与　カ）ミナミ\r\n",
     {{u"2026/10/07", u"デビット　ファミリーマート", 2500, false},
      {u"2026/10/10", u"給与　カ）ミナミ", 120000, true}},
     0},
    {"bank with lines before the header",
     u"現在高,\"1,234,567円\"\r\n"
     u"出力日時,令和8年12月5日 10:30\r\n"
     u"口座番号,普通 1234567\r\n"
     u"明細件数,2\r\n"
     u"年月日,お取り扱い内容,お引出し,お預入れ,残高\r\n"
     u"R8.12.1,カード,\"5,000\",,\"1,229,567\"\r\n"
     u"R8.12.3,振込　ヤマダ,,\"20,000\",\"1,249,567\"\r\n",
     {{u"2026/12/01", u"カード", 5000, false}, {u"2026/12/03", u"振込　ヤマダ", 20000, true}},
     0},
    // A payment that does not read is not dropped for the deposit beside it.
    {"bank with a payment that does not read",
     u"日付,摘要,支払い金額,預かり金額\r\n"
     u"2026/10/3,振込,12.5,100\r\n"
     u"2026/10/4,ATM,\"1,000\",　\r\n",
     {{u"2026/10/04", u"ATM", 1000, false}},
     1},
    // A fraction is no yen amount: the row is not read rather than rounded.
    {"card with weekdays, a trailing minus and fractions",
     u"ご利用日,ご利用店名,ご利用金額\r\n"
     u"2026/10/14(水),書店　ひかり堂,2310\r\n"
     u"10/15(木),書店　ひかり堂,\"1,200-\"\r\n"
     u"2026年10月16日（金）,ＥＴＣ　首都高速,1320.00\r\n"
     u"2026/10/17,カフェ,12.5\r\n"
     u"2026/10/18,カフェ,1.234\r\n",
     {{u"2026/10/14", u"書店　ひかり堂", 2310, false},
      {u"2026/10/15", u"書店　ひかり堂", -1200, false},
      {u"2026/10/16", u"ＥＴＣ　首都高速", 1320, false}},
     2},
};

// Writes each 16-bit unit as two bytes and adds no mark; the caller puts one in front where it
// wants one. 日 is 0x65E5, so it becomes E5 65, or 65 E5 with bigEndian.
std::string Utf16(std::u16string_view text, bool bigEndian) {
  std::string bytes;
  for (const char16_t c : text) {
    const auto low = static_cast<char>(c & 0xFF);
    const auto high = static_cast<char>(c >> 8);
    bytes.push_back(bigEndian ? high : low);
    bytes.push_back(bigEndian ? low : high);
  }
  return bytes;
}

// Runs each shape through the whole chain: bytes to text, text to rows, rows to a guessed layout,
// and layout to entries. The expected entries are the same for every encoding, so a difference
// points at the decoding.
TEST(StatementShapes, ReadInEveryEncoding) {
  for (const Shape& shape : kShapes) {
    // The text of each shape has to be encodable in CP932, which limits the characters a new shape
    // may use.
    const std::string cp932 = EncodeCp932(shape.text).value();
    const struct {
      const char* name;
      std::string bytes;
      StatementEncoding encoding;
    } encodings[] = {
        {"CP932", cp932, StatementEncoding::Cp932},
        {"UTF-8", EncodeUtf8(shape.text), StatementEncoding::Utf8},
        {"UTF-8 with a mark", "\xEF\xBB\xBF" + EncodeUtf8(shape.text), StatementEncoding::Utf8},
        {"UTF-16", "\xFF\xFE" + Utf16(shape.text, false), StatementEncoding::Utf16},
        {"UTF-16 without a mark", Utf16(shape.text, false), StatementEncoding::Utf16},
        {"UTF-16BE without a mark", Utf16(shape.text, true), StatementEncoding::Utf16},
    };
    for (const auto& encoding : encodings) {
      SCOPED_TRACE(std::string(shape.name) + ", " + encoding.name);
      // Automatic, so that the encoding has to be found from the bytes. The unmarked UTF-16 forms
      // rely on the commas and digits of the text, each of which has a NUL as its high byte.
      const DecodedStatement decoded =
          DecodeStatement(encoding.bytes, StatementEncoding::Automatic);
      EXPECT_EQ(decoded.encoding, encoding.encoding);
      const std::vector<CsvRow> rows = ReadCsvRows(decoded.text);
      // January 2020 lies before all the dates here, so it would give the row 10/15(木) the year
      // 2019. The expected 2026 has to come from the rows that name their year.
      const StatementReading reading = ReadStatementEntries(rows, GuessLayout(rows), {2020, 1});
      // Asserted, because the loop below indexes the entries read by the expected count. A failure
      // leaves the whole test, so later shapes are not tried.
      ASSERT_EQ(reading.entries.size(), shape.entries.size());
      for (size_t i = 0; i < shape.entries.size(); ++i) {
        const StatementEntry& entry = reading.entries[i];
        EXPECT_EQ(StoredDate(entry.date), shape.entries[i].date);
        EXPECT_EQ(entry.description, shape.entries[i].description);
        EXPECT_EQ(entry.amount, shape.entries[i].amount);
        EXPECT_EQ(entry.income, shape.entries[i].income);
      }
      EXPECT_EQ(reading.unreadableRows.size(), shape.unreadable);
    }
  }
}

// The latest date in the rows, 2027/1/5, settles the others: 12/28 would lie after it in 2027 and
// so goes to 2026, while 1/3 lies before it and stays in 2027. The order of the rows does not
// matter, as 12/28 comes before the row that dates it.
TEST(StatementEntries, GiveADateWithoutYearTheYearNearestBeforeTheLatest) {
  const std::vector<CsvRow> rows = {
      {u"12/28", u"年末", u"100"}, {u"2027/1/5", u"年始", u"200"}, {u"1/3", u"三日", u"300"}};
  // Given by hand rather than guessed, so that the test depends on the years alone.
  const StatementLayout layout{std::nullopt, {R::Date, R::Text, R::Amount}, true};
  const StatementReading reading = ReadStatementEntries(rows, layout, {2020, 1});
  ASSERT_EQ(reading.entries.size(), 3u);
  EXPECT_EQ(StoredDate(reading.entries[0].date), u"2026/12/28");
  EXPECT_EQ(StoredDate(reading.entries[1].date), u"2027/01/05");
  EXPECT_EQ(StoredDate(reading.entries[2].date), u"2027/01/03");

  // Here no row names a year, so the month passed in takes the place of the latest date: seen from
  // January 2027, 10/14 is in 2026.
  const StatementReading alone =
      ReadStatementEntries({{u"10/14", u"書店", u"2310"}}, layout, {2027, 1});
  ASSERT_EQ(alone.entries.size(), 1u);
  EXPECT_EQ(StoredDate(alone.entries[0].date), u"2026/10/14");
}

// Input that is no statement has to pass through decoding, row splitting and layout guessing
// without failing, and end with no entries.
TEST(StatementShapes, BadInputGivesNoEntry) {
  // Built from single characters because it holds NULs, at the first of which a string made from a
  // plain literal would end.
  const std::string binary = {'\x89', 'P', 'N', 'G', '\r', '\n',   '\x1A', '\n', '\0', '\0',
                              '\x0D', 'I', 'H', 'D', 'R',  '\xFF', '\xD8', '\0', ',',  '\x01'};
  // In turn: no bytes at all, binary data with a comma in it, rows of nothing but empty cells, and
  // text without columns.
  for (const std::string& bytes : {std::string(), binary, std::string("\r\n\r\n,,,\r\n"),
                                   std::string("[settings]\r\nname=value\r\n")}) {
    const std::vector<CsvRow> rows =
        ReadCsvRows(DecodeStatement(bytes, StatementEncoding::Automatic).text);
    EXPECT_TRUE(ReadStatementEntries(rows, GuessLayout(rows), {2026, 12}).entries.empty());
  }
}

}  // namespace
}  // namespace velmora
