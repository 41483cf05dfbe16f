/*
 * Checks how the columns of an imported statement get their roles, first for single header cells,
 * then for whole tables. A role read from one cell is not final: the guess for a table also weighs
 * the columns against each other, and it must cope with lines before the header or with no header
 * at all.
 */
#include "core/import/column_layout.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using R = ColumnRole;

// Near-identical words part here: 支払い金額 is money out, 1月支払金額 an amount and 支払区分 is ignored.
// Half-width ｺﾞ reads like its full-width form.
TEST(RoleOfHeader, ReadsTheWordsOfCardCompaniesAndBanks) {
  const struct {
    std::u16string cell;
    ColumnRole role;
  } cases[] = {
      {u"ご利用日", R::Date},         {u"ご利用年月日", R::Date},  {u"取引日", R::Date},
      {u"取扱日付", R::Date},         {u"月日", R::Date},          {u"日付", R::Date},
      {u"利用店名・商品名", R::Text}, {u"ご利用場所", R::Text},    {u"摘要", R::Text},
      {u"摘要内容", R::Text},         {u"入出金内容", R::Text},    {u"お取り扱い内容", R::Text},
      {u"支払い金額", R::Out},        {u"お引出し", R::Out},       {u"出金金額(円)", R::Out},
      {u"預かり金額", R::In},         {u"お預入れ", R::In},        {u"受入金額", R::In},
      {u"ご利用金額", R::Amount},     {u"入出金(円)", R::Amount},  {u"1月支払金額", R::Amount},
      {u"ｺﾞ利用金額", R::Amount},     {u"2月繰越残高", R::Ignore}, {u"差引残高", R::Ignore},
      {u"取引後残高(円)", R::Ignore}, {u"支払区分", R::Ignore},    {u"", R::Ignore},
  };
  for (const auto& c : cases) EXPECT_EQ(RoleOfHeader(c.cell), c.role);
}

// The header row counts from zero, so two lines before the header give 2, and no header gives no
// value. 1月支払金額 is an amount by itself, but is ignored here beside ご利用金額.
TEST(GuessLayout, TakesTheRolesFromTheHeaderAfterTheLinesBeforeIt) {
  const struct {
    std::vector<CsvRow> rows;
    StatementLayout layout;
  } cases[] = {
      // The second amount column names the month it is paid in, less surely than the first.
      {{{u"ご利用日", u"ご利用店名", u"ご利用金額", u"支払区分", u"1月支払金額", u"2月繰越残高"},
        {u"2026/10/14", u"書店", u"2310", u"1回", u"2310", u"0"}},
       {0, {R::Date, R::Text, R::Amount, R::Ignore, R::Ignore, R::Ignore}, true}},
      {{{u"現在高", u"1,234,567円"},
        {u"出力日時", u"令和8年12月5日 10:30"},
        {u"年月日", u"お取り扱い内容", u"お引出し", u"お預入れ", u"残高"},
        {u"R8.12.1", u"カード", u"5,000", u"", u"1,229,567"}},
       {2, {R::Date, R::Text, R::Out, R::In, R::Ignore}, true}},
      {{{u"取引日", u"入出金(円)", u"取引後残高(円)", u"入出金内容"},
        {u"20261007", u"-2500", u"51300", u"デビット"}},
       {0, {R::Date, R::Amount, R::Ignore, R::Text}, false}},
      // Without a header: the column of dates, the first column of amounts after it, text.
      {{{u"山田　太郎　様", u"1234-56**-****-****", u"カード名"},
        {u"2026/10/14", u"書店　ひかり堂", u"2310", u"１", u"１", u"2310", u""},
        {u"2026/10/16", u"ＥＴＣ", u"1320", u"１", u"１", u"1320", u""},
        {u"", u"", u"3630", u"", u"", u"3630", u""}},
       {std::nullopt,
        {R::Date, R::Text, R::Amount, R::Ignore, R::Ignore, R::Ignore, R::Ignore},
        true}},
      {{}, {std::nullopt, {}, true}},
  };
  for (const auto& c : cases) {
    const StatementLayout layout = GuessLayout(c.rows);
    EXPECT_EQ(layout.headerRow, c.layout.headerRow);
    EXPECT_EQ(layout.roles, c.layout.roles);
    // True goes with the card amounts written as plain 2310, false with the signed -2500, and true
    // also with no rows.
    EXPECT_EQ(layout.amountIsSpending, c.layout.amountIsSpending);
  }
}

}  // namespace
}  // namespace velmora
