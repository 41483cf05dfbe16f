// Writes the CP932 lookup tables as C++ source, asking the C library's iconv for every one- and
// two-byte sequence and for every BMP character, so that the tables give exactly iconv's
// "CP932" mapping in both directions.
#include <iconv.h>

#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

// Converts `in` and gives the output bytes, or nothing on any conversion error.
bool Convert(iconv_t cd, const char* in, size_t inSize, std::vector<unsigned char>& out) {
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  char buffer[16];
  char* inCursor = const_cast<char*>(in);
  char* outCursor = buffer;
  size_t inLeft = inSize;
  size_t outLeft = sizeof buffer;
  if (iconv(cd, &inCursor, &inLeft, &outCursor, &outLeft) == static_cast<size_t>(-1)) return false;
  if (inLeft != 0) return false;
  out.assign(buffer, outCursor);
  return true;
}

// A UTF-16LE result of exactly one code unit, or 0 (U+0000 comes only from byte 0).
uint16_t SingleUnit(const std::vector<unsigned char>& utf16) {
  if (utf16.size() != 2) return 0;
  return static_cast<uint16_t>(utf16[0] | (utf16[1] << 8));
}

void WriteTable(FILE* file, const char* name, const std::vector<uint16_t>& values) {
  std::fprintf(file, "constexpr uint16_t %s[%zu] = {", name, values.size());
  for (size_t i = 0; i < values.size(); ++i) {
    std::fprintf(file, "%s0x%04x,", i % 16 == 0 ? "\n" : "", values[i]);
  }
  std::fprintf(file, "\n};\n");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT\n", argv[0]);
    return 2;
  }
  iconv_t decoder = iconv_open("UTF-16LE", "CP932");
  iconv_t encoder = iconv_open("CP932", "UTF-16LE");
  if (decoder == reinterpret_cast<iconv_t>(-1) || encoder == reinterpret_cast<iconv_t>(-1)) {
    std::perror("iconv_open CP932");
    return 1;
  }

  std::vector<unsigned char> out;
  // kDecodeSingle[b]: the character of byte b alone; 0 when b is not a character by itself
  // (a lead byte or an invalid byte). Byte 0 is handled by the decoder itself.
  std::vector<uint16_t> single(256, 0);
  // kDecodeDouble[lead << 8 | trail]: the character of the pair; 0 when the pair is invalid.
  std::vector<uint16_t> pair(65536, 0);
  for (int b = 1; b < 256; ++b) {
    const char in[1] = {static_cast<char>(b)};
    if (Convert(decoder, in, 1, out)) single[b] = SingleUnit(out);
  }
  for (int lead = 0x80; lead < 256; ++lead) {
    if (single[lead] != 0) continue;
    for (int trail = 0; trail < 256; ++trail) {
      const char in[2] = {static_cast<char>(lead), static_cast<char>(trail)};
      if (Convert(decoder, in, 2, out)) pair[lead << 8 | trail] = SingleUnit(out);
    }
  }
  // kEncode[c]: the bytes iconv writes for character c, one byte as 0x00bb and two as
  // 0xLLTT; 0 when CP932 has no form for c. U+0000 is handled by the encoder itself.
  std::vector<uint16_t> encode(65536, 0);
  for (int c = 1; c < 65536; ++c) {
    if (c >= 0xD800 && c < 0xE000) continue;
    const char in[2] = {static_cast<char>(c & 0xFF), static_cast<char>(c >> 8)};
    if (!Convert(encoder, in, 2, out)) continue;
    if (out.size() == 1) encode[c] = out[0];
    if (out.size() == 2) encode[c] = static_cast<uint16_t>(out[0] << 8 | out[1]);
  }

  FILE* file = std::fopen(argv[1], "w");
  if (file == nullptr) {
    std::perror(argv[1]);
    return 1;
  }
  std::fprintf(file, "// Generated from iconv's CP932 mapping; do not edit.\n");
  WriteTable(file, "kDecodeSingle", single);
  WriteTable(file, "kDecodeDouble", pair);
  WriteTable(file, "kEncode", encode);
  return std::fclose(file) == 0 ? 0 : 1;
}
