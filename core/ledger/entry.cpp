#include "core/ledger/entry.h"

#include <cstring>

#include "core/encoding/cp932.h"

namespace velmora {

namespace {

// The first ',' at or after `from`, or `length`. Eight bytes are tested at a time: the commas
// stand at varying places, and testing byte by byte mispredicts a branch at each.
uint32_t NextComma(const char* text, uint32_t from, uint32_t length) {
  constexpr uint64_t kOnes = 0x0101010101010101u;
  constexpr uint64_t kHighBits = 0x8080808080808080u;
  while (length - from >= 8) {
    uint64_t word;
    std::memcpy(&word, text + from, sizeof word);
    const uint64_t differences = word ^ (kOnes * ',');
    // Nonzero exactly when one of the eight bytes is a comma.
    if (((differences - kOnes) & ~differences & kHighBits) != 0) break;
    from += 8;
  }
  while (from < length && text[from] != ',') ++from;
  return from;
}

std::string_view Between(std::string_view line, uint32_t begin, uint32_t end) {
  if (begin >= end) return {};
  return line.substr(begin, end - begin);
}

}  // namespace

EntryCommas FindEntryCommas(std::string_view line) {
  const auto length = static_cast<uint32_t>(line.size());
  EntryCommas commas;
  commas.first = NextComma(line.data(), 0, length);
  commas.second =
      commas.first == length ? length : NextComma(line.data(), commas.first + 1, length);
  commas.third =
      commas.second == length ? length : NextComma(line.data(), commas.second + 1, length);
  return commas;
}

EntryFieldBytes CutEntryLine(std::string_view line, const EntryCommas& commas) {
  return {Between(line, 0, commas.first), Between(line, commas.first + 1, commas.second),
          Between(line, commas.second + 1, commas.third),
          Between(line, commas.third + 1, static_cast<uint32_t>(line.size()))};
}

std::optional<std::string> EncodeEntryLine(std::u16string_view date, std::u16string_view code,
                                           std::u16string_view description,
                                           std::u16string_view amount) {
  std::u16string line;
  line.reserve(date.size() + code.size() + description.size() + amount.size() + 3);
  line.append(date).append(1, u',').append(code).append(1, u',');
  line.append(description).append(1, u',').append(amount);
  return EncodeCp932(line);
}

}  // namespace velmora
