#include "core/completion/completion_index.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/cp932_text.h"

namespace velmora {
namespace {

using testing::Cp932;

// A month of entries as a ledger file holds them.
const std::string kLedger = Cp932(
    u"2026/12/01,101,スーパー,1280\r\n"
    u"2026/12/02,102,スイカ チャージ,3000\r\n"
    u"2026/12/03,101,スーパー,980\r\n"
    u"2026/12/04,103,スーパー銭湯,700\r\n"
    u"2026/12/05,104,スーパー,2100\r\n"
    u"2026/12/06,001,給料,285000\r\n"
    u"2026/12/07,102,ｽｰﾊﾟｰ,1\r\n"
    u"\r\n"
    u"2026/12/08,101\r\n");

TEST(CompletionIndexTest, OffersDescriptionsThatBeginWithTheTypedTextMostUsedFirst) {
  CompletionIndex index;
  index.LearnLedgerBytes(kLedger);
  const struct {
    std::u16string typed;
    std::vector<Suggestion> offered;
  } cases[] = {
      // The last entry's code is the category last used.
      {u"ス", {{u"スーパー", u"104"}, {u"スーパー銭湯", u"103"}, {u"スイカ チャージ", u"102"}}},
      {u"スー", {{u"スーパー", u"104"}, {u"スーパー銭湯", u"103"}}},
      {u"スーパー銭", {{u"スーパー銭湯", u"103"}}},
      {u"給", {{u"給料", u"001"}}},
      {u"ｽ", {{u"ｽｰﾊﾟｰ", u"102"}}},
      {u"食", {}},
      {u"スーパー銭湯へ", {}},
      {u"", {}},
      {u"café", {}},
      // The mark of the invalid lead byte 0x83 would match the bytes of every スー.
      {u"\xDC83", {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(index.Suggest(c.typed), c.offered) << std::string(c.typed.begin(), c.typed.end());
  }
  EXPECT_EQ(index.size(), 5u);
}

TEST(CompletionIndexTest, OffersAtMostTenTheMostUsedOfThem) {
  std::string ledger;
  // Description "dN" is used N times, for N from 1 to 12.
  for (int uses = 1; uses <= 12; ++uses) {
    for (int i = 0; i < uses; ++i) ledger += "2026/12/01,101,d" + std::to_string(uses) + ",1\r\n";
  }
  CompletionIndex index;
  index.LearnLedgerBytes(ledger);
  std::vector<std::u16string> offered;
  for (const Suggestion& s : index.Suggest(u"d")) offered.push_back(s.description);
  EXPECT_EQ(offered, (std::vector<std::u16string>{u"d12", u"d11", u"d10", u"d9", u"d8", u"d7",
                                                  u"d6", u"d5", u"d4", u"d3"}));
}

TEST(CompletionIndexTest, LearnsAndForgetsSingleEntries) {
  CompletionIndex index;
  index.LearnLedgerBytes(Cp932(u"2026/11/30,101,スーパー,1\r\n2026/11/30,101,薬局,1\r\n"));
  index.Learn(Cp932(u"薬局"), "108");
  index.Learn(Cp932(u"薬局"), "108");
  index.Learn(Cp932(u"本屋"), "110");
  EXPECT_EQ(index.Suggest(u"薬"), (std::vector<Suggestion>{{u"薬局", u"108"}}));
  EXPECT_EQ(index.Suggest(u"本"), (std::vector<Suggestion>{{u"本屋", u"110"}}));
  index.Forget(Cp932(u"本屋"));
  index.Forget(Cp932(u"見知らぬ"));
  EXPECT_EQ(index.Suggest(u"本"), (std::vector<Suggestion>{}));
  // Used three times, forgotten once: still offered, and still before a description used once.
  index.Learn(Cp932(u"スーパー"), "101");
  index.Forget(Cp932(u"薬局"));
  EXPECT_EQ(index.size(), 2u);
  index.Learn("", "101");
  EXPECT_EQ(index.size(), 2u);
}

TEST(CompletionIndexTest, LaterLedgersAddToTheCountsAndTakeOverTheCategory) {
  CompletionIndex index;
  index.LearnLedgerBytes(Cp932(u"2026/11/01,101,家賃,80000\r\n2026/11/02,101,外食,1\r\n"));
  index.LearnLedgerBytes(Cp932(u"2026/12/01,107,家賃,80000\r\n2026/12/02,101,家電,1\r\n"));
  EXPECT_EQ(index.Suggest(u"家"), (std::vector<Suggestion>{{u"家賃", u"107"}, {u"家電", u"101"}}));
}

// The blocks share one buffer that the next block overwrites, as a folder's reading does: what
// the index keeps must be its own.
TEST(CompletionIndexTest, LearnsALedgerThatArrivesInBlocksOfOneBuffer) {
  const std::vector<std::string> blocks = {
      Cp932(u"2026/11/01,101,家賃,80000\r\n2026/11/02,101,外食,1\r\n"),
      Cp932(u"2026/11/03,105,外食,1\r\n2026/11/04,101,家電,1\r\n"),
      Cp932(u"2026/11/05,103,家電,1\r\n2026/11/06,101,電車,1"),
  };
  CompletionIndex index;
  index.LearnLedgerBytes(Cp932(u"2026/10/01,102,家賃,1\r\n"));
  index.LearnLedgerBlocks([&](const CompletionIndex::LearnBlock& learn) {
    std::string buffer;
    for (const std::string& block : blocks) {
      buffer.assign(block);
      learn(buffer);
      buffer.assign(buffer.size(), 'x');
    }
  });
  EXPECT_EQ(index.Suggest(u"家"), (std::vector<Suggestion>{{u"家賃", u"101"}, {u"家電", u"103"}}));
  EXPECT_EQ(index.Suggest(u"外"), (std::vector<Suggestion>{{u"外食", u"105"}}));
  EXPECT_EQ(index.Suggest(u"電"), (std::vector<Suggestion>{{u"電車", u"101"}}));
  EXPECT_EQ(index.size(), 4u);
}

}  // namespace
}  // namespace velmora
