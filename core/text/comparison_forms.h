#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

namespace velmora {

// The comparison forms of many texts of which most recur, as the descriptions of a statement
// or of a year of ledgers do (the same shops month after month): each distinct text is
// normalised once and looked up after that.
class ComparisonForms {
 public:
  // ComparisonForm(text), kept as long as this object.
  const std::u16string& Of(std::u16string_view text);

 private:
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::u16string_view text) const {
      return std::hash<std::u16string_view>()(text);
    }
  };

  std::unordered_map<std::u16string, std::u16string, Hash, std::equal_to<>> forms_;
};

}  // namespace velmora
