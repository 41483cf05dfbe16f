// The budget file reader on any bytes: no crash, the lines that do not read are named in
// order, and writing the budgets back reads again as the same budgets and the same junk.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/budgets/budget_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const velmora::BudgetFile file = velmora::ParseBudgetFile(bytes);
  int previous = 0;
  for (const int line : file.unreadLines) {
    if (line <= previous || line > static_cast<int>(file.lines.size())) __builtin_trap();
    previous = line;
  }
  for (size_t k = 0; k < file.budgets.size(); ++k) {
    if (file.budgets[k].code.size() != 3 || file.budgets[k].amount < 0) __builtin_trap();
    for (size_t j = 0; j < k; ++j) {
      if (file.budgets[j].code == file.budgets[k].code) __builtin_trap();
    }
  }

  const std::optional<std::string> written = velmora::FormatBudgetFile(file, file.budgets);
  if (!written) return 0;
  const velmora::BudgetFile again = velmora::ParseBudgetFile(*written);
  if (again.budgets.size() != file.budgets.size() ||
      again.unreadLines.size() != file.unreadLines.size()) {
    __builtin_trap();
  }
  for (size_t k = 0; k < file.budgets.size(); ++k) {
    if (again.budgets[k].code != file.budgets[k].code ||
        again.budgets[k].amount != file.budgets[k].amount) {
      __builtin_trap();
    }
  }
  return 0;
}
