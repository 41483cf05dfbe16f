// The import rules file and the remembered layouts file on any bytes: no crash; every rule
// read has a pattern and a code, the file written back with its own rules is its lines
// unchanged, a rule changed or dropped leaves every other line where it stood, and a layout
// or default category remembered is found again.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/encoding/cp932.h"
#include "core/import/default_memory.h"
#include "core/import/import_rules.h"
#include "core/import/layout_memory.h"

using namespace velmora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const ImportRulesFile file = ParseImportRulesFile(bytes);
  std::string lines;
  for (const std::string& line : file.lines) lines.append(line).append("\r\n");
  if (FormatImportRulesFile(file, file.rules) != lines) __builtin_trap();
  for (const PlacedRule& placed : file.rules) {
    if (placed.rule.pattern.empty() || placed.rule.code.empty()) __builtin_trap();
  }
  if (!file.rules.empty()) {
    // The first rule dropped, the last one changed.
    std::vector<PlacedRule> edited(file.rules.begin() + 1, file.rules.end());
    if (!edited.empty()) edited.back().rule.description = u"変更";
    if (const std::optional<std::string> written = FormatImportRulesFile(file, edited)) {
      const ImportRulesFile again = ParseImportRulesFile(*written);
      if (again.lines.size() + 1 != file.lines.size() || again.rules.size() != edited.size() ||
          again.unreadLines.size() != file.unreadLines.size()) {
        __builtin_trap();
      }
      if (!edited.empty() && again.rules.back().rule != edited.back().rule) __builtin_trap();
    }
  }
  const DefaultCodes defaults{u"101", u"001"};
  if (const std::optional<std::string> remembered = RememberDefaults(bytes, defaults)) {
    const DefaultCodes found = FindRememberedDefaults(*remembered);
    if (found.out != defaults.out || found.in != defaults.in) __builtin_trap();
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
