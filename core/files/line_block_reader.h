#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/files/content_hash.h"
#include "core/files/file_fingerprint.h"
#include "core/files/regular_file.h"

namespace velmora {

// Reads a file with read() in blocks of whole lines, so that a reader scans each block while
// it is fresh in the cache and holds no more of the file than one block. Nothing another
// program does to the file while it is read can end the program: a shortened file is seen as
// a read that ends early and is reported as a failure (unlike a mapping of the file, which
// would take a signal at the first missing page).
class LineBlockReader {
 public:
  // Whether the reads feed the content hash of the file's fingerprint. Only the open ledger's
  // load needs it; the months a report, the year or a search reads would only pay for it.
  enum class Fingerprinting { Skip, Take };

  // Nothing when the file does not exist, cannot be opened or is no regular file.
  static std::optional<LineBlockReader> Open(const std::filesystem::path& file,
                                             Fingerprinting fingerprinting = Fingerprinting::Skip);

  // The next bytes of whole lines, breaks included (the last line of the file may have none);
  // empty at the end of the file and after a failure. A CR LF is never split between blocks.
  std::string_view NextBlock();

  // For a reader that keeps the whole file: reads the next bytes into `into`, at most `room`
  // of them, and tells how many it read; 0 at the end of the file and after a failure. The
  // same reads as NextBlock's, without the block in between.
  size_t ReadInto(char* into, size_t room);

  // The file's size when it was opened.
  size_t ExpectedSize() const { return file_.size(); }

  // True once a read has failed or the file has ended short of the size it had when it was
  // opened: what the blocks gave is then not the file's content.
  bool Failed() const { return failed_; }

  // What the file was as it was read, once every byte of it has been: nothing before the end,
  // after a failure, where the file could not be looked at and when it was opened to Skip.
  std::optional<FileFingerprint> Fingerprint() const;

  // The length of the leading `size` bytes that end in a whole line break (0 when none does):
  // where NextBlock's blocks end.
  static size_t WholeLinesLength(const char* bytes, size_t size);

 private:
  LineBlockReader(RegularFile file, std::optional<FileStatus> status, bool hashing);

  RegularFile file_;
  std::optional<FileStatus> status_;  // when it was opened
  bool hashing_;
  ContentHash hash_;  // of the bytes read so far, when hashing_
  std::string buffer_;
  size_t filled_ = 0;    // bytes of buffer_ read from the file
  size_t consumed_ = 0;  // bytes of buffer_ handed out in the last block
  size_t readTotal_ = 0;
  bool atEnd_ = false;
  bool failed_ = false;
};

}  // namespace velmora
