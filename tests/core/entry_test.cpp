/*
 * Checks how an entry is held as one CP932 line: EncodeEntryLine joins the fields with commas, and
 * the Ledger keeps the line beside a category name and gives the fields back by cutting at the
 * first three commas. Since joining does not escape anything, a comma in the description moves the
 * cut when the line is read. The last test follows lines and names through inserting, removing and
 * reordering.
 */
#include "core/ledger/entry.h"

#include <gtest/gtest.h>

#include <string>

#include "core/encoding/cp932.h"
#include "core/ledger/ledger.h"

namespace velmora {
namespace {

struct Fields {
  std::u16string date, code, description, amount;
  bool operator==(const Fields&) const = default;
};

// Reads the four fields through separate accessors, so one comparison covers the cut at each
// comma.
Fields FieldsOf(const Ledger& ledger, size_t index) {
  return {ledger.Date(index), ledger.Code(index), ledger.Description(index), ledger.Amount(index)};
}

TEST(Entry, CutsItsLineAtTheFirstThreeCommas) {
  // What follows the third comma is the amount, further commas included, so a,b,500 splits into a
  // and b,500. A line with fewer commas leaves its later fields empty.
  const struct {
    std::u16string line;
    Fields fields;
  } cases[] = {
      {u"2002/10/05,101,食費,500", {u"2002/10/05", u"101", u"食費", u"500"}},
      {u"2002/10/05,101,a,b,500", {u"2002/10/05", u"101", u"a", u"b,500"}},
      {u"2002/10/05,101,a,1,000", {u"2002/10/05", u"101", u"a", u"1,000"}},
      {u"2002/10/05,101,長い長い長い内訳です,1,000",
       {u"2002/10/05", u"101", u"長い長い長い内訳です", u"1,000"}},
      {u",,,", {u"", u"", u"", u""}},
      {u"2002/10/05,101,a", {u"2002/10/05", u"101", u"a", u""}},
      {u"2002/10/05,101", {u"2002/10/05", u"101", u"", u""}},
      {u"2002/10/05", {u"2002/10/05", u"", u"", u""}},
      {u"a,", {u"a", u"", u"", u""}},
      {u"", {u"", u"", u"", u""}},
  };
  for (const auto& c : cases) {
    Ledger ledger;
    ledger.Insert(0, EncodeCp932(c.line).value(), u"食費");
    EXPECT_EQ(FieldsOf(ledger, 0), c.fields);
    // The whole line must survive unchanged, since the fields alone cannot tell a line of one
    // field from the same line with a comma at its end.
    EXPECT_EQ(ledger.Line(0), c.line);
    EXPECT_EQ(ledger.Name(0), u"食費");
  }
}

TEST(Entry, CutsFieldsWithInvalidBytesAsTheDecodedLineHoldsThem) {
  // A lead byte right before a comma is no pair: it stays in its field as an invalid byte.
  Ledger ledger;
  // 81, 82 and 83 are lead bytes in CP932, but a comma is no valid trail byte and the last one has
  // nothing after it. Each decodes to U+DC00 plus the byte, as 81 to U+DC81, and the commas still
  // separate the fields.
  ledger.Insert(0, "2002/10/05,1\x81,a\x82,\x83", u"");
  EXPECT_EQ(FieldsOf(ledger, 0), (Fields{u"2002/10/05", u"1\xDC81", u"a\xDC82", u"\xDC83"}));
  EXPECT_EQ(ledger.Line(0), u"2002/10/05,1\xDC81,a\xDC82,\xDC83");
}

TEST(Entry, JoinsFieldsIntoTheLineItWillBeReadBackAs) {
  const std::optional<std::string> plain = EncodeEntryLine(u"2002/10/05", u"101", u"弁当", u"500");
  ASSERT_TRUE(plain.has_value());
  EXPECT_EQ(DecodeCp932(*plain), u"2002/10/05,101,弁当,500");
  Ledger ledger;
  ledger.Insert(0, *plain, u"食費");
  EXPECT_EQ(FieldsOf(ledger, 0), (Fields{u"2002/10/05", u"101", u"弁当", u"500"}));
  EXPECT_EQ(ledger.Name(0), u"食費");

  // Encoding accepts this comma; refusing it is left to CheckEntryInput. The entry then reads back
  // with b in its amount.
  const std::optional<std::string> comma = EncodeEntryLine(u"2002/10/05", u"101", u"a,b", u"500");
  ASSERT_TRUE(comma.has_value());
  ledger.Insert(1, *comma, u"");
  EXPECT_EQ(ledger.Line(1), u"2002/10/05,101,a,b,500");
  EXPECT_EQ(FieldsOf(ledger, 1), (Fields{u"2002/10/05", u"101", u"a", u"b,500"}));
  EXPECT_EQ(ledger.Name(1), u"");
}

TEST(Entry, RefusesFieldsThatCp932CannotHold) {
  // One character that cannot be encoded, whether in the description, the amount or the code,
  // refuses the entire line, and no substitute is written.
  EXPECT_EQ(EncodeEntryLine(u"2002/10/05", u"101", u"caf\u00E9", u"1"), std::nullopt);
  EXPECT_EQ(EncodeEntryLine(u"2002/10/05", u"101", u"a", u"\U0001F600"), std::nullopt);
  EXPECT_EQ(EncodeEntryLine(u"2002/10/05", u"\xD800", u"a", u"1"), std::nullopt);
}

TEST(Ledger, InsertsRemovesAndReordersEntriesWithTheirNames) {
  Ledger ledger;
  ledger.Insert(0, "b", u"二");
  ledger.Insert(0, "a", u"一");
  ledger.Insert(2, "c", u"");
  // x shares its name with a, so removing x must leave the name of a in place. The steps give b,
  // then a b, a b c, a x b c and again a b c.
  ledger.Insert(1, "x", u"一");
  ledger.Remove(1);
  // Each element is the old index of the entry that moves to that place, the same direction as the
  // permutation from SortByDate: a b c becomes c a b.
  const std::vector<uint32_t> order = {2, 0, 1};
  ledger.Reorder(order);
  ASSERT_EQ(ledger.size(), 3u);
  EXPECT_EQ(ledger.LineBytes(0), "c");
  EXPECT_EQ(ledger.Name(0), u"");
  EXPECT_EQ(ledger.LineBytes(1), "a");
  EXPECT_EQ(ledger.Name(1), u"一");
  EXPECT_EQ(ledger.LineBytes(2), "b");
  EXPECT_EQ(ledger.Name(2), u"二");
}

}  // namespace
}  // namespace velmora
