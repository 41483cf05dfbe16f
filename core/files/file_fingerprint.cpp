/*
 * Reduces an open file to its size, its modification time and one hash chained through two
 * samples. TakeFingerprint opens the path as a regular file and lends the descriptor to
 * FingerprintOf, which asks for the status first, as the size decides where the second sample
 * starts. A failed open, status call or read gives nothing rather than a partial result.
 */
#include "core/files/file_fingerprint.h"

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <bit>
#include <cerrno>
#include <cstring>
#include <string_view>

#include "core/files/regular_file.h"

namespace velmora {
namespace {

constexpr size_t kSampleBytes = 4096;

// Enough to tell two versions of a file apart, not meant to resist an adversary. Eight bytes at
// a time in four lanes whose multiplications do not wait on each other: a byte at a time, the
// two samples cost about ten microseconds at every save.
uint64_t Hash(uint64_t hash, std::string_view bytes) {
  constexpr uint64_t kOdd = 0x9e3779b97f4a7c15ULL;
  const auto mix = [](uint64_t lane, uint64_t word) { return std::rotl((lane ^ word) * kOdd, 29); };
  const auto word = [&bytes](size_t at) {
    uint64_t value = 0;
    std::memcpy(&value, bytes.data() + at, sizeof value);
    return value;
  };
  std::array<uint64_t, 4> lanes{hash, hash + 1, hash + 2, hash + 3};
  size_t at = 0;
  for (; at + 32 <= bytes.size(); at += 32) {
    for (size_t lane = 0; lane < lanes.size(); ++lane) {
      lanes[lane] = mix(lanes[lane], word(at + 8 * lane));
    }
  }
  // A full sample of 4096 bytes is used up by 128 rounds above; one of 45 bytes takes one round,
  // then one word here and five single bytes below.
  for (; at + 8 <= bytes.size(); at += 8) lanes[0] = mix(lanes[0], word(at));
  for (; at < bytes.size(); ++at) lanes[1] = mix(lanes[1], static_cast<unsigned char>(bytes[at]));
  // Starting from the length keeps a short sample apart from one with the same bytes and zeros
  // after it.
  uint64_t folded = bytes.size();
  for (const uint64_t lane : lanes) folded = mix(folded, lane);
  return folded;
}

// The view points into `buffer`, so it holds only until the next call. It is shorter than `length`
// when the file ends first, which is no failure.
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
  // With 10000 bytes the second sample starts at 5904; with 5000 it starts at 904 and overlaps the
  // first; up to 4096 both cover the same bytes.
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
