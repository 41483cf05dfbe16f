/*
 * Checks how an entered date of three parts between slashes is turned into the stored
 * year/month/day text. Each part is trimmed of blanks and tabs, read as a number and rounded down,
 * and month and day are padded to two digits. Nothing is checked against the calendar, so
 * 2002/13/45 passes through.
 */
#include "core/text/normalize_date.h"

#include <gtest/gtest.h>

#include <string>

namespace velmora {
namespace {

// Cuts each UTF-16 unit to one char, which is enough for failure messages; the comparisons use the
// full text.
std::string Narrow(std::u16string_view text) { return std::string(text.begin(), text.end()); }

TEST(NormalizeDate, GivesTheStoredForm) {
  // Years below 80 get "20" in front, 80 to 99 get "19", and from 100 on they stay as they are.
  // Rounding comes first, so 79.9 is 79 and gives 2079. A negative year is padded before the
  // prefix: -1 becomes "0-1" and then "200-1".
  const struct {
    std::u16string entered;
    std::u16string expected;
  } cases[] = {
      {u"2/10/5", u"2002/10/05"},
      {u"99/1/1", u"1999/01/01"},
      {u"81/12/31", u"1981/12/31"},
      {u"80/1/1", u"1980/01/01"},
      {u"79/1/1", u"2079/01/01"},
      {u"0/1/1", u"2000/01/01"},
      {u"2002/10/05", u"2002/10/05"},
      {u" 2002 / 10 / 5 ", u"2002/10/05"},
      {u"\t2002\t/\t10\t/\t5\t", u"2002/10/05"},
      {u"2002.9/3.7/1.2", u"2002/03/01"},
      {u"02002/1/1", u"2002/01/01"},
      {u"2002.7/1/1", u"2002/01/01"},
      {u"+2/+10/+5", u"2002/10/05"},
      {u"200/1/1", u"200/01/01"},
      {u"12345/1/1", u"12345/01/01"},
      {u"100/1/1", u"100/01/01"},
      {u"99.9/1/1", u"1999/01/01"},
      {u"79.9/1/1", u"2079/01/01"},
      {u"80.5/1/1", u"1980/01/01"},
      {u"-1/1/1", u"200-1/01/01"},
      {u"-0.5/1/1", u"200-1/01/01"},
      {u"2002/13/45", u"2002/13/45"},
      {u"2002/0/0", u"2002/00/00"},
      {u"2002/100/1", u"2002/100/01"},
      {u"2002/-1/1", u"2002/0-1/01"},
      {u"2002/32767/-32768", u"2002/32767/0-32768"},
      {u"-32768/1/1", u"200-32768/01/01"},
      {u"99999999999/1/1", u"99999999999/01/01"},
      {u".5/1/1", u"2000/01/01"},
      {u"2002/10/5.", u"2002/10/05"},
  };
  for (const auto& c : cases) {
    const std::optional<std::u16string> date = NormalizeDate(c.entered);
    ASSERT_TRUE(date.has_value()) << Narrow(c.entered);
    EXPECT_EQ(*date, c.expected) << Narrow(c.entered);
  }
}

TEST(NormalizeDate, FailsOnMissingSlashesEmptyPartsAndNonNumbers) {
  const std::u16string cases[] = {
      u"",           u"2002",        u"2002/10", u"2002-10-05", u"2002//5",    u"/10/5",
      u"2002/10/",   u"2002/10/5/7", u"//",      u"a/1/1",      u"2002/x/1",   u"2002/1/y",
      u" /1/1",      u"2002/1/ ",    u"-/1/1",   u"./1/1",      u"2002/1/1e2", u"2002/1,0/1",
      u"2002/1/1日", u"2 002/1/1",   u"- 2/1/1", u"2002/１/1",
  };
  for (const std::u16string& entered : cases) {
    EXPECT_FALSE(NormalizeDate(entered).has_value()) << Narrow(entered);
  }
}

TEST(NormalizeDate, FailsOutsideTheSixteenBitRange) {
  // Rounding down comes before the range check, so -32768.5 becomes -32769 and fails. Large years
  // are not held to sixteen bits: 99999999999 is accepted above, but twenty nines exceed even 64
  // bits.
  const std::u16string cases[] = {
      u"2002/32768/1",
      u"2002/1/32768",
      u"2002/-32769/1",
      u"2002/1/-32768.5",
      u"-32769/1/1",
      u"-32768.5/1/1",
      u"99999999999999999999/1/1",
  };
  for (const std::u16string& entered : cases) {
    EXPECT_FALSE(NormalizeDate(entered).has_value()) << Narrow(entered);
  }
}

}  // namespace
}  // namespace velmora
