/*
 * Keeps one category code for each direction of money as a line of CP932 text, and turns a
 * remembered code into one the window can offer. Reading and rewriting both ask CodeOfLine whether
 * a line belongs to a direction, so they agree on which lines to use. No file is opened here: the
 * bytes come in as an argument and go back as a result.
 */
#include "core/import/default_memory.h"

#include <array>

#include "core/encoding/cp932.h"
#include "core/files/line_file.h"

namespace velmora {

namespace {

constexpr std::u16string_view kOutKey = u"既定の支払=";
constexpr std::u16string_view kInKey = u"既定の入金=";

// The code of a line of the direction's key, or nothing for any other line.
std::optional<std::u16string> CodeOfLine(std::string_view line, std::u16string_view key) {
  const std::u16string text = DecodeCp932(line);
  if (!text.starts_with(key)) return std::nullopt;
  return text.substr(key.size());
}

// Needs a nonempty code, as the first character is read unchecked; Offered asks about a remembered
// code only after the table has found it.
bool IncomeCode(std::u16string_view code) { return code[0] == u'0'; }

std::u16string Offered(const CategoryTable& table, const std::u16string& remembered, bool income) {
  const std::optional<size_t> kept = remembered.empty() ? std::nullopt : table.Find(remembered);
  // A remembered code whose direction does not fit, such as "001" for money out, is passed over
  // even when the table holds it.
  if (kept && IncomeCode(remembered) == income) return remembered;
  for (const Category& category : table.categories) {
    if (IncomeCode(category.code) == income) return category.code;
  }
  return {};
}

}  // namespace

DefaultCodes FindRememberedDefaults(std::string_view fileBytes) {
  DefaultCodes found;
  ForEachLine(fileBytes, [&](std::string_view line) {
    // The last line of a direction wins.
    if (auto code = CodeOfLine(line, kOutKey)) found.out = std::move(*code);
    if (auto code = CodeOfLine(line, kInKey)) found.in = std::move(*code);
  });
  return found;
}

std::optional<std::string> RememberDefaults(std::string_view fileBytes,
                                            const DefaultCodes& defaults) {
  struct Remembered {
    std::u16string_view key;
    const std::u16string& code;
    std::string line;
    bool written = false;
  };
  std::array<Remembered, 2> remembered = {Remembered{kOutKey, defaults.out, {}},
                                          Remembered{kInKey, defaults.in, {}}};
  for (Remembered& one : remembered) {
    if (one.code.empty()) continue;
    // Both lines are encoded before any output is built, so a failure never yields half a file.
    std::optional<std::string> encoded = EncodeCp932(std::u16string(one.key) + one.code);
    if (!encoded) return std::nullopt;
    one.line = std::move(*encoded);
  }
  std::string bytes;
  ForEachLine(fileBytes, [&](std::string_view kept) {
    for (Remembered& one : remembered) {
      // A direction without a new code has an empty line here, and its old line passes through
      // unchanged.
      if (one.line.empty() || !CodeOfLine(kept, one.key)) continue;
      // A second line of the direction would outvote the new one.
      if (one.written) return;
      one.written = true;
      kept = one.line;
    }
    bytes.append(kept).append("\r\n");
  });
  for (const Remembered& one : remembered) {
    if (!one.line.empty() && !one.written) bytes.append(one.line).append("\r\n");
  }
  return bytes;
}

DefaultCodes OfferedDefaults(const CategoryTable& table, const DefaultCodes& remembered) {
  return {Offered(table, remembered.out, false), Offered(table, remembered.in, true)};
}

}  // namespace velmora
