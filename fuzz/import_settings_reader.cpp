// The import rules file and the remembered layouts file on any bytes: no crash; every rule
// read has a pattern and a code, a rule written back reads as itself, and a layout
// remembered for a header is found again for it.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/encoding/cp932.h"
#include "core/import/import_rules.h"
#include "core/import/layout_memory.h"

using namespace velmora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::vector<ImportRule> rules = ParseImportRules(bytes);
  for (const ImportRule& rule : rules) {
    if (rule.pattern.empty() || rule.code.empty()) __builtin_trap();
  }
  if (const std::optional<std::string> written = FormatImportRules(rules)) {
    const std::vector<ImportRule> again = ParseImportRules(*written);
    if (again.size() != rules.size()) __builtin_trap();
    for (size_t i = 0; i < rules.size(); ++i) {
      if (again[i].pattern != rules[i].pattern || again[i].code != rules[i].code ||
          again[i].description != rules[i].description) {
        __builtin_trap();
      }
    }
  }
  // The first line's text as a header of two cells, remembered in the rest.
  const size_t split = bytes.find('\n');
  if (split == std::string_view::npos) return 0;
  const std::u16string first = DecodeCp932(bytes.substr(0, split));
  const CsvRow header = {first, u"金額"};
  const std::vector<ColumnRole> roles = {ColumnRole::Text, ColumnRole::Amount};
  if (const auto remembered = RememberRoles(bytes.substr(split + 1), header, roles)) {
    if (FindRememberedRoles(*remembered, header) != roles) __builtin_trap();
  }
  return 0;
}
