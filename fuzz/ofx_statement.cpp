// An OFX statement's bytes through libofx into entries: no crash, no leak of ours, nothing on
// the console, and every entry a day of the calendar with an amount whose opposite exists.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <string>
#include <string_view>

#include "core/import/ofx_reader.h"
#include "core/import/statement_date.h"

using namespace velmora;

namespace {

// libofx reads only files by their path: each input goes into one file that lives in memory,
// opened by its descriptor's path, so that no run leaves a file behind however it ends.
struct MemoryFile {
  MemoryFile() : descriptor(::memfd_create("statement.ofx", 0)) {
    if (descriptor < 0) std::abort();
    path = "/proc/self/fd/" + std::to_string(descriptor);
  }

  void Hold(const uint8_t* data, size_t size) const {
    if (::ftruncate(descriptor, 0) != 0) std::abort();
    size_t written = 0;
    while (written < size) {
      const ssize_t wrote =
          ::pwrite(descriptor, data + written, size - written, static_cast<off_t>(written));
      if (wrote <= 0) std::abort();
      written += static_cast<size_t>(wrote);
    }
  }

  int descriptor;
  std::filesystem::path path;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const MemoryFile file;
  LooksLikeOfx(std::string_view(reinterpret_cast<const char*>(data), size));
  file.Hold(data, size);
  const std::optional<NamedEntries> reading = ReadOfx(file.path);
  if (!reading) return 0;
  for (const NamedEntry& ofx : reading->entries) {
    if (ReadStatementDate(StoredDate(ofx.entry.date)) != ofx.entry.date) __builtin_trap();
    if (ofx.entry.amount == std::numeric_limits<int32_t>::min()) __builtin_trap();
  }
  return 0;
}
