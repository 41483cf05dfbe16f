/*
 * Checks how the typed fields of an entry are judged and brought into the form the ledger uses.
 * CheckEntryInput takes an EntryInput and returns a verdict, the completed date and amount, and
 * the first field it refuses. The tests are tables of inputs, each compared with the parts of that
 * result it is about.
 */
#include "core/ledger/entry_input.h"

#include <gtest/gtest.h>

#include <string>

namespace velmora {
namespace {

// The braces of input hold the typed date, whether a category is chosen, the description, the
// amount and the year shown, in that order. The expected date stays empty unless the verdict is
// Accepted.
struct Case {
  const char* what;
  EntryInput input;
  EntryInputVerdict verdict;
  std::u16string date;
};

TEST(EntryInputTest, Verdicts) {
  // An empty field is looked for before a bad one, so a row with both is Incomplete. A short year
  // is completed and the parts are padded: 2/10/5 becomes 2002/10/05. The amount need not be a
  // number and may hold commas, being the last field of a ledger line; a comma in the description
  // would shift the fields after it. With no year shown, 10/5 is Invalid.
  const Case cases[] = {
      {"a typed short date",
       {u"2/10/5", true, u"食費", u"500", u""},
       EntryInputVerdict::Accepted,
       u"2002/10/05"},
      {"an amount that is no number",
       {u"2002/10/05", true, u"x", u"abc", u""},
       EntryInputVerdict::Accepted,
       u"2002/10/05"},
      {"blanks count as filled",
       {u"2002/10/05", true, u" ", u" ", u""},
       EntryInputVerdict::Accepted,
       u"2002/10/05"},
      {"an amount with digit grouping",
       {u"2002/10/05", true, u"x", u"1,000", u""},
       EntryInputVerdict::Accepted,
       u"2002/10/05"},
      {"no date", {u"", true, u"x", u"1", u""}, EntryInputVerdict::Incomplete, u""},
      {"no category", {u"2002/10/05", false, u"x", u"1", u""}, EntryInputVerdict::Incomplete, u""},
      {"no description", {u"2002/10/05", true, u"", u"1", u""}, EntryInputVerdict::Incomplete, u""},
      {"no amount", {u"2002/10/05", true, u"x", u"", u""}, EntryInputVerdict::Incomplete, u""},
      {"empty beats invalid",
       {u"10/5", true, u"a,b", u"", u""},
       EntryInputVerdict::Incomplete,
       u""},
      {"one slash", {u"10/5", true, u"x", u"1", u""}, EntryInputVerdict::Invalid, u""},
      {"a part that is no number",
       {u"2002/x/5", true, u"x", u"1", u""},
       EntryInputVerdict::Invalid,
       u""},
      {"a comma in the description",
       {u"2002/10/05", true, u"a,b", u"1", u""},
       EntryInputVerdict::Invalid,
       u""},
      {"a line break in the description",
       {u"2002/10/05", true, u"a\nb", u"1", u""},
       EntryInputVerdict::Invalid,
       u""},
      {"a line break in the amount",
       {u"2002/10/05", true, u"x", u"1\r", u""},
       EntryInputVerdict::Invalid,
       u""},
      {"a description CP932 lacks",
       {u"2002/10/05", true, u"caf\u00e9", u"1", u""},
       EntryInputVerdict::Invalid,
       u""},
      {"an amount CP932 lacks",
       {u"2002/10/05", true, u"x", u"\U0001F600", u""},
       EntryInputVerdict::Invalid,
       u""},
      {"CP932's own wave dash",
       {u"2002/10/05", true, u"\uff5e", u"\uff0d1", u""},
       EntryInputVerdict::Accepted,
       u"2002/10/05"},
  };
  for (const Case& c : cases) {
    const EntryInputCheck check = CheckEntryInput(c.input);
    EXPECT_EQ(check.verdict, c.verdict) << c.what;
    EXPECT_EQ(check.date, c.date) << c.what;
  }
}

// The fields are tried in the order date, description, amount. The first input is wrong in all
// three and names the date; with the date mended, the same description and amount name the
// description.
TEST(EntryInputTest, ARefusalNamesTheFirstFieldItRefuses) {
  const struct {
    EntryInput input;
    EntryField invalid;
  } cases[] = {
      {{u"2002/x/5", true, u"a,b", u"1\r", u""}, EntryField::Date},
      {{u"2002/10/05", true, u"a,b", u"1\r", u""}, EntryField::Description},
      {{u"2002/10/05", true, u"x", u"\U0001F600", u""}, EntryField::Amount},
      {{u"2002/10/05", true, u"x", u"1", u""}, EntryField::None},
  };
  for (const auto& c : cases) EXPECT_EQ(CheckEntryInput(c.input).invalid, c.invalid);
}

// Expects Accepted throughout, so it carries the amount as returned in place of a verdict.
struct TypedFormCase {
  const char* what;
  EntryInput input;
  std::u16string date;
  std::u16string amount;
};

TEST(EntryInputTest, ReadsFullWidthFormsAndMonthDayDates) {
  // Full-width digits, slashes, commas and minus signs become ASCII in the date and the amount,
  // and the grouping comma stays: －１，２００ gives -1,200. The shown year is used only for a date of
  // two parts, so 2/10/5 is still in 2002 when 2026 is shown.
  const TypedFormCase cases[] = {
      {"full-width amount", {u"2002/10/05", true, u"x", u"１２００", u""}, u"2002/10/05", u"1200"},
      {"full-width date and signs",
       {u"２００２／１０／５", true, u"x", u"－１，２００", u""},
       u"2002/10/05",
       u"-1,200"},
      {"month and day take the shown year",
       {u"12/5", true, u"x", u"1", u"2026"},
       u"2026/12/05",
       u"1"},
      {"full-width month and day", {u"１２／５", true, u"x", u"1", u"2026"}, u"2026/12/05", u"1"},
      {"three parts keep their own year",
       {u"2/10/5", true, u"x", u"1", u"2026"},
       u"2002/10/05",
       u"1"},
      {"a description keeps its full-width digits",
       {u"2002/10/05", true, u"電気代１２月分", u"1", u""},
       u"2002/10/05",
       u"1"},
  };
  for (const TypedFormCase& c : cases) {
    const EntryInputCheck check = CheckEntryInput(c.input);
    EXPECT_EQ(check.verdict, EntryInputVerdict::Accepted) << c.what;
    EXPECT_EQ(check.date, c.date) << c.what;
    EXPECT_EQ(check.amount, c.amount) << c.what;
  }
}

}  // namespace
}  // namespace velmora
