#include "core/import/import_rules.h"

#include <gtest/gtest.h>

#include <random>

#include "core/text/comparison_form.h"
#include "support/cp932_text.h"

namespace velmora {
namespace {

using testing::Cp932;

TEST(ParseImportRules, ReadsPatternCodeAndDescription) {
  const std::vector<ImportRule> rules = ParseImportRules(
      Cp932(u"ｽｲﾄﾞｳ,103,水道料金\r\nひかり堂,107\r\n\r\nカード支払,除外\r\nno comma\r\n,101\r\n"
            u"empty code,\r\nメモ,105,a,b"));
  ASSERT_EQ(rules.size(), 4u);
  EXPECT_EQ(rules[0].pattern, u"ｽｲﾄﾞｳ");
  EXPECT_EQ(rules[0].code, u"103");
  EXPECT_EQ(rules[0].description, u"水道料金");
  EXPECT_EQ(rules[1].pattern, u"ひかり堂");
  EXPECT_EQ(rules[1].description, u"");
  EXPECT_EQ(rules[2].code, kExcludedCode);
  EXPECT_EQ(rules[3].description, u"a,b");
}

TEST(WithImportRules, AddsEachNewRuleOnceBeforeTheRulesItHolds) {
  const std::string held = Cp932(u"ＪＲ東日本,102,電車\r\nﾏﾙｴﾂ,101\r\n");
  const struct {
    std::string file;
    std::vector<ImportRule> rules;
    std::optional<std::string> bytes;
  } cases[] = {
      {"", {{u"ﾏﾙｴﾂ", u"101", u""}}, Cp932(u"ﾏﾙｴﾂ,101\r\n")},
      {Cp932(u"a,102"),
       {{u"ｽｲﾄﾞｳ", u"103", u"水道料金"}},
       Cp932(u"ｽｲﾄﾞｳ,103,水道料金\r\na,102\r\n")},
      // A shorter pattern above would take the shop's rows: the new rule goes first, after
      // the notes above the rules; the notes and the lines that do not read stay.
      {Cp932(u"# 買い物\r\nスーパー,101\r\nno comma\r\n"),
       {{u"スーパー　さくら", u"104", u""}},
       Cp932(u"# 買い物\r\nスーパー　さくら,104\r\nスーパー,101\r\nno comma\r\n")},
      // The same shop sorted to another code: the new rule takes the old one's place; a rule
      // of the same pattern for income stays, as does one of a file that only holds notes.
      {Cp932(u"ﾏﾙｴﾂ,101\r\nﾏﾙｴﾂ,003\r\n"),
       {{u"マルエツ", u"105", u""}},
       Cp932(u"マルエツ,105\r\nﾏﾙｴﾂ,003\r\n")},
      {Cp932(u"# メモ\r\n"), {{u"ﾏﾙｴﾂ", u"101", u""}}, Cp932(u"# メモ\r\nﾏﾙｴﾂ,101\r\n")},
      // Two rows changed alike give one rule.
      {"",
       {{u"ＪＲ東日本", u"102", u""}, {u"ﾏﾙｴﾂ", u"101", u""}, {u"ＪＲ東日本", u"102", u""}},
       Cp932(u"ＪＲ東日本,102\r\nﾏﾙｴﾂ,101\r\n")},
      // A rule the file holds already, in another width or with a description, is not added.
      {held, {{u"JR東日本", u"102", u""}, {u"マルエツ", u"101", u""}}, held},
      {"", {{u"a,b", u"101", u""}}, std::nullopt},
      {"", {{u"ﾏﾙｴﾂ", u"101", u""}, {u"Café", u"101", u""}}, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(WithImportRules(c.file, c.rules), c.bytes);
}

TEST(ParseImportRulesFile, PlacesEachRuleOnItsLineAndNumbersTheLinesThatDoNotRead) {
  const ImportRulesFile file =
      ParseImportRulesFile(Cp932(u"# メモ\r\nﾏﾙｴﾂ,101\r\n\r\n,102\r\nカード,除外,月の支払"));
  EXPECT_EQ(file.lines.size(), 5u);
  ASSERT_EQ(file.rules.size(), 2u);
  EXPECT_EQ(file.rules[0].line, 2);
  EXPECT_EQ(file.rules[1].line, 5);
  EXPECT_EQ(file.rules[1].rule, (ImportRule{u"カード", u"除外", u"月の支払"}));
  EXPECT_EQ(file.unreadLines, (std::vector<int>{1, 4}));
}

TEST(FormatImportRulesFile, WritesTheRulesOnTheirLinesAndKeepsEveryOtherLine) {
  // "∵" in its NEC form, which an encoder writes in the other one.
  const ImportRulesFile old =
      ParseImportRulesFile(Cp932(u"# メモ\r\nﾏﾙｴﾂ,101\r\n\r\n") + "JR,102,\x87\x9A\r\n" +
                           Cp932(u"ﾒﾓ\r\nカード,除外\r\n"));
  const PlacedRule maruetsu{{u"ﾏﾙｴﾂ", u"101", u""}, 2};
  const PlacedRule jr{{u"JR", u"102", u"∵"}, 4};
  const PlacedRule card{{u"カード", u"除外", u""}, 6};
  const struct {
    const char* edit;
    std::vector<PlacedRule> rules;
    std::string bytes;
  } cases[] = {
      {"unchanged",
       {maruetsu, jr, card},
       Cp932(u"# メモ\r\nﾏﾙｴﾂ,101\r\n\r\n") + "JR,102,\x87\x9A\r\n" +
           Cp932(u"ﾒﾓ\r\nカード,除外\r\n")},
      {"one changed, one dropped, one added",
       {{{u"ﾏﾙｴﾂ", u"101", u"スーパー"}, 2}, jr, {{u"ｽｲﾄﾞｳ", u"103", u""}, 0}},
       Cp932(u"# メモ\r\nﾏﾙｴﾂ,101,スーパー\r\n\r\n") + "JR,102,\x87\x9A\r\n" +
           Cp932(u"ﾒﾓ\r\nｽｲﾄﾞｳ,103\r\n")},
      {"the rule of two forms changed",
       {maruetsu, {{u"JR", u"105", u"∵"}, 4}, card},
       Cp932(u"# メモ\r\nﾏﾙｴﾂ,101\r\n\r\nJR,105,∵\r\nﾒﾓ\r\nカード,除外\r\n")},
      {"every rule dropped", {}, Cp932(u"# メモ\r\n\r\nﾒﾓ\r\n")},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatImportRulesFile(old, c.rules), c.bytes) << c.edit;
  }
  EXPECT_EQ(FormatImportRulesFile(
                {}, {{{u"ﾏﾙｴﾂ", u"101", u""}, 0}, {{u"カード", u"除外", u"月の支払"}, 0}}),
            Cp932(u"ﾏﾙｴﾂ,101\r\nカード,除外,月の支払\r\n"));
  EXPECT_EQ(FormatImportRulesFile(old, {{{u"a,b", u"101", u""}, 0}}), std::nullopt);
  EXPECT_EQ(FormatImportRulesFile(old, {{{u"ﾏﾙｴﾂ", u"101", u"Café"}, 2}}), std::nullopt);
}

TEST(RuleMatcher, FindsTheFirstRuleOfTheRowsKindInTheComparisonForm) {
  const std::vector<ImportRule> rules = {
      {u"ﾏﾙｴﾂ", u"101", u""}, {u"マルエツ　本店", u"102", u""},
      {u"ｷﾕｳﾖ", u"001", u""}, {u"カード", u"除外", u""},
      {u"本", u"104", u""},   {u"ＡＭＡＺＯＮ", u"105", u""},
  };
  const RuleMatcher matcher(rules);
  const struct {
    std::u16string text;
    bool income;
    std::optional<size_t> rule;
  } cases[] = {
      {u"マルエツ 本店", false, 0},
      {u"ｽｰﾊﾟｰﾏﾙｴﾂ", false, 0},
      {u"キユウヨ カブシキガイシヤ", true, 2},
      // An income code is no category for money out.
      {u"キユウヨ", false, std::nullopt},
      {u"jcbカード", true, 3},
      {u"本屋", false, 4},
      {u"amazon.co.jp", false, 5},
      {u"コンビニ", false, std::nullopt},
      {u"", false, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(matcher.FirstMatch(ComparisonForm(c.text), c.income), c.rule)
        << std::string(c.text.begin(), c.text.end());
  }
}

// The plain search, one rule after the other, against which the indexed one is checked.
std::optional<size_t> FirstMatchOneByOne(const std::vector<ImportRule>& rules,
                                         std::u16string_view text, bool income) {
  for (size_t at = 0; at < rules.size(); ++at) {
    const std::u16string pattern = ComparisonForm(rules[at].pattern);
    const bool kind = rules[at].code == kExcludedCode || (rules[at].code[0] == u'0') == income;
    if (!pattern.empty() && kind && text.find(pattern) != text.npos) return at;
  }
  return std::nullopt;
}

TEST(RuleMatcher, AgreesWithTryingTheRulesOneByOne) {
  std::mt19937 random(24);
  const std::u16string letters = u"アイウエオab";
  const auto word = [&](size_t most) {
    std::u16string text;
    const size_t length = 1 + random() % most;
    for (size_t i = 0; i < length; ++i) text.push_back(letters[random() % letters.size()]);
    return text;
  };
  std::vector<ImportRule> rules;
  for (int i = 0; i < 200; ++i) {
    const char16_t kind = random() % 2 ? u'0' : u'1';
    rules.push_back({word(4), std::u16string{kind, u'0', u'1'}, u""});
  }
  const RuleMatcher matcher(rules);
  for (int i = 0; i < 2000; ++i) {
    const std::u16string text = word(12);
    const bool income = random() % 2;
    ASSERT_EQ(matcher.FirstMatch(text, income), FirstMatchOneByOne(rules, text, income));
  }
}

}  // namespace
}  // namespace velmora
