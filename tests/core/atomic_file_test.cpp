#include "core/files/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/files/line_file.h"
#include "support/temp_folder.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

size_t EntryCount(const fs::path& folder) {
  return static_cast<size_t>(std::distance(fs::directory_iterator(folder), {}));
}

TEST(WriteFileAtomically, CreatesOrReplacesTheWholeFileAndLeavesNoTemporary) {
  testing::TempFolder folder;
  const fs::path target = folder / "202610.vlm";
  ASSERT_TRUE(WriteFileAtomically(target, "a much longer old content\r\n"));
  ASSERT_TRUE(WriteFileAtomically(target, "new\r\n"));
  EXPECT_EQ(ReadWholeFile(target), "new\r\n");
  ASSERT_TRUE(WriteFileAtomically(target, ""));
  EXPECT_EQ(ReadWholeFile(target), "");
  EXPECT_EQ(EntryCount(folder.path()), 1u);
}

TEST(WriteFileAtomically, KeepsThePermissionsOfTheFileItReplaces) {
  testing::TempFolder folder;
  const fs::path target = folder / "vlm.ini";
  ASSERT_TRUE(WriteFileAtomically(target, "old"));
  fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  ASSERT_TRUE(WriteFileAtomically(target, "new"));
  EXPECT_EQ(fs::status(target).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST(WriteFileAtomically, FailsWhenTheFolderIsMissing) {
  testing::TempFolder folder;
  EXPECT_FALSE(WriteFileAtomically(folder / "missing" / "file", "content"));
  EXPECT_EQ(EntryCount(folder.path()), 0u);
}

TEST(WriteFileAtomically, FailsOnADirectoryAndLeavesItAndNoTemporary) {
  testing::TempFolder folder;
  const fs::path target = folder / "taken";
  fs::create_directory(target);
  std::ofstream(target / "inside") << "kept";
  EXPECT_FALSE(WriteFileAtomically(target, "content"));
  EXPECT_TRUE(fs::is_directory(target));
  EXPECT_EQ(ReadWholeFile(target / "inside"), "kept");
  EXPECT_EQ(EntryCount(folder.path()), 1u);
}

}  // namespace
}  // namespace velmora
