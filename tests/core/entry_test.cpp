#include "core/ledger/entry.h"

#include <gtest/gtest.h>

#include <string>

namespace velmora {
namespace {

struct Fields {
  std::u16string date, code, description, amount;
  bool operator==(const Fields&) const = default;
};

Fields FieldsOf(const Entry& entry) {
  return {std::u16string(entry.date()), std::u16string(entry.code()),
          std::u16string(entry.description()), std::u16string(entry.amount())};
}

TEST(Entry, CutsItsLineAtTheFirstThreeCommas) {
  const struct {
    std::u16string line;
    Fields fields;
  } cases[] = {
      {u"2002/10/05,101,食費,500", {u"2002/10/05", u"101", u"食費", u"500"}},
      {u"2002/10/05,101,a,b,500", {u"2002/10/05", u"101", u"a", u"b,500"}},
      {u"2002/10/05,101,a,1,000", {u"2002/10/05", u"101", u"a", u"1,000"}},
      {u",,,", {u"", u"", u"", u""}},
      {u"2002/10/05,101,a", {u"2002/10/05", u"101", u"a", u""}},
      {u"2002/10/05,101", {u"2002/10/05", u"101", u"", u""}},
      {u"2002/10/05", {u"2002/10/05", u"", u"", u""}},
      {u"a,", {u"a", u"", u"", u""}},
      {u"", {u"", u"", u"", u""}},
  };
  for (const auto& c : cases) {
    const Entry entry = Entry::FromLine(c.line, u"食費");
    EXPECT_EQ(FieldsOf(entry), c.fields);
    EXPECT_EQ(entry.line(), c.line);
    EXPECT_EQ(entry.name(), u"食費");
  }
}

TEST(Entry, JoinsFieldsIntoTheLineItWillBeReadBackAs) {
  const Entry plain = Entry::FromFields(u"2002/10/05", u"101", u"弁当", u"500", u"食費");
  EXPECT_EQ(plain.line(), u"2002/10/05,101,弁当,500");
  EXPECT_EQ(FieldsOf(plain), (Fields{u"2002/10/05", u"101", u"弁当", u"500"}));
  EXPECT_EQ(plain.name(), u"食費");

  const Entry comma = Entry::FromFields(u"2002/10/05", u"101", u"a,b", u"500", u"");
  EXPECT_EQ(comma.line(), u"2002/10/05,101,a,b,500");
  EXPECT_EQ(FieldsOf(comma), (Fields{u"2002/10/05", u"101", u"a", u"b,500"}));
}

}  // namespace
}  // namespace velmora
