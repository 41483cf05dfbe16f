#include "core/files/file_fingerprint.h"

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <string_view>

#include "core/files/regular_file.h"

namespace velmora {
namespace {

constexpr size_t kSampleBytes = 4096;

// FNV-1a: enough to tell two versions of a file apart, not meant to resist an adversary.
uint64_t Hash(uint64_t hash, std::string_view bytes) {
  for (const char byte : bytes) {
    hash ^= static_cast<unsigned char>(byte);
    hash *= 0x100000001b3ULL;
  }
  return hash;
}

std::optional<std::string_view> ReadAt(int fd, uint64_t offset, size_t length,
                                       std::array<char, kSampleBytes>& buffer) {
  size_t done = 0;
  while (done < length) {
    const ssize_t got =
        ::pread(fd, buffer.data() + done, length - done, static_cast<off_t>(offset + done));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return std::nullopt;
    if (got == 0) break;
    done += static_cast<size_t>(got);
  }
  return std::string_view(buffer.data(), done);
}

}  // namespace

std::optional<FileFingerprint> TakeFingerprint(const std::filesystem::path& file) {
  const std::optional<RegularFile> opened = RegularFile::Open(file);
  if (!opened) return std::nullopt;
  return FingerprintOf(opened->descriptor());
}

std::optional<FileFingerprint> FingerprintOf(int fd) {
  struct stat status {};
  if (::fstat(fd, &status) != 0) return std::nullopt;
  FileFingerprint fingerprint;
  fingerprint.size = static_cast<uint64_t>(status.st_size);
  fingerprint.modifiedNanoseconds =
      static_cast<int64_t>(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
  std::array<char, kSampleBytes> buffer{};
  uint64_t hash = 0xcbf29ce484222325ULL;
  const uint64_t tailStart = fingerprint.size > kSampleBytes ? fingerprint.size - kSampleBytes : 0;
  for (const uint64_t offset : {uint64_t{0}, tailStart}) {
    const std::optional<std::string_view> sample = ReadAt(fd, offset, kSampleBytes, buffer);
    if (!sample) return std::nullopt;
    hash = Hash(hash, *sample);
  }
  fingerprint.sampleHash = hash;
  return fingerprint;
}

}  // namespace velmora
