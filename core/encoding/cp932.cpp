#include "core/encoding/cp932.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace velmora {
namespace {

#include "cp932_table.inc"

constexpr char16_t kInvalidByteBase = 0xDC00;

constexpr bool AsciiMapsToItself() {
  for (int byte = 1; byte < 0x80; ++byte) {
    if (kDecodeSingle[byte] != byte || kEncode[byte] != byte) return false;
  }
  return kDecodeSingle[0] == 0 && kEncode[0] == 0;
}
static_assert(AsciiMapsToItself(), "ASCII is copied as it is both ways");

constexpr bool LowBytesNeverTrail() {
  for (int lead = 0x80; lead < 0x100; ++lead) {
    for (int trail = 0; trail < 0x40; ++trail) {
      if (kDecodeDouble[lead << 8 | trail] != 0) return false;
    }
  }
  return true;
}
static_assert(LowBytesNeverTrail(), "a byte below 0x40 always stands for itself");

// The byte a lone surrogate stands for, or -1. It stands for an invalid byte only when that
// byte never decodes by itself (a lead byte or a byte CP932 does not use); any other
// surrogate is text CP932 cannot hold.
int MarkedByte(char16_t unit) {
  if (unit < kInvalidByteBase + 0x80 || unit > kInvalidByteBase + 0xFF) return -1;
  const int byte = unit - kInvalidByteBase;
  return kDecodeSingle[byte] == 0 ? byte : -1;
}

// True when the bytes `form` (one byte below 0x100, else two) written right after the
// byte `lead` would be read back as a pair with it.
bool JoinsPair(int lead, uint16_t form) {
  const int first = form < 0x100 ? form : form >> 8;
  return kDecodeDouble[lead << 8 | first] != 0;
}

struct OtherForm {
  char16_t character;
  uint16_t form;
};

// The pairs that decode to a character but are not the form Windows writes for it, by
// character. A character written right after an invalid lead byte takes one of them when its
// own form would join that byte into a pair; otherwise it would not read back as itself.
const std::vector<OtherForm>& OtherForms() {
  static const std::vector<OtherForm> forms = [] {
    std::vector<OtherForm> found;
    for (uint32_t pair = 0; pair < 0x10000; ++pair) {
      const char16_t character = kDecodeDouble[pair];
      if (character != 0 && kEncode[character] != pair) {
        found.push_back({character, static_cast<uint16_t>(pair)});
      }
    }
    std::stable_sort(found.begin(), found.end(), [](const OtherForm& a, const OtherForm& b) {
      return a.character < b.character;
    });
    return found;
  }();
  return forms;
}

// A form of `character` that does not join `lead` into a pair; 0 when it has none.
uint16_t FormAfterLead(int lead, char16_t character) {
  const std::vector<OtherForm>& forms = OtherForms();
  auto it = std::lower_bound(
      forms.begin(), forms.end(), character,
      [](const OtherForm& other, char16_t wanted) { return other.character < wanted; });
  for (; it != forms.end() && it->character == character; ++it) {
    if (!JoinsPair(lead, it->form)) return it->form;
  }
  return 0;
}

// Gives `put` the form of each character in turn (one byte below 0x100, else two); false at
// the first character CP932 cannot represent in its place. An invalid-byte mark written right
// before a byte that would pair with it cannot be read back, so the text around it either
// takes another form or is refused.
template <typename Put>
bool EncodeForms(std::u16string_view text, Put&& put) {
  int previousMark = -1;
  for (const char16_t unit : text) {
    uint16_t form = kEncode[unit];
    int mark = -1;
    if (form == 0 && unit != 0) {
      mark = MarkedByte(unit);
      if (mark < 0) return false;
      form = static_cast<uint16_t>(mark);
    }
    if (previousMark >= 0 && JoinsPair(previousMark, form)) {
      form = mark < 0 ? FormAfterLead(previousMark, unit) : 0;
      if (form == 0) return false;
    }
    put(form);
    previousMark = mark;
  }
  return true;
}

}  // namespace

void DecodeCp932Into(std::string_view bytes, std::u16string& out) {
  const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
  const auto* end = in + bytes.size();
  while (in < end) {
    const unsigned char byte = *in++;
    if (byte < 0x80) {
      out.push_back(byte);
      continue;
    }
    const char16_t single = kDecodeSingle[byte];
    if (single != 0) {
      out.push_back(single);
      continue;
    }
    if (in < end) {
      const char16_t pair = kDecodeDouble[byte << 8 | *in];
      if (pair != 0) {
        out.push_back(pair);
        ++in;
        continue;
      }
    }
    out.push_back(static_cast<char16_t>(kInvalidByteBase + byte));
  }
}

std::u16string DecodeCp932(std::string_view bytes) {
  std::u16string text;
  DecodeCp932Into(bytes, text);
  return text;
}

bool EncodeCp932Into(std::u16string_view text, std::string& out) {
  const size_t start = out.size();
  const bool encoded = EncodeForms(text, [&out](uint16_t form) {
    if (form >= 0x100) out.push_back(static_cast<char>(form >> 8));
    out.push_back(static_cast<char>(form & 0xFF));
  });
  if (!encoded) out.resize(start);
  return encoded;
}

std::optional<std::string> EncodeCp932(std::u16string_view text) {
  std::string bytes;
  if (!EncodeCp932Into(text, bytes)) return std::nullopt;
  return bytes;
}

bool IsCp932Encodable(std::u16string_view text) {
  return EncodeForms(text, [](uint16_t) {});
}

size_t FindCp932Character(std::string_view bytes, char c) {
  const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
  const size_t size = bytes.size();
  size_t at = 0;
  while (at < size) {
    const unsigned char byte = in[at];
    if (byte == static_cast<unsigned char>(c)) return at;
    // The same steps as the decoder: a lead byte takes the next byte along when they pair.
    const bool pair = byte >= 0x80 && kDecodeSingle[byte] == 0 && at + 1 < size &&
                      kDecodeDouble[byte << 8 | in[at + 1]] != 0;
    at += pair ? 2 : 1;
  }
  return std::string_view::npos;
}

}  // namespace velmora
