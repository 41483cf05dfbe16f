#include "core/ledger/entry.h"

#include <cstring>
#include <utility>

namespace velmora {

namespace {

// The first ',' at or after `from`, or `length`. Four code units are tested at a time: the
// commas stand at varying places, and testing unit by unit mispredicts a branch at each.
uint32_t NextComma(const char16_t* text, uint32_t from, uint32_t length) {
  constexpr uint64_t kOnes = 0x0001000100010001u;
  constexpr uint64_t kHighBits = 0x8000800080008000u;
  while (length - from >= 4) {
    uint64_t word;
    std::memcpy(&word, text + from, sizeof word);
    const uint64_t differences = word ^ (kOnes * u',');
    // Nonzero exactly when one of the four units is a comma.
    if (((differences - kOnes) & ~differences & kHighBits) != 0) break;
    from += 4;
  }
  while (from < length && text[from] != u',') ++from;
  return from;
}

}  // namespace

Entry::Entry(std::u16string line, std::u16string name)
    : line_(std::move(line)), name_(std::move(name)) {
  const auto length = static_cast<uint32_t>(line_.size());
  comma1_ = NextComma(line_.data(), 0, length);
  comma2_ = comma1_ == length ? length : NextComma(line_.data(), comma1_ + 1, length);
  comma3_ = comma2_ == length ? length : NextComma(line_.data(), comma2_ + 1, length);
}

Entry Entry::FromLine(std::u16string line, std::u16string name) {
  return Entry(std::move(line), std::move(name));
}

Entry Entry::FromFields(std::u16string_view date, std::u16string_view code,
                        std::u16string_view description, std::u16string_view amount,
                        std::u16string name) {
  std::u16string line;
  line.reserve(date.size() + code.size() + description.size() + amount.size() + 3);
  line.append(date).append(1, u',').append(code).append(1, u',');
  line.append(description).append(1, u',').append(amount);
  return Entry(std::move(line), std::move(name));
}

std::u16string_view Entry::Between(uint32_t begin, uint32_t end) const {
  if (begin >= end) return {};
  return std::u16string_view(line_).substr(begin, end - begin);
}

std::u16string_view Entry::date() const { return Between(0, comma1_); }
std::u16string_view Entry::code() const { return Between(comma1_ + 1, comma2_); }
std::u16string_view Entry::description() const { return Between(comma2_ + 1, comma3_); }
std::u16string_view Entry::amount() const {
  return Between(comma3_ + 1, static_cast<uint32_t>(line_.size()));
}

}  // namespace velmora
