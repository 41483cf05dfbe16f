/*
 * Checks PackDate, which turns the date at the start of a ledger line into a number with four bits
 * a digit, against listed cases and against a plain reader run on systematically altered bytes.
 */
#include "core/ledger/packed_date.h"

#include <gtest/gtest.h>

#include <string_view>

namespace velmora {
namespace {

struct DateCase {
  std::string_view line;
  uint32_t packed;
};

TEST(PackDate, PacksTheDigitsOfAStoredDateAndNothingElse) {
  using namespace std::string_view_literals;
  // Digits are checked but not the calendar, so 9999/99/99 packs. ':' and '/' are the bytes next
  // to '9' and '0' and catch a range check off by one. The sv suffix keeps the embedded zero byte;
  // without it the first such view would end as a good 2026/12/01.
  const DateCase cases[] = {
      {"2026/12/01,110,a,1", 0x20261201},
      {"2026/12/01", 0x20261201},
      {"0000/00/00,", 0x00000000},
      {"9999/99/99,x", 0x99999999},
      {"1999/09/30,0,0,0", 0x19990930},
      {"2026/12/0", kNotPacked},
      {"2026/12/011", kNotPacked},
      {"2026-12-01,1", kNotPacked},
      {"2026/12/01 ,1", kNotPacked},
      {"20261/2/01,1", kNotPacked},
      {"2026/1a/01,1", kNotPacked},
      {"2026/12/:1,1", kNotPacked},
      {"2026/12//1,1", kNotPacked},
      {"/026/12/01,1", kNotPacked},
      {"2026/12/0\xFF,1", kNotPacked},
      {"\x82\x4F\x82\x4F/12/01,1", kNotPacked},
      {"2026/12/01\0,1"sv, kNotPacked},
      {"2026/12/0\0,1"sv, kNotPacked},
      {"", kNotPacked},
  };
  for (const DateCase& date : cases) EXPECT_EQ(PackDate(date.line), date.packed) << date.line;
}

// The date read a character at a time, as PackDate reads ten bytes at once.
uint32_t PlainPackDate(std::string_view line) {
  // The size is tested first because line[4] and line[7] are read next. After ten characters the
  // line must end or go on with a comma.
  if (line.size() < 10 || (line.size() > 10 && line[10] != ',')) return kNotPacked;
  if (line[4] != '/' || line[7] != '/') return kNotPacked;
  uint32_t packed = 0;
  for (const size_t at : {0, 1, 2, 3, 5, 6, 8, 9}) {
    if (line[at] < '0' || line[at] > '9') return kNotPacked;
    // For the year 2026, 0x202 shifted by four bits is 0x2020, and the digit 6 makes it 0x2026.
    packed = packed << 4 | static_cast<uint32_t>(line[at] - '0');
  }
  return packed;
}

TEST(PackDate, AgreesWithAPlainReadingOfEveryByteNearADate) {
  // Each byte of a date in turn takes every value.
  const std::string date = "2026/12/01,1";
  for (size_t at = 0; at < date.size(); ++at) {
    for (int byte = 0; byte < 0x100; ++byte) {
      std::string line = date;
      line[at] = static_cast<char>(byte);
      // With size 10, a byte changed at 10 or 11 lies outside the view and must not affect the
      // result.
      for (const size_t size : {size_t{10}, size_t{11}, line.size()}) {
        const std::string_view cut(line.data(), size);
        ASSERT_EQ(PackDate(cut), PlainPackDate(cut)) << at << " " << byte << " " << size;
      }
    }
  }
}

}  // namespace
}  // namespace velmora
