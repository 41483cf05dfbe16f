// ByteWindow marks 64 bytes at once with vector compares; the plain loop below is what each
// mark means, byte by byte.
#include "core/text/byte_window.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <string>

namespace velmora {
namespace {

constexpr std::array<char, 3> kSet = {'\r', '\n', ','};

uint64_t PlainMarks(const char* at, const char* end) {
  uint64_t marks = 0;
  // Stops at the end of the buffer too, so marks past the last byte stay 0.
  for (size_t i = 0; i < ByteWindow::kSize && at + i < end; ++i) {
    for (const char byte : kSet) {
      if (at[i] == byte) marks |= uint64_t{1} << i;
    }
  }
  return marks;
}

TEST(ByteWindowTest, MarksAsAPlainLoopDoesWhereverTheBufferEnds) {
  std::mt19937 random(7);
  constexpr char kBytes[] = {'a', '\r', '\n', ',', '\0', '\x82', '\xFF'};
  for (int round = 0; round < 2000; ++round) {
    // Lengths from 0 to 150 cover an empty buffer, one shorter than a window and one longer than
    // two.
    std::string bytes(std::uniform_int_distribution<size_t>(0, 150)(random), 'a');
    for (char& byte : bytes) byte = kBytes[std::uniform_int_distribution<size_t>(0, 6)(random)];
    const char* const end = bytes.data() + bytes.size();
    // Steps of 17 vary how many bytes are left; when the length is a multiple of 17, the last
    // window starts at the end and must have no marks.
    for (const char* at = bytes.data(); at <= end; at += 17) {
      ASSERT_EQ(ByteWindow(at, end).Marks<kSet>(), PlainMarks(at, end)) << round;
    }
    size_t plainFirst = 0;
    // Bit 0 is the window's first byte, so an odd value means a match right here. Without one the
    // count ends at the size, as FindFirstOf then returns end.
    while (plainFirst < bytes.size() && PlainMarks(bytes.data() + plainFirst, end) % 2 == 0) {
      ++plainFirst;
    }
    ASSERT_EQ(FindFirstOf<kSet>(bytes.data(), end) - bytes.data(),
              static_cast<ptrdiff_t>(plainFirst))
        << round;
  }
}

}  // namespace
}  // namespace velmora
