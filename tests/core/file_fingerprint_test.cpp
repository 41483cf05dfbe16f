/*
 * Checks that a file's fingerprint, its status together with a hash of its content, is the same
 * whether taken while writing or while reading. SaveFile::Save hands one back through its last
 * argument; a LineBlockReader opened with Fingerprinting::Take gathers one from the blocks it
 * reads. The reader has it to give only once NextBlock has returned the empty block at the end.
 */
#include "core/files/file_fingerprint.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/files/atomic_file.h"
#include "core/files/content_hash.h"
#include "core/files/line_block_reader.h"
#include "core/files/save_file.h"
#include "support/temp_folder.h"

namespace velmora {
namespace {

std::optional<FileFingerprint> ReadThrough(const std::filesystem::path& file) {
  std::optional<LineBlockReader> reader =
      LineBlockReader::Open(file, LineBlockReader::Fingerprinting::Take);
  if (!reader) return std::nullopt;
  // The blocks are dropped, as reading them is what feeds the hash; the empty block marks the end.
  while (!reader->NextBlock().empty()) {
  }
  return reader->Fingerprint();
}

// The journal names the content it starts from by this hash, so it must stay the same from one
// build to the next: XXH3's published value.
TEST(ContentHash, IsXxh3OfTheBytesHoweverTheyAreCut) {
  // Nothing added gives the hash of empty content, which an empty file has too.
  EXPECT_EQ(ContentHash().Value(), 0x2d06800538d394c2u);
  ContentHash pieces;
  // Together the pieces are one ledger line; the empty piece among them must leave the value as it
  // is.
  for (const char* piece : {"2002/10/", "01,101,a", "", ",1\r\n"}) pieces.Add(piece);
  EXPECT_EQ(pieces.Value(), 0x9d320a229f720316u);
}

// Lines of 20 bytes, a few hundred kilobytes: read in several reads, written in many pieces.
std::string Lines(size_t count) {
  std::string bytes;
  for (size_t i = 0; i < count; ++i) bytes += "2002/10/01,101,a,1\r\n";
  return bytes;
}

TEST(FileFingerprint, OfAFileWrittenIsTheOneItIsReadWith) {
  testing::TempFolder folder;
  for (const std::string& content : {std::string(), Lines(1), Lines(20000)}) {
    std::optional<FileFingerprint> written;
    ASSERT_EQ(SaveFile::Save(
                  folder / "led.vlm",
                  [&content](ByteSink& sink) {
                    // The largest content, 400,000 bytes, goes out in 20,000 pieces. The empty one
                    // makes no Append at all and must still get a fingerprint.
                    for (size_t at = 0; at < content.size(); at += 20) {
                      sink.Append(content.substr(at, 20));
                    }
                  },
                  {}, &written),
              SaveResult::Saved);
    ASSERT_TRUE(written) << content.size();
    EXPECT_EQ(written->status.size, content.size());
    EXPECT_EQ(ReadThrough(folder / "led.vlm"), written) << content.size();
  }
}

TEST(FileFingerprint, TellsContentsApartThatDifferInOneByteInTheMiddle) {
  testing::TempFolder folder;
  std::string changed = Lines(20000);
  // Byte 200,000 is the first of a line, its digit 2, so the size and the line breaks stay the
  // same and the content differs only in the hash.
  changed[changed.size() / 2] = 'b';
  ASSERT_TRUE(WriteFileAtomically(folder / "a.vlm", Lines(20000)));
  ASSERT_TRUE(WriteFileAtomically(folder / "b.vlm", changed));
  const std::optional<FileFingerprint> a = ReadThrough(folder / "a.vlm");
  const std::optional<FileFingerprint> b = ReadThrough(folder / "b.vlm");
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->status.size, b->status.size);
  EXPECT_NE(a->contentHash, b->contentHash);
  // Both files exist at once in one folder, so they cannot share an inode.
  EXPECT_NE(a->status.inode, b->status.inode);
}

TEST(FileFingerprint, IsNothingForAFileReadOnlyInPart) {
  testing::TempFolder folder;
  ASSERT_TRUE(WriteFileAtomically(folder / "led.vlm", Lines(20000)));
  std::optional<LineBlockReader> reader =
      LineBlockReader::Open(folder / "led.vlm", LineBlockReader::Fingerprinting::Take);
  ASSERT_TRUE(reader);
  // One block is only part of the 400,000 bytes, and a hash of a part must not pass for that of
  // the file.
  reader->NextBlock();
  EXPECT_FALSE(reader->Fingerprint());
}

TEST(FileFingerprint, IsNothingForAReadThatDidNotAskForIt) {
  testing::TempFolder folder;
  ASSERT_TRUE(WriteFileAtomically(folder / "led.vlm", Lines(20)));
  std::optional<LineBlockReader> reader = LineBlockReader::Open(folder / "led.vlm");
  ASSERT_TRUE(reader);
  // Read to its end, so the missing fingerprint comes from how the reader was opened.
  while (!reader->NextBlock().empty()) {
  }
  EXPECT_FALSE(reader->Fingerprint());
}

}  // namespace
}  // namespace velmora
