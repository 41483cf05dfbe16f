#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/encoding/cp932.h"
#include "core/files/line_file.h"

namespace velmora::testing {

// Every line of the file decoded from CP932, cut as the program's readers cut it; nothing when
// the file cannot be read.
inline std::optional<std::vector<std::u16string>> ReadTextLines(const std::filesystem::path& file) {
  const std::optional<std::string> bytes = ReadWholeFile(file);
  if (!bytes) return std::nullopt;
  std::vector<std::u16string> lines;
  ForEachLine(*bytes, [&](std::string_view line) { lines.push_back(DecodeCp932(line)); });
  return lines;
}

}  // namespace velmora::testing
