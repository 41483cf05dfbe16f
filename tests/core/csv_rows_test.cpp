#include "core/import/csv_rows.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(ReadCsvRows, ReadsQuotedCellsAndLineBreaks) {
  const struct {
    std::u16string text;
    std::vector<CsvRow> rows;
  } cases[] = {
      {u"", {}},
      {u"a,b\r\nc,d\r\n", {{u"a", u"b"}, {u"c", u"d"}}},
      {u"a,b\nc,d", {{u"a", u"b"}, {u"c", u"d"}}},
      {u"a\rb\r", {{u"a"}, {u"b"}}},
      {u"a,,\r\n", {{u"a", u"", u""}}},
      {u"\r\n\r\na\r\n\r\n", {{u"a"}}},
      {u"\"\"\r\n", {{u""}}},
      {u"\"3,850\",\"\"\r\n", {{u"3,850", u""}}},
      {u"\"駅前\r\n出張所\",x\r\n", {{u"駅前\r\n出張所", u"x"}}},
      {u"\"say \"\"hi\"\"\",1", {{u"say \"hi\"", u"1"}}},
      // Quotes inside an unquoted cell and a quote that never closes are kept as they are.
      {u"6\"2,3", {{u"6\"2", u"3"}}},
      {u"\"open,end", {{u"open,end"}}},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadCsvRows(c.text), c.rows);
}

}  // namespace
}  // namespace velmora
