/*
 * Builds benchmark input texts in memory from one shared list of shop names. The generators that
 * draw random values seed their own engine with a constant, so no state passes between calls and
 * they may come in any order. The statement and the rules both take their names from kShops, which
 * is what makes the last rules match.
 */
#include "support/sample_statements.h"

#include <array>
#include <random>
#include <string_view>

#include "core/encoding/cp932.h"
#include "core/encoding/utf8.h"

namespace velmora::bench {

namespace {

// The names go into unquoted comma-separated rows, so none may hold a comma. Their first four code
// units must differ, since MakeImportRules uses them as patterns.
constexpr std::array<std::u16string_view, 8> kShops = {
    u"ｽｰﾊﾟｰﾏﾙｴﾂ　ﾐﾅﾐﾏﾁﾃﾝ",       u"ＡＭＡＺＯＮ．ＣＯ．ＪＰ",
    u"書店　ひかり堂",           u"ＪＲ東日本　モバイルＳｕｉｃａ",
    u"ドコモご利用料金",         u"ユニクロ　駅前店",
    u"スターバックス　コーヒー", u"ＥＴＣ　首都高速",
};

std::string Cp932Of(std::u16string_view text) { return EncodeCp932(text).value(); }

}  // namespace

std::string MakeCardStatement(size_t rows) {
  std::mt19937 random(24);
  std::string file =
      Cp932Of(u"ご利用日,ご利用店名,ご利用金額,支払区分,今回回数,12月支払金額,1月繰越残高\r\n");
  for (size_t i = 0; i < rows; ++i) {
    // With 10,000 rows, i below 5,000 gives 10 and the rest 11. Days stop at 30, which both months
    // have.
    const int month = 10 + static_cast<int>(i * 2 / rows);
    const int day = 1 + static_cast<int>(random() % 30);
    const int amount = 100 + static_cast<int>(random() % 20000);
    const std::string amountText = std::to_string(amount);
    file += "2026/" + std::to_string(month) + "/" + std::to_string(day) + "," +
            Cp932Of(kShops[random() % kShops.size()]) + "," + amountText + "," + Cp932Of(u"1回") +
            ",1," + amountText + ",0\r\n";
  }
  return file;
}

std::string MakeQif(size_t transactions) {
  std::mt19937 random(24);
  std::string file = "!Type:Bank\r\n";
  for (size_t i = 0; i < transactions; ++i) {
    // With 240 transactions, i = 25 gives month 12, written as January 2018.
    const size_t month = i * 120 / transactions;
    const int year = 2017 + static_cast<int>(month / 12);
    const int day = 1 + static_cast<int>(random() % 28);
    file += "D" + std::to_string(month % 12 + 1) + "/" + std::to_string(day) + "/" +
            std::to_string(year) + "\r\nT-" + std::to_string(100 + random() % 20000) + ".00\r\nP" +
            EncodeUtf8(kShops[random() % kShops.size()]) + "\r\n^\r\n";
  }
  return file;
}

std::string MakeImportRules(size_t count) {
  std::string file;
  // The sum stands on the left because count - 8 would wrap below eight. A count of 10 gives two
  // fillers, then the eight shop rules.
  for (size_t i = 0; i + kShops.size() < count; ++i) {
    file += Cp932Of(u"店") + std::to_string(i) + ",1" + std::to_string(10 + i % 10) + "\r\n";
  }
  for (size_t i = 0; i < kShops.size() && i < count; ++i) {
    file += Cp932Of(kShops[i].substr(0, 4)) + ",10" + std::to_string(1 + i) + "\r\n";
  }
  return file;
}

}  // namespace velmora::bench
