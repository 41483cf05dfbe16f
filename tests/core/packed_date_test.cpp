/*
 * Checks that PackDate turns a leading yyyy/mm/dd into one hex digit per decimal digit, and gives
 * kNotPacked for text of another shape. Only the shape counts, not the calendar: 9999/99/99 packs.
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
  // The date must end at a comma or at the end of the line. ":" and "/" are the bytes just above
  // and just below the digits.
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

}  // namespace
}  // namespace velmora
