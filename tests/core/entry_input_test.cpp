#include "core/ledger/entry_input.h"

#include <gtest/gtest.h>

#include <string>

namespace velmora {
namespace {

struct Case {
  const char* what;
  EntryInput input;
  EntryInputVerdict verdict;
  std::u16string date;
};

TEST(EntryInputTest, Verdicts) {
  const Case cases[] = {
      {"a typed short date",
       {u"2/10/5", true, u"食費", u"500"},
       EntryInputVerdict::Accepted,
       u"2002/10/05"},
      {"an amount that is no number",
       {u"2002/10/05", true, u"x", u"abc"},
       EntryInputVerdict::Accepted,
       u"2002/10/05"},
      {"blanks count as filled",
       {u"2002/10/05", true, u" ", u" "},
       EntryInputVerdict::Accepted,
       u"2002/10/05"},
      {"an amount with digit grouping",
       {u"2002/10/05", true, u"x", u"1,000"},
       EntryInputVerdict::Accepted,
       u"2002/10/05"},
      {"no date", {u"", true, u"x", u"1"}, EntryInputVerdict::Incomplete, u""},
      {"no category", {u"2002/10/05", false, u"x", u"1"}, EntryInputVerdict::Incomplete, u""},
      {"no description", {u"2002/10/05", true, u"", u"1"}, EntryInputVerdict::Incomplete, u""},
      {"no amount", {u"2002/10/05", true, u"x", u""}, EntryInputVerdict::Incomplete, u""},
      {"empty beats invalid", {u"10/5", true, u"a,b", u""}, EntryInputVerdict::Incomplete, u""},
      {"one slash", {u"10/5", true, u"x", u"1"}, EntryInputVerdict::Invalid, u""},
      {"a part that is no number",
       {u"2002/x/5", true, u"x", u"1"},
       EntryInputVerdict::Invalid,
       u""},
      {"a comma in the description",
       {u"2002/10/05", true, u"a,b", u"1"},
       EntryInputVerdict::Invalid,
       u""},
      {"a line break in the description",
       {u"2002/10/05", true, u"a\nb", u"1"},
       EntryInputVerdict::Invalid,
       u""},
      {"a line break in the amount",
       {u"2002/10/05", true, u"x", u"1\r"},
       EntryInputVerdict::Invalid,
       u""},
      {"a description CP932 lacks",
       {u"2002/10/05", true, u"caf\u00e9", u"1"},
       EntryInputVerdict::Invalid,
       u""},
      {"an amount CP932 lacks",
       {u"2002/10/05", true, u"x", u"\U0001F600"},
       EntryInputVerdict::Invalid,
       u""},
      {"CP932's own wave dash",
       {u"2002/10/05", true, u"\uff5e", u"\uff0d1"},
       EntryInputVerdict::Accepted,
       u"2002/10/05"},
  };
  for (const Case& c : cases) {
    const EntryInputCheck check = CheckEntryInput(c.input);
    EXPECT_EQ(check.verdict, c.verdict) << c.what;
    EXPECT_EQ(check.date, c.date) << c.what;
  }
}

}  // namespace
}  // namespace velmora
