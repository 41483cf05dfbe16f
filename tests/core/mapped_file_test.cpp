/*
 * Checks that a file's bytes can be viewed through MappedFile, whether they are mapped or read,
 * and that a missing path or a directory gives no object at all.
 */
#include "core/files/mapped_file.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "core/files/atomic_file.h"
#include "support/temp_folder.h"

namespace velmora {
namespace {

TEST(MappedFile, GivesEveryByteOfARegularFile) {
  testing::TempFolder folder;
  const std::string bytes("\x82\xA0\0\r\n\xFF", 6);
  ASSERT_TRUE(WriteFileAtomically(folder / "file", bytes));
  ASSERT_TRUE(WriteFileAtomically(folder / "empty", ""));
  std::optional<MappedFile> file = MappedFile::Open(folder / "file");
  ASSERT_TRUE(file.has_value());
  // The view must survive the move. Both objects are destroyed when the test ends, so the
  // moved-from one must not release what the new one holds.
  const MappedFile moved = std::move(*file);
  EXPECT_EQ(moved.bytes(), bytes);
  const std::optional<MappedFile> empty = MappedFile::Open(folder / "empty");
  // An empty file is a success with an empty view, so callers can tell it from a file that could
  // not be opened.
  ASSERT_TRUE(empty.has_value());
  EXPECT_EQ(empty->bytes(), "");
}

TEST(MappedFile, ReadsAFileThatCannotBeMappedAndRefusesWhatIsNoFile) {
  // The system's status files report no size, so they are read instead of mapped.
  const std::optional<MappedFile> status = MappedFile::Open("/proc/self/status");
  ASSERT_TRUE(status.has_value());
  EXPECT_TRUE(status->bytes().starts_with("Name:"));
  testing::TempFolder folder;
  EXPECT_FALSE(MappedFile::Open(folder / "missing").has_value());
  EXPECT_FALSE(MappedFile::Open(folder.path()).has_value());
}

}  // namespace
}  // namespace velmora
