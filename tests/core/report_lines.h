#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "core/encoding/cp932.h"

namespace velmora::testing {

// The bytes of a file of CP932 lines, each ended by CR LF, as the program writes them.
inline std::string Cp932Lines(std::initializer_list<std::u16string_view> lines) {
  std::string bytes;
  for (std::u16string_view line : lines) {
    const std::optional<std::string> encoded = EncodeCp932(line);
    EXPECT_TRUE(encoded) << "not CP932";
    if (encoded) bytes += *encoded;
    bytes += "\r\n";
  }
  return bytes;
}

// The report fixtures: a category code file and a realistic October ledger.
inline std::filesystem::path ReportFixture(std::string_view name) {
  return std::filesystem::path(VELMORA_FIXTURES_DIR) / "reports" / name;
}

}  // namespace velmora::testing
