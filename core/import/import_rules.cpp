/*
 * Reads import rules from CP932 lines, writes changed or added rules back among the lines already
 * there, and finds the rule that wins for a row's text. Both writers, FormatImportRulesFile and
 * WithImportRules, walk the old lines with one iterator over the old rules; this works because
 * parsing records the rules in ascending line order. New text goes through RuleLine, and a rule it
 * refuses makes the whole write return nothing. RuleMatcher numbers the rules by their place in
 * the list, so a smaller number means an earlier rule.
 */
#include "core/import/import_rules.h"

#include <set>
#include <utility>

#include "core/encoding/cp932.h"
#include "core/files/line_file.h"
#include "core/text/comparison_form.h"

namespace velmora {

namespace {

// The first character takes the high 16 bits, so order counts: "ab" gives 0x00610062 and "ba"
// 0x00620061.
uint32_t PairKey(char16_t first, char16_t second) { return uint32_t{first} << 16 | second; }

// The rule's line, CR LF included.
std::optional<std::string> RuleLine(const ImportRule& rule) {
  // The reader cuts at the first comma: pattern "a,b" with code "100" would come back as pattern
  // "a", code "b" and description "100".
  if (rule.pattern.find(u',') != rule.pattern.npos) return std::nullopt;
  std::u16string line = rule.pattern + u"," + rule.code;
  if (!rule.description.empty()) line += u"," + rule.description;
  std::optional<std::string> encoded = EncodeCp932(line);
  if (encoded) *encoded += "\r\n";
  return encoded;
}

std::optional<ImportRule> ReadRuleLine(std::string_view line) {
  const std::u16string text = DecodeCp932(line);
  const size_t first = text.find(u',');
  if (first == text.npos || first == 0) return std::nullopt;
  const size_t second = text.find(u',', first + 1);
  // In "AB,12,x" the commas stand at 2 and 5, so the code's length is 5 - 2 - 1 = 2. Without a
  // second comma the length computed from npos exceeds what is left, and substr stops at the end
  // of the line.
  ImportRule rule{text.substr(0, first), text.substr(first + 1, second - first - 1), {}};
  if (rule.code.empty()) return std::nullopt;
  // No further comma is looked for, so a description may hold commas itself.
  if (second != text.npos) rule.description = text.substr(second + 1);
  return rule;
}

}  // namespace

ImportRulesFile ParseImportRulesFile(std::string_view cp932Bytes) {
  ImportRulesFile file;
  ForEachLine(cp932Bytes, [&](std::string_view line) {
    file.lines.emplace_back(line);
    // Taken after the line is stored, so the first line is 1. Empty lines count too, which keeps
    // the numbers in step with `lines`.
    const int number = static_cast<int>(file.lines.size());
    if (line.empty()) return;
    if (std::optional<ImportRule> rule = ReadRuleLine(line)) {
      file.rules.push_back({std::move(*rule), number});
    } else {
      file.unreadLines.push_back(number);
    }
  });
  return file;
}

std::vector<ImportRule> ParseImportRules(std::string_view cp932Bytes) {
  std::vector<ImportRule> rules;
  for (PlacedRule& placed : ParseImportRulesFile(cp932Bytes).rules) {
    rules.push_back(std::move(placed.rule));
  }
  return rules;
}

std::optional<ImportRulesFile> ReadImportRulesFile(const std::filesystem::path& file,
                                                   SmallFileState* state) {
  return ReadParsedSmallFile<ImportRulesFile>(file, ParseImportRulesFile, state);
}

std::optional<std::string> FormatImportRulesFile(const ImportRulesFile& old,
                                                 const std::vector<PlacedRule>& rules) {
  std::unordered_map<int, const ImportRule*> byLine;
  for (const PlacedRule& placed : rules) {
    if (placed.line != 0) byLine.emplace(placed.line, &placed.rule);
  }
  std::string bytes;
  const auto write = [&](const ImportRule& rule) {
    const std::optional<std::string> line = RuleLine(rule);
    if (line) bytes += *line;
    return line.has_value();
  };
  auto oldRule = old.rules.begin();
  for (size_t at = 0; at < old.lines.size(); ++at) {
    const std::string& line = old.lines[at];
    const int number = static_cast<int>(at) + 1;
    const bool ruleLine = oldRule != old.rules.end() && oldRule->line == number;
    const auto placed = ruleLine ? byLine.find(number) : byLine.end();
    // An unchanged rule keeps its bytes: a character with two CP932 forms stays in its own.
    if (!ruleLine || (placed != byLine.end() && *placed->second == oldRule->rule)) {
      bytes.append(line).append("\r\n");
    } else if (placed != byLine.end() && !write(*placed->second)) {
      return std::nullopt;
    }
    if (ruleLine) ++oldRule;
  }
  for (const PlacedRule& placed : rules) {
    if (placed.line == 0 && !write(placed.rule)) return std::nullopt;
  }
  return bytes;
}

std::optional<std::string> WithImportRules(std::string_view fileBytes,
                                           const std::vector<ImportRule>& rules) {
  const ImportRulesFile file = ParseImportRulesFile(fileBytes);
  // The description is not part of the key: a rule that differs from a held one in its description
  // alone is not added.
  std::set<std::pair<std::u16string, std::u16string>> held;
  for (const PlacedRule& placed : file.rules) {
    held.emplace(ComparisonForm(placed.rule.pattern), placed.rule.code);
  }
  std::string added;
  std::vector<std::pair<std::u16string, std::u16string>> addedForms;
  for (const ImportRule& rule : rules) {
    const std::optional<std::string> line = RuleLine(rule);
    if (!line) return std::nullopt;
    std::u16string form = ComparisonForm(rule.pattern);
    if (!held.emplace(form, rule.code).second) continue;
    added += *line;
    addedForms.emplace_back(std::move(form), rule.code);
  }
  if (added.empty()) return std::string(fileBytes);
  // An older rule that the new one takes the place of: the same pattern, sorting rows of the
  // same kind to another code. Left in, it would sit below as a rule that never wins.
  const auto replaced = [&](const ImportRule& old) {
    const std::u16string form = ComparisonForm(old.pattern);
    for (const auto& [addedForm, code] : addedForms) {
      // Codes starting with "0" sort income, the others spending, so a new "100" replaces an old
      // "200" of the same pattern but leaves an old "010". An excluding rule applies to both kinds
      // and therefore replaces, and is replaced by, either.
      const bool sameKind = old.code == kExcludedCode || code == kExcludedCode ||
                            (old.code[0] == u'0') == (code[0] == u'0');
      if (addedForm == form && sameKind) return true;
    }
    return false;
  };
  // The first rule that matches wins: the user's latest choice for a shop goes before the
  // older rules, so that a shorter pattern above cannot take the shop's rows next month.
  std::string bytes;
  auto oldRule = file.rules.begin();
  for (size_t at = 0; at < file.lines.size(); ++at) {
    const bool ruleLine = oldRule != file.rules.end() && oldRule->line == static_cast<int>(at) + 1;
    // This comes before the check for replacement, so the new rules are written even when the
    // first old rule is itself dropped: a note, then "A,100", with "A,200" added, becomes the
    // note, then "A,200".
    if (ruleLine && oldRule == file.rules.begin()) bytes += added;
    if (!ruleLine || !replaced(oldRule->rule)) bytes.append(file.lines[at]).append("\r\n");
    if (ruleLine) ++oldRule;
  }
  if (file.rules.empty()) bytes += added;
  return bytes;
}

RuleMatcher::RuleMatcher(const std::vector<ImportRule>& rules) {
  for (size_t at = 0; at < rules.size(); ++at) {
    // Stored even for a pattern that is skipped below, so that codes_ can be indexed by the rule's
    // place in the list.
    codes_.push_back(rules[at].code);
    std::u16string folded = ComparisonForm(rules[at].pattern);
    if (folded.empty()) continue;
    if (folded.size() == 1) {
      // The key is read before the move: since C++17 the object a method is called on is evaluated
      // before the arguments.
      bySingle_[folded[0]].push_back({std::move(folded), at});
    } else {
      const uint32_t key = PairKey(folded[0], folded[1]);
      byPair_[key].push_back({std::move(folded), at});
    }
  }
}

bool RuleMatcher::Applies(size_t rule, bool income) const {
  const std::u16string& code = codes_[rule];
  return code == kExcludedCode || (code[0] == u'0') == income;
}

// The text must be in the comparison form already, as it is compared unchanged. Every place is
// tried, because the rule's order decides and not where it occurs: with rules "cd" and "ab", the
// text "abcd" first meets rule 1 at place 0, then rule 0 at place 2, and gives 0.
std::optional<size_t> RuleMatcher::FirstMatch(std::u16string_view text, bool income) const {
  std::optional<size_t> best;
  const auto consider = [&](const std::vector<Pattern>& patterns, size_t at) {
    for (const Pattern& pattern : patterns) {
      // The list is in file order: nothing after a better match can win.
      if (best && pattern.rule >= *best) return;
      if (text.substr(at).starts_with(pattern.folded) && Applies(pattern.rule, income)) {
        best = pattern.rule;
        return;
      }
    }
  };
  for (size_t at = 0; at < text.size(); ++at) {
    if (!bySingle_.empty()) {
      if (const auto found = bySingle_.find(text[at]); found != bySingle_.end()) {
        consider(found->second, at);
      }
    }
    if (at + 1 < text.size()) {
      if (const auto found = byPair_.find(PairKey(text[at], text[at + 1]));
          found != byPair_.end()) {
        consider(found->second, at);
      }
    }
  }
  return best;
}

}  // namespace velmora
