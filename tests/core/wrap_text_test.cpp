#include "core/print/wrap_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "print_measure.h"

namespace velmora::testing {
namespace {

struct WrapCase {
  std::u16string text;
  double width;
  std::vector<std::u16string> lines;
};

TEST(WrapTextTest, LinesTakeWhatFitsAndWordsOfLettersStayWhole) {
  const std::vector<WrapCase> cases = {
      {u"", 30, {u""}},
      {u"食費", 20, {u"食費"}},
      {u"スーパーで食料品", 40, {u"スーパー", u"で食料品"}},
      {u"スーパーで食料品", 45, {u"スーパー", u"で食料品"}},
      {u"abc def ghi", 40, {u"abc def ", u"ghi"}},
      {u"abc def ghi", 30, {u"abc ", u"def ", u"ghi"}},
      {u"abcdefghij", 20, {u"abcd", u"efgh", u"ij"}},
      // A column narrower than one character still takes one a line.
      {u"食費", 5, {u"食", u"費"}},
      // A character outside the basic plane is not cut between its two units.
      {u"𠮷野家で昼食", 20, {u"𠮷", u"野家", u"で昼", u"食"}},
  };
  const CountingMeasure measure;
  for (const WrapCase& wrap : cases) {
    EXPECT_EQ(WrapText(wrap.text, wrap.width, TextStyle::Body, measure), wrap.lines)
        << EncodeUtf8(wrap.text) << " in " << wrap.width;
  }
}

}  // namespace
}  // namespace velmora::testing
