/*
 * Reads budget lines of the form "code,amount" and writes them back with new budgets in the places
 * of the old. Parsing keeps every line and notes the numbers of those it doesn't use; formatting
 * relies on these numbers to tell lines to keep from lines to replace, so both lists must stay as
 * parsed. The whole text is formatted before the file is written, so a budget that can't be
 * encoded leaves the file untouched.
 */
#include "core/budgets/budget_file.h"

#include <algorithm>
#include <limits>

#include "core/encoding/cp932.h"
#include "core/files/atomic_file.h"
#include "core/files/line_file.h"
#include "core/files/small_file.h"
#include "core/text/ascii_text.h"
#include "core/text/number_conversion.h"
#include "core/text/typed_forms.h"

namespace velmora {
namespace {

// Plain decimal digits within the 32-bit range, the only form the editor writes.
std::optional<int32_t> PlainAmount(std::string_view text) {
  // Ten digits are the length of the largest 32-bit value, 2147483647. Even "9999999999" fits the
  // 64-bit value, so the range can be checked after the loop.
  if (text.empty() || text.size() > 10) return std::nullopt;
  int64_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  if (value > std::numeric_limits<int32_t>::max()) return std::nullopt;
  return static_cast<int32_t>(value);
}

std::optional<Budget> ReadBudgetLine(std::string_view line) {
  const size_t comma = line.find(',');
  if (comma == std::string_view::npos) return std::nullopt;
  std::u16string code = DecodeCp932(line.substr(0, comma));
  // The line is split at its first comma; a second one falls into the amount, which then doesn't
  // read.
  const std::optional<int32_t> amount = PlainAmount(line.substr(comma + 1));
  // The code's length is counted after decoding, in UTF-16 units and not in CP932 bytes.
  if (code.size() != 3 || !amount) return std::nullopt;
  return Budget{std::move(code), *amount};
}

std::optional<std::string> BudgetLine(const Budget& budget) {
  std::optional<std::string> line = EncodeCp932(budget.code);
  if (!line) return std::nullopt;
  const std::u16string amount = DecimalText(budget.amount);
  *line += ',';
  for (const char16_t digit : amount) *line += static_cast<char>(digit);
  return line;
}

}  // namespace

BudgetFile ParseBudgetFile(std::string_view bytes) {
  BudgetFile file;
  ForEachLine(bytes, [&](std::string_view line) {
    file.lines.emplace_back(line);
    if (line.empty()) return;
    std::optional<Budget> budget = ReadBudgetLine(line);
    // The first line of a code wins. After "101,500", a line "101,700" is noted as unread: 500
    // stays the budget, and the second line is kept when the file is written.
    if (budget && !FindBudget(file.budgets, budget->code)) {
      file.budgets.push_back(std::move(*budget));
    } else {
      file.unreadLines.push_back(static_cast<int>(file.lines.size()));
    }
  });
  return file;
}

std::optional<BudgetFile> ReadBudgetFile(const std::filesystem::path& file, SmallFileState* state) {
  return ReadParsedSmallFile<BudgetFile>(file, ParseBudgetFile, state);
}

std::optional<std::string> FormatBudgetFile(const BudgetFile& old,
                                            const std::vector<Budget>& budgets) {
  // Every line written ends in CR LF, the last one too, whether or not the old file ended that
  // way.
  std::string bytes;
  std::vector<std::u16string> written;
  auto writeLine = [&](std::string_view line) {
    bytes.append(line);
    bytes += "\r\n";
  };
  auto writeBudget = [&](const Budget& budget) {
    std::optional<std::string> line = BudgetLine(budget);
    if (!line) return false;
    writeLine(*line);
    written.push_back(budget.code);
    return true;
  };

  size_t lineNumber = 0;
  for (const std::string& line : old.lines) {
    ++lineNumber;
    // Empty lines are tested for separately because parsing doesn't list them among the unread
    // ones.
    const bool unread =
        line.empty() || std::find(old.unreadLines.begin(), old.unreadLines.end(),
                                  static_cast<int>(lineNumber)) != old.unreadLines.end();
    if (unread) {
      writeLine(line);
      continue;
    }
    const std::optional<Budget> kept = ReadBudgetLine(line);
    const auto replacement = std::find_if(budgets.begin(), budgets.end(), [&](const Budget& b) {
      return kept && b.code == kept->code;
    });
    // A line that reads but whose code isn't in the new budgets is dropped, which is how a budget
    // is removed. The caller must therefore pass all budgets to keep, not just the changed ones.
    if (replacement != budgets.end() && !writeBudget(*replacement)) return std::nullopt;
  }
  for (const Budget& budget : budgets) {
    // What is left are codes the old file didn't have, appended in the order given. A code given
    // twice is written once, with its first amount.
    if (std::find(written.begin(), written.end(), budget.code) != written.end()) continue;
    if (!writeBudget(budget)) return std::nullopt;
  }
  return bytes;
}

BudgetSaveOutcome WriteBudgetFile(const std::filesystem::path& file, const BudgetFile& old,
                                  const std::vector<Budget>& budgets) {
  const std::optional<std::string> bytes = FormatBudgetFile(old, budgets);
  if (!bytes) return BudgetSaveOutcome::NotEncodable;
  return WriteFileAtomically(file, *bytes) ? BudgetSaveOutcome::Saved
                                           : BudgetSaveOutcome::WriteFailed;
}

std::optional<int32_t> FindBudget(const std::vector<Budget>& budgets, std::u16string_view code) {
  for (const Budget& budget : budgets) {
    if (budget.code == code) return budget.amount;
  }
  return std::nullopt;
}

std::optional<int32_t> ReadBudgetInput(std::u16string_view text) {
  // Typed with a Japanese input method, digits and separators come full-width.
  const std::optional<int32_t> amount = ReadAmount(ToAsciiDigitsAndSigns(text));
  // A negative amount is refused because PlainAmount takes no minus sign, so such a line wouldn't
  // read back; zero is accepted.
  if (!amount || *amount < 0) return std::nullopt;
  return amount;
}

}  // namespace velmora
