/*
 * Sorts each row by the first source that knows it, in the order rules, history, defaults, and
 * records in the row which one decided. Rules and history both compare the text as it was before a
 * rule rewrote it.
 */
#include "core/import/import_categories.h"

#include "core/import/ledger_text.h"
#include "core/text/comparison_forms.h"

namespace velmora {

void AssignCategories(std::vector<ImportRow>& rows, const std::vector<ImportRule>& rules,
                      const CategoryHistory& history, const DefaultCodes& defaults) {
  const RuleMatcher matcher(rules);
  ComparisonForms forms;
  for (ImportRow& row : rows) {
    if (row.source == CategorySource::Statement) continue;
    const bool income = row.entry.income;
    const std::u16string& folded = forms.Of(row.text);
    if (const std::optional<size_t> match = matcher.FirstMatch(folded, income)) {
      const ImportRule& rule = rules[*match];
      row.source = CategorySource::Rule;
      // An excluded row gets no code.
      if (rule.code == kExcludedCode) {
        row.verdict = RowVerdict::Excluded;
        row.ticked = false;
        continue;
      }
      row.code = rule.code;
      // DuplicateCheck::Mark later compares this new text, so an entry saved under the rule's
      // wording is recognised when its statement is imported again.
      if (!rule.description.empty()) row.text = ToLedgerText(rule.description).text;
    } else if (std::optional<std::u16string> code = history.MostFrequent(folded, income)) {
      row.code = std::move(*code);
      row.source = CategorySource::History;
    } else {
      row.code = income ? defaults.in : defaults.out;
      row.source = row.code.empty() ? CategorySource::None : CategorySource::Default;
    }
  }
}

}  // namespace velmora
