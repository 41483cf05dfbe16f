// The balance file reader on any bytes: no crash, the lines that do not read are named in
// order, and the file written with one more correction reads again as the same balances and
// junk with that correction after them.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/balance/balance_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const velmora::BalanceFile file = velmora::ParseBalanceFile(bytes);
  int previous = 0;
  for (const int line : file.unreadLines) {
    if (line <= previous || line > static_cast<int>(file.lines.size())) __builtin_trap();
    previous = line;
  }
  const velmora::BalanceCheckpoint added{{2026, 12}, -1234, velmora::CalendarDay{2026, 12, 24}};
  const velmora::BalanceFile again =
      velmora::ParseBalanceFile(velmora::FormatBalanceFile(file, added));
  if (again.checkpoints.size() != file.checkpoints.size() + 1 ||
      again.checkpoints.back() != added || again.unreadLines.size() != file.unreadLines.size()) {
    __builtin_trap();
  }
  for (size_t k = 0; k < file.checkpoints.size(); ++k) {
    if (again.checkpoints[k] != file.checkpoints[k]) __builtin_trap();
  }
  return 0;
}
