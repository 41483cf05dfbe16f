/*
 * Checks the program's own version and the way version numbers are written as text.
 */
#include "core/program/version_numbers.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(ProgramVersion, IsTheVersionOfTheProject) {
  const VersionNumbers version = ProgramVersion();
  // The expected numbers are written out here, so a new project version needs the same change in
  // these lines.
  EXPECT_EQ(version.major, 1);
  EXPECT_EQ(version.minor, 0);
  EXPECT_EQ(version.revision, 3);
}

TEST(VersionText, WritesPlainDecimalNumbers) {
  const struct {
    VersionNumbers version;
    const char* text;
  } cases[] = {{{1, 0, 3}, "1.0.3"},
               {{2, 10, 0}, "2.10.0"},
               {{0, 0, 0}, "0.0.0"},
               {{12, 345, 6789}, "12.345.6789"}};
  for (const auto& c : cases) EXPECT_EQ(VersionText(c.version), c.text);
}

}  // namespace
}  // namespace velmora
