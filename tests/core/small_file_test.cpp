/*
 * Checks the one-megabyte limit on the program's small configuration files, first in ReadSmallFile
 * itself and then through the loaders built for each kind of file. Oversized files are sparse, so
 * even a gigabyte costs little disk space. The second test hands each reader a file one byte over
 * the limit and expects a refusal, the state TooLarge and a file of unchanged size.
 */
#include "core/files/small_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/budgets/budget_file.h"
#include "core/categories/category_file.h"
#include "core/categories/category_table.h"
#include "core/fixed_entries/fixed_entries_file.h"
#include "core/import/import_rules.h"
#include "core/settings/settings_file.h"
#include "support/file_bytes.h"
#include "support/temp_folder.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

// A file of `size` bytes that takes no room on the disk: `start` and then NUL bytes.
void WriteSparse(const fs::path& file, uintmax_t size, const std::string& start = "001,a\r\n") {
  WriteBytes(file, start);
  // Growing a file leaves a hole that reads as zero bytes. A size below the length of the start
  // would cut the start off instead.
  fs::resize_file(file, size);
}

TEST(ReadSmallFile, ReadsUpToOneMegabyteAndRefusesAByteMore) {
  TempFolder folder;
  WriteBytes(folder / "small.ini", "001,a\r\n");
  // The limit is inclusive: 1048576 bytes are read whole, and one byte more gives TooLarge with no
  // bytes at all.
  WriteSparse(folder / "limit.ini", 1024 * 1024);
  WriteSparse(folder / "over.ini", 1024 * 1024 + 1);
  WriteSparse(folder / "huge.ini", uintmax_t{1} << 30);
  fs::create_directory(folder / "folder.ini");
  // Nothing ever writes to this pipe, so a plain blocking open for reading would wait forever and
  // hang the test.
  ASSERT_EQ(::mkfifo((folder / "fifo.ini").c_str(), 0644), 0);
  const struct {
    const char* name;
    SmallFileState state;
    size_t size;
  } cases[] = {
      {"small.ini", SmallFileState::Read, 7},      {"limit.ini", SmallFileState::Read, 1024 * 1024},
      {"over.ini", SmallFileState::TooLarge, 0},   {"huge.ini", SmallFileState::TooLarge, 0},
      {"missing.ini", SmallFileState::Missing, 0}, {"folder.ini", SmallFileState::Unreadable, 0},
      {"fifo.ini", SmallFileState::Unreadable, 0},
  };
  for (const auto& c : cases) {
    const SmallFile read = ReadSmallFile(folder / c.name);
    EXPECT_EQ(read.state, c.state) << c.name;
    EXPECT_EQ(read.bytes.size(), c.size) << c.name;
  }
  EXPECT_EQ(ReadSmallFile(folder / "small.ini").bytes, "001,a\r\n");
  // A file to be changed starts empty when missing, and not at all when it was not read.
  EXPECT_EQ(ReadSmallFileForChange(folder / "small.ini"), "001,a\r\n");
  EXPECT_EQ(ReadSmallFileForChange(folder / "missing.ini"), "");
  // Empty text and no value must stay distinct: a caller that took an unreadable file for an empty
  // one would go on to write over it.
  EXPECT_EQ(ReadSmallFileForChange(folder / "folder.ini"), std::nullopt);
}

// Each of the program's small files over the limit: its reader says so and gives what it gives
// for a file it cannot read, and the file stays as it was.
TEST(ReadSmallFile, EveryReaderOfTheProgramsSmallFilesRefusesOneOverTheLimit) {
  const struct {
    const char* name;
    std::string start;
    std::function<bool(const fs::path&, SmallFileState&)> refused;
  } readers[] = {
      {"vlmcode.ini", "001,a\r\n",
       [](const fs::path& file, SmallFileState& state) {
         // This loader has no failure value, so an empty table counts as the refusal, although the
         // file starts with a category row.
         return LoadCategoryTable(file, &state).categories.empty();
       }},
      {"vlmcode.ini", "001,a\r\n",
       [](const fs::path& file, SmallFileState& state) {
         return !ReadCategoryRowsForUpdate(file, &state);
       }},
      {"vlmfixed.ini", "1,001,a,100\r\n",
       [](const fs::path& file, SmallFileState& state) {
         return !ReadFixedEntriesFile(file, &state);
       }},
      {"vlmbudget.ini", "101,5000\r\n",
       [](const fs::path& file, SmallFileState& state) { return !ReadBudgetFile(file, &state); }},
      {"vlmrules.ini", "JR,102\r\n",
       [](const fs::path& file, SmallFileState& state) {
         return !ReadImportRulesFile(file, &state);
       }},
      {"vlmimport.ini", "a=b\r\n",
       [](const fs::path& file, SmallFileState& state) {
         // The state is fetched separately here because ReadSmallFileForChange returns only the
         // text or nothing.
         state = ReadSmallFile(file).state;
         return !ReadSmallFileForChange(file);
       }},
      {"vlm.ini", "[Setting]\r\nAutoOpen=True\r\n",
       [](const fs::path& file, SmallFileState& state) {
         // Loading falls back to defaults, so AutoOpen=True in the file serves as the marker:
         // seeing it would mean the content was used. The save must refuse as well, or it would
         // replace a file it could not read.
         return !LoadSettingsFile(file, &state).autoOpen &&
                SaveSettingsFile(file, Settings{}) == SaveOutcome::WriteFailed;
       }},
  };
  for (const auto& reader : readers) {
    // Each reader gets its own folder, since two of them use the same file name.
    TempFolder folder;
    const fs::path file = folder / reader.name;
    WriteSparse(file, 1024 * 1024 + 1, reader.start);
    // The state starts as Read, so a reader that never sets it fails the check.
    SmallFileState state = SmallFileState::Read;
    EXPECT_TRUE(reader.refused(file, state)) << reader.name;
    EXPECT_EQ(state, SmallFileState::TooLarge) << reader.name;
    EXPECT_EQ(fs::file_size(file), 1024u * 1024 + 1) << reader.name;
  }
}

}  // namespace
}  // namespace velmora
