// NormalizeDate on any text: no crash, and a result is a date text that normalizes to itself
// whenever it holds no minus sign.
#include "core/text/normalize_date.h"

#include <cstddef>
#include <cstdint>
#include <string>

using velmora::NormalizeDate;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  // The first byte picks how the rest becomes text: one code unit per byte, which reaches the
  // digits and separators quickly, or pairs of bytes, which reach every code unit.
  std::u16string entered;
  if (data[0] % 2 == 0) {
    entered.assign(data + 1, data + size);
  } else {
    for (size_t i = 1; i + 1 < size; i += 2) {
      entered.push_back(static_cast<char16_t>(data[i] | (data[i + 1] << 8)));
    }
  }
  const std::optional<std::u16string> date = NormalizeDate(entered);
  if (!date) return 0;
  for (const char16_t c : *date) {
    if (c != u'/' && c != u'-' && (c < u'0' || c > u'9')) __builtin_trap();
  }
  if (date->find(u'-') == std::u16string::npos && NormalizeDate(*date) != date) __builtin_trap();
  return 0;
}
