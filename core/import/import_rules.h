#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/files/small_file.h"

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

  friend bool operator==(const ImportRule&, const ImportRule&) = default;
};

// A rule and the line of the file it stands on, counted from 1; 0 for a rule not written yet.
struct PlacedRule {
  ImportRule rule;
  int line = 0;
};

// The rules file vlmrules.ini as read: CP932 lines "pattern,code[,description]" ended by CR LF.
// A line that does not read (no comma, an empty pattern or code: a note the user wrote by
// hand, a line of some other tool) is kept as it stands and ignored; empty lines too.
struct ImportRulesFile {
  std::vector<std::string> lines;  // every line's bytes, in file order
  std::vector<PlacedRule> rules;   // the lines that read, in file order
  std::vector<int> unreadLines;    // 1-based numbers of the nonempty lines that do not read
};

ImportRulesFile ParseImportRulesFile(std::string_view cp932Bytes);

// The rules of the file's lines, in file order.
std::vector<ImportRule> ParseImportRules(std::string_view cp932Bytes);

// A missing file is a file without rules; nothing when it exists and is not read
// (unreadable, over the small files' size; `state` tells which), so that it is never written
// over.
std::optional<ImportRulesFile> ReadImportRulesFile(const std::filesystem::path& file,
                                                   SmallFileState* state = nullptr);

// The file with `rules` in place of the rules it held: a rule with a line is written on that
// line (the line's own bytes when the rule is unchanged), a rule line whose rule is not among
// `rules` removed, every line that does not read kept where it stands, and the rules without
// a line appended in their order. Nothing when a rule cannot be written (as WithImportRules).
std::optional<std::string> FormatImportRulesFile(const ImportRulesFile& old,
                                                 const std::vector<PlacedRule>& rules);

// The file's bytes with each of `rules` added, in order, before the rules it holds (after the
// notes that stand above them, or at the end of a file without rules), unless the file or an
// earlier one of `rules` holds the same rule already: the same code for the same pattern in
// the comparison form, which sorts the same rows. The rows whose category the user changed
// alike give one rule, and the file does not grow with each month's import of the same shop.
// An older rule of the same pattern for rows of the same kind is taken out: the new one takes
// its place. Every line that is no rule is kept. Nothing when a pattern, code or description
// holds a character that CP932 cannot hold, or a pattern a comma.
std::optional<std::string> WithImportRules(std::string_view fileBytes,
                                           const std::vector<ImportRule>& rules);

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
