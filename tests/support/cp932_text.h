#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "core/encoding/cp932.h"

namespace velmora::testing {

// The CP932 bytes of a test's text, as the program's files hold it. Text that CP932 cannot
// hold is the test's own mistake, so it fails the test.
inline std::string Cp932(std::u16string_view text) {
  std::optional<std::string> bytes = EncodeCp932(text);
  EXPECT_TRUE(bytes) << "not CP932 text";
  return bytes.value_or("");
}

}  // namespace velmora::testing
