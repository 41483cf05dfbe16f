#include "core/ledger/entry.h"

#include <utility>

namespace velmora {

Entry::Entry(std::u16string line, std::u16string name)
    : line_(std::move(line)), name_(std::move(name)) {
  const std::u16string_view text = line_;
  const auto length = static_cast<uint32_t>(text.size());
  uint32_t* const commas[] = {&comma1_, &comma2_, &comma3_};
  size_t from = 0;
  for (uint32_t* comma : commas) {
    const size_t found = text.find(u',', from);
    const bool missing = found == std::u16string_view::npos;
    *comma = missing ? length : static_cast<uint32_t>(found);
    from = missing ? text.size() : found + 1;
  }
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
