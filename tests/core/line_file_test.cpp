/*
 * Checks how bytes are cut into lines, how a whole file is read, and how its lines are decoded to
 * UTF-16. CR, LF and CR LF each count as one break, and a break at the very end adds no empty line
 * after it. Both file readers give nullopt for a missing file, which keeps it apart from an empty
 * one.
 */
#include "core/files/line_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/file_bytes.h"
#include "support/temp_folder.h"
#include "support/text_lines.h"

namespace velmora {
namespace {

using testing::ReadTextLines;

std::vector<std::string> Lines(std::string_view bytes) {
  std::vector<std::string> lines;
  ForEachLine(bytes, [&](std::string_view line) { lines.emplace_back(line); });
  return lines;
}

TEST(ForEachLine, CutsAtEveryKindOfBreakAndKeepsALastLineWithoutOne) {
  using Cut = std::vector<std::string>;
  // CR LF is taken as a pair before a lone CR: "a\r\r\nb" has two breaks and one empty line
  // between them, while "\n\r" is two breaks and so two empty lines. The last case needs its
  // length given, as a NUL is an ordinary byte of a line.
  const struct {
    std::string bytes;
    Cut lines;
  } cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\r\n", {"a"}},
      {"a\r\nb", {"a", "b"}},
      {"a\nb\n", {"a", "b"}},
      {"a\rb\r", {"a", "b"}},
      {"a\r\r\nb", {"a", "", "b"}},
      {"a\n\r\nb", {"a", "", "b"}},
      {"\r\n\r\n", {"", ""}},
      {"\n\r", {"", ""}},
      {std::string("a\0b\r\n", 5), {std::string("a\0b", 3)}},
  };
  for (const auto& c : cases) EXPECT_EQ(Lines(c.bytes), c.lines) << c.bytes;
}

TEST(ReadWholeFile, GivesEveryByteOrNothing) {
  testing::TempFolder folder;
  const std::string bytes("\x82\xA0\0\r\n\xFF", 6);
  testing::WriteBytes(folder / "file", bytes);
  EXPECT_EQ(ReadWholeFile(folder / "file"), bytes);
  testing::WriteBytes(folder / "empty", "");
  EXPECT_EQ(ReadWholeFile(folder / "empty"), "");
  EXPECT_EQ(ReadWholeFile(folder / "missing"), std::nullopt);
  EXPECT_EQ(ReadWholeFile(folder.path()), std::nullopt);
}

TEST(ReadTextLines, DecodesEachLineFromCp932) {
  testing::TempFolder folder;
  testing::WriteBytes(folder / "file", "\x90\x48\x94\xEF,1\r\n\r\nA\x81");
  // The lone lead byte 0x81 has no second byte, so it is kept as the code unit 0xDC00 + 0x81 =
  // 0xDC81 instead of being dropped.
  EXPECT_EQ(ReadTextLines(folder / "file"),
            (std::vector<std::u16string>{u"食費,1", u"", u"A\xDC81"}));
  EXPECT_EQ(ReadTextLines(folder / "missing"), std::nullopt);
}

}  // namespace
}  // namespace velmora
