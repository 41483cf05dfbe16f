#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ledger/ledger.h"
#include "support/ledger_bytes.h"

namespace velmora {
namespace {

std::u16string NameNumber(int number) {
  std::u16string name = u"name";
  for (const char digit : std::to_string(number)) name.push_back(static_cast<char16_t>(digit));
  return name;
}

// A record keeps a few hundred names and lines of some tens of kilobytes in its own bits;
// beyond those they are kept aside, and they must come back the same after the entries move.
TEST(LedgerRecords, KeepManyNamesAndLongLinesThroughInsertsRemovalsAndReorders) {
  const std::string longLine = "2026/12/01,101," + std::string(70'000, 'x') + ",1";
  Ledger ledger = Ledger::Parse(longLine + "\r\n2026/12/02,101,b,2\r\n", CategoryTable());
  for (int i = 0; i < 300; ++i) {
    ledger.Insert(ledger.size(), i % 2 == 0 ? std::string() : "e" + std::to_string(i),
                  NameNumber(i));
  }
  ledger.Insert(1, longLine, NameNumber(299));
  ledger.Remove(2);
  ASSERT_EQ(ledger.size(), 302u);
  std::vector<uint32_t> reversed;
  for (uint32_t i = 302; i > 0; --i) reversed.push_back(i - 1);
  ledger.Reorder(reversed);

  EXPECT_EQ(ledger.LineBytes(301), longLine);
  EXPECT_EQ(ledger.Name(301), u"");
  EXPECT_EQ(ledger.LineBytes(300), longLine);
  EXPECT_EQ(ledger.Name(300), u"name299");
  EXPECT_EQ(ledger.LineBytes(0), "e299");
  EXPECT_EQ(ledger.Name(0), u"name299");
  EXPECT_EQ(ledger.LineBytes(1), "");
  EXPECT_EQ(ledger.Name(1), u"name298");
  EXPECT_EQ(ledger.LineBytes(299), "");
  EXPECT_EQ(ledger.Name(299), u"name0");
  EXPECT_EQ(ledger.Name(298), u"name1");
  EXPECT_EQ(ledger.Name(2), u"name297");
  const std::string file = testing::LedgerFileBytes(ledger);
  EXPECT_EQ(file.substr(0, 14), "e299\r\n\r\ne297\r\n");
  EXPECT_EQ(file.substr(file.size() - 2 * (longLine.size() + 2)),
            longLine + "\r\n" + longLine + "\r\n");
}

}  // namespace
}  // namespace velmora
