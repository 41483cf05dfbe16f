#pragma once

#include <filesystem>

namespace velmora {

// Holds on to the file that stands at a path while a rename puts another file in its place,
// and lets go of it on a thread of its own when the hold ends. The file system frees a file
// when its last name is gone and the last descriptor of it closed; without a hold that work
// falls inside the rename, while the user waits for the save, and for a ledger of a few
// hundred kilobytes it is a fifth of the whole save: in ledger_file_bench's
// SaveDocumentBesideOverwrite/10000 (10,000 lines, 330 KB, the backup on) the save takes 1.36
// times a durable overwrite of the same bytes with the hold and 1.69 times without it (median
// of six runs each, about 0.50 ms against 0.62 ms). The old file is no part of what a crash
// can leave under the name: once its name is gone it only waits to be freed, also after a
// crash, when the file system is mounted again.
class DeferredRelease {
 public:
  // Holds nothing when nothing can be opened at `file`.
  explicit DeferredRelease(const std::filesystem::path& file);
  DeferredRelease(const DeferredRelease&) = delete;
  DeferredRelease& operator=(const DeferredRelease&) = delete;
  ~DeferredRelease();

 private:
  int fd_;
};

}  // namespace velmora
