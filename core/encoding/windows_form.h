#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// The lead bytes of every CP932 pair that decodes to a character which Windows writes in
// another form. Bytes without any of them are in the form Windows writes.
inline constexpr std::array<char, 4> kOtherFormLeads = {'\x87', '\xED', '\xEE', '\xFA'};

// Rewrites lines with each character in the form Windows writes. It keeps its buffers from
// one line to the next, since a ledger asks this of many lines.
class WindowsFormRewriter {
 public:
  // The bytes of `line` in the form Windows writes, when that differs from `line`; nothing
  // when `line` is in that form already, which is told without decoding the line when none of
  // its pairs is in another form. The bytes given stay valid until the next call.
  std::optional<std::string_view> Rewrite(std::string_view line);

 private:
  std::u16string text_;
  std::string bytes_;
};

}  // namespace velmora
