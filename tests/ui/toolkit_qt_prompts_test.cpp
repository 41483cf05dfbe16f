/*
 * Checks how ToQtNameFilters turns label and pattern pairs split by `|` into the name filters that
 * Qt's file dialog takes.
 */
#include <gtest/gtest.h>

#include "ui/toolkit/qt_prompts.h"

namespace velmora {
namespace {

struct FilterCase {
  const char* filter;
  QStringList expected;
};

TEST(QtNameFiltersTest, PairsBecomeQtFilters) {
  // A label that already contains its whole pattern is kept as it is; otherwise the pattern
  // follows in brackets, with spaces for semicolons.
  const FilterCase cases[] = {
      {"Velmoraファイル(*.vlm)|*.vlm|すべてのファイル(*.*)|*.*",
       {"Velmoraファイル(*.vlm)", "すべてのファイル(*.*)"}},
      {"Text|*.txt;*.ini", {"Text (*.txt *.ini)"}},
      {"Settings(*.ini)|*.ini;*.bak", {"Settings(*.ini) (*.ini *.bak)"}},
      {"Ledger (*.vlm)|*.vlm", {"Ledger (*.vlm)"}},
      {"", {}},
  };
  for (const FilterCase& c : cases) EXPECT_EQ(ToQtNameFilters(c.filter), c.expected) << c.filter;
}

}  // namespace
}  // namespace velmora
