/*
 * Runs descriptions through ToLedgerText and checks the text that comes back together with its two
 * flags, replaced and storable.
 */
#include "core/import/ledger_text.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(ToLedgerText, GivesCp932ItsOwnNeighboursAndTheLedgerNoComma) {
  // A comma made full-width, or CR LF made two spaces, leaves replaced false, while the swapped 〜
  // and − set it. Text that is not storable comes back unchanged.
  const struct {
    std::u16string description;
    std::u16string text;
    bool replaced;
    bool storable;
  } cases[] = {
      {u"書店　ひかり堂", u"書店　ひかり堂", false, true},
      {u"ｽｲﾄﾞｳﾘﾖｳｷﾝ", u"ｽｲﾄﾞｳﾘﾖｳｷﾝ", false, true},
      {u"振込 ｷﾕｳﾖ,ｶﾌﾞｼｷｶﾞｲｼﾔ", u"振込 ｷﾕｳﾖ，ｶﾌﾞｼｷｶﾞｲｼﾔ", false, true},
      {u"10時〜12時", u"10時～12時", true, true},
      {u"A−B", u"A－B", true, true},
      {u"駅前\r\n出張所", u"駅前  出張所", false, true},
      {u"Café", u"Café", false, false},
      {u"寿司🍣", u"寿司🍣", false, false},
      {u"a\uFFFDb", u"a\uFFFDb", false, false},
      {u"a\xDC81", u"a\xDC81", false, false},
  };
  for (const auto& c : cases) {
    const LedgerText result = ToLedgerText(c.description);
    EXPECT_EQ(result.text, c.text);
    EXPECT_EQ(result.replaced, c.replaced);
    EXPECT_EQ(result.storable, c.storable);
  }
}

}  // namespace
}  // namespace velmora
