/*
 * Checks FindNthPos, which gives the 1-based position of the nth occurrence, or 0 where there is
 * none, and then counts from the start again. With k occurrences the results repeat every k + 1
 * counts, the extra one being the miss.
 */
#include "core/text/find_nth_pos.h"

#include <gtest/gtest.h>

#include <string>

namespace velmora {
namespace {

struct FindCase {
  std::u16string text;
  std::u16string find;
  int16_t expected[7];  // for n = 0 to 6
};

TEST(FindNthPos, CyclesThroughTheOccurrencesAndStartsOverAfterAMiss) {
  const FindCase cases[] = {
      {u"a,b,c,d", u",", {0, 2, 4, 6, 0, 2, 4}}, {u"2002/10/5", u"/", {0, 5, 8, 0, 5, 8, 0}},
      {u"abc", u",", {0, 0, 0, 0, 0, 0, 0}},     {u"", u",", {0, 0, 0, 0, 0, 0, 0}},
      {u"a,b", u",", {0, 2, 0, 2, 0, 2, 0}},     {u"食費,交通,費", u",", {0, 3, 6, 0, 3, 6, 0}},
  };
  for (const FindCase& c : cases) {
    for (int16_t n = 0; n <= 6; ++n) {
      EXPECT_EQ(FindNthPos(c.text, c.find, n), c.expected[n])
          << "case with " << c.text.size() << " characters, n " << n;
    }
  }
}

TEST(FindNthPos, NegativeCountFindsNothing) { EXPECT_EQ(FindNthPos(u"a,b", u",", -1), 0); }

TEST(FindNthPos, AnOccurrenceBeyondTheLargestPositionCountsAsAMiss) {
  std::u16string text(40000, u'x');
  text[99] = u',';
  // Index 32766 is position 32767, the largest an int16_t holds. The comma at index 35000 would be
  // position 35001, so count 3 is the miss and count 4 starts over at 100.
  text[32766] = u',';
  text[35000] = u',';
  EXPECT_EQ(FindNthPos(text, u",", 1), 100);
  EXPECT_EQ(FindNthPos(text, u",", 2), 32767);
  EXPECT_EQ(FindNthPos(text, u",", 3), 0);
  EXPECT_EQ(FindNthPos(text, u",", 4), 100);
  EXPECT_EQ(FindNthPos(text, u",", 5), 32767);
}

}  // namespace
}  // namespace velmora
