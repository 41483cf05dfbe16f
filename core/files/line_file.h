#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// The whole file as bytes; nothing when it does not exist or cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);

// Calls `visit` with each line of CP932 bytes, without its line break. Lines end in CR LF
// (a lone LF or CR ends a line too); a last line without a break is still a line, and a
// break at the very end does not start another one. CR and LF never occur inside a CP932
// character, so cutting the bytes is safe.
template <typename Visit>
void ForEachLine(std::string_view bytes, Visit&& visit);

// Where the next line starts after a line that ends at `lineEnd`: past its CR LF, lone CR or
// lone LF, or `end` when the bytes end there.
const char* SkipLineBreak(const char* lineEnd, const char* end);

}  // namespace velmora

#include "core/files/line_file_inl.h"
