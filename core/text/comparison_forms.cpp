/*
 * Memoises ComparisonForm per distinct text in a hash map that only grows, so returned references
 * survive later insertions.
 */
#include "core/text/comparison_forms.h"

#include "core/text/comparison_form.h"

namespace velmora {

const std::u16string& ComparisonForms::Of(std::u16string_view text) {
  if (const auto known = forms_.find(text); known != forms_.end()) return known->second;
  return forms_.emplace(std::u16string(text), ComparisonForm(text)).first->second;
}

}  // namespace velmora
