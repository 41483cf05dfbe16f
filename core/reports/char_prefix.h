#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace velmora {

// The first characters of a CP932 byte line, exactly as DecodeCp932 of the whole line would
// give them, without decoding the rest of it. The report readers take only a few characters
// at fixed positions of each line, so a million-line ledger is never decoded whole.
class CharPrefix {
 public:
  static constexpr size_t kMaxCount = 12;

  // Up to `count` (at most kMaxCount) characters; fewer when the bytes end sooner.
  CharPrefix(std::string_view bytes, size_t count) {
    count = count < kMaxCount ? count : kMaxCount;
    const size_t head = count < bytes.size() ? count : bytes.size();
    // Every byte below 0x80 is one character of the same value, which covers the dates and
    // codes of nearly every line without the decoder.
    unsigned char high = 0;
    for (size_t i = 0; i < head; ++i) {
      const auto byte = static_cast<unsigned char>(bytes[i]);
      high |= byte;
      units_[i] = byte;
    }
    size_ = head;
    if (high >= 0x80) Decode(bytes, count);
  }

  std::u16string_view Text() const { return {units_.data(), size_}; }

  // Characters `first` (1-based) to `first + length - 1`, fewer when the prefix ends sooner.
  std::u16string_view Mid(size_t first, size_t length) const {
    return Text().substr(first - 1 < size_ ? first - 1 : size_, length);
  }

 private:
  void Decode(std::string_view bytes, size_t count);

  std::array<char16_t, kMaxCount> units_;
  size_t size_ = 0;
};

}  // namespace velmora
