#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace velmora {

// The code of a rule that leaves its rows out, such as the bank's monthly card payment that
// the card statement itemises already.
inline constexpr std::u16string_view kExcludedCode = u"除外";

// One line of the import rules file: rows whose text holds the pattern get the code, and the
// description when the rule gives one.
struct ImportRule {
  std::u16string pattern;
  std::u16string code;
  std::u16string description;
};

// The rules of the file's CP932 lines "pattern,code[,description]", in file order. A line
// without a comma or with an empty pattern or code gives no rule.
std::vector<ImportRule> ParseImportRules(std::string_view cp932Bytes);

// The file of the rules, one line each in their order; nothing when a rule cannot be written
// (as WithImportRule).
std::optional<std::string> FormatImportRules(const std::vector<ImportRule>& rules);

// The file's bytes with the rule added as its last line; nothing when the pattern, code or
// description holds a character that CP932 cannot hold, or the pattern a comma.
std::optional<std::string> WithImportRule(std::string_view fileBytes, const ImportRule& rule);

// Finds the first rule whose pattern occurs in a text, both in the comparison form. A
// statement of a hundred thousand rows meets a thousand rules, so the rules are looked up by
// the two characters a pattern starts with at each place of the text, not tried one by one.
class RuleMatcher {
 public:
  explicit RuleMatcher(const std::vector<ImportRule>& rules);

  // The first rule (by its place in the file) whose pattern occurs in the text and whose code
  // is of the row's kind (a code starting "0" for money in, any other for money out), or
  // kExcludedCode; nothing when there is none.
  std::optional<size_t> FirstMatch(std::u16string_view text, bool income) const;

 private:
  struct Pattern {
    std::u16string folded;
    size_t rule = 0;
  };

  bool Applies(size_t rule, bool income) const;

  std::vector<std::u16string> codes_;
  // By the pattern's first two characters; a pattern of one character by it alone. Each
  // list is in file order.
  std::unordered_map<uint32_t, std::vector<Pattern>> byPair_;
  std::unordered_map<char16_t, std::vector<Pattern>> bySingle_;
};

}  // namespace velmora
