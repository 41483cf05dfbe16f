#include "core/files/read_ahead.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace velmora {
namespace {

void WriteInPlace(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Bytes that differ from one read of 128 KiB to the next, so that a piece put in the wrong
// place shows.
std::string NumberedBytes(size_t count) {
  std::string bytes(count, '\0');
  for (size_t i = 0; i < count; ++i) bytes[i] = static_cast<char>('a' + (i / 1000) % 26);
  return bytes;
}

// Waits as the caller of a ReadAhead does; gives the count read when no more are coming.
size_t WaitUntilDone(const ReadAhead& ahead) {
  size_t read = 0;
  for (size_t more; (more = ahead.Wait(read)) > read;) read = more;
  return read;
}

TEST(ReadAhead, ReadsTheCountAskedForAndLeavesTheRestToTheReader) {
  testing::TempFolder folder;
  const std::string bytes = NumberedBytes(3 * 128 * 1024 + 77);
  WriteInPlace(folder / "file", bytes);
  std::optional<LineBlockReader> reader = LineBlockReader::Open(folder / "file");
  ASSERT_TRUE(reader.has_value());
  std::vector<char> into(bytes.size());
  {
    const ReadAhead ahead(*reader, into.data(), 200'000);
    EXPECT_EQ(WaitUntilDone(ahead), 200'000u);
    EXPECT_EQ(ahead.Wait(0), 200'000u);
  }
  EXPECT_EQ(reader->ReadInto(into.data() + 200'000, into.size()), bytes.size() - 200'000);
  EXPECT_EQ(reader->ReadInto(into.data(), into.size()), 0u);
  EXPECT_FALSE(reader->Failed());
  EXPECT_EQ(std::string(into.begin(), into.end()), bytes);
}

TEST(ReadAhead, EndsWithTheFileWhenItWasShortenedAfterItWasOpened) {
  testing::TempFolder folder;
  WriteInPlace(folder / "file", NumberedBytes(1'000'000));
  std::optional<LineBlockReader> reader = LineBlockReader::Open(folder / "file");
  ASSERT_TRUE(reader.has_value());
  std::filesystem::resize_file(folder / "file", 300'000);
  std::vector<char> into(1'000'000);
  {
    const ReadAhead ahead(*reader, into.data(), into.size());
    EXPECT_EQ(WaitUntilDone(ahead), 300'000u);
  }
  EXPECT_TRUE(reader->Failed());
}

}  // namespace
}  // namespace velmora
