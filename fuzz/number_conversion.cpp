// The whole-number and amount conversions on any text: no crash, the byte form and the text
// form of the amount conversion agree, the quick reading of a stored amount reads what the
// plain one reads, and rounding to nearest and rounding down differ by at most one.
#include "core/text/number_conversion.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/encoding/cp932.h"
#include "core/text/stored_amount.h"

using velmora::DecodeCp932;
using velmora::ReadAmount;
using velmora::ReadStoredAmount;
using velmora::ReadWholeNumber;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::u16string widened(data, data + size);

  const std::optional<int32_t> amount = ReadAmount(bytes);
  // Every character the conversion accepts is ASCII, and no CP932 character has an ASCII
  // digit, sign, blank, point or comma as its second byte, so decoding changes nothing.
  if (ReadAmount(widened) != amount) __builtin_trap();
  if (ReadAmount(DecodeCp932(bytes)) != amount) __builtin_trap();
  if (ReadStoredAmount(bytes) != amount) __builtin_trap();

  const std::optional<int64_t> whole = ReadWholeNumber(widened);
  if (whole && amount && (*amount < *whole || *amount > *whole + 1)) __builtin_trap();
  if (whole && bytes.find(',') != std::string_view::npos) __builtin_trap();
  return 0;
}
