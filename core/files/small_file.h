#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace velmora {

// The program's own small files (the category codes, the settings, the fixed entries, the
// budgets) hold a few dozen lines. No real one comes near this size: a larger one is no such
// file (a sparse file, a copy of something else), and is refused before it takes the memory.
inline constexpr size_t kSmallFileLimit = 1024 * 1024;

enum class SmallFileState {
  Read,
  Missing,     // no file at the path
  TooLarge,    // over kSmallFileLimit; not read, and never to be written over
  Unreadable,  // a folder, a FIFO, no permission; never to be written over
};

struct SmallFile {
  SmallFileState state = SmallFileState::Missing;
  std::string bytes;  // the whole file when read
};

// The whole file, or why it was not read.
SmallFile ReadSmallFile(const std::filesystem::path& file);

// A small file read into a `File` by `parse` (a function of its bytes): a missing file is the
// empty `File{}`; nothing for one that exists and is not read. `state`, when given, says which.
template <class File, class Parse>
std::optional<File> ReadParsedSmallFile(const std::filesystem::path& file, Parse parse,
                                        SmallFileState* state = nullptr) {
  const SmallFile read = ReadSmallFile(file);
  if (state) *state = read.state;
  if (read.state == SmallFileState::Missing) return File{};
  if (read.state != SmallFileState::Read) return std::nullopt;
  return parse(read.bytes);
}

// The bytes of a file about to be written back with a change: none for a missing file; nothing
// for one that exists and is not read, which is never to be written over.
std::optional<std::string> ReadSmallFileForChange(const std::filesystem::path& file);

// What the user is told of a file refused as TooLarge.
std::u16string TooLargeText(const std::filesystem::path& file);

}  // namespace velmora
