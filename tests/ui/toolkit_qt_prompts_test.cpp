#include <gtest/gtest.h>

#include "ui/toolkit/qt_prompts.h"

namespace velmora {
namespace {

TEST(QtNameFiltersTest, PairsBecomeQtFilters) {
  EXPECT_EQ(ToQtNameFilters("Velmoraファイル(*.vlm)|*.vlm|すべてのファイル(*.*)|*.*"),
            (QStringList{"Velmoraファイル(*.vlm) (*.vlm)", "すべてのファイル(*.*) (*.*)"}));
  EXPECT_EQ(ToQtNameFilters("Text|*.txt;*.ini"), (QStringList{"Text (*.txt *.ini)"}));
  EXPECT_TRUE(ToQtNameFilters("").isEmpty());
}

}  // namespace
}  // namespace velmora
