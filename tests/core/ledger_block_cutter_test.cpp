// The ledger's load and the reports cut each block of a ledger file with LedgerBlockCutter,
// which marks a few kilobytes at a time and reads the lines off the marks. Its lines must be
// exactly those of the line rules, and the load's note of a lead byte of another form exactly
// that of LedgerLineCutter, wherever a line, a CR LF, a comma or such a byte falls against the
// 64-byte stretches and the chunks of marks.
#include "core/ledger/ledger_block_cutter.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace velmora {
namespace {

// A line as text: its bytes and its first three commas, "|" standing for one the line lacks,
// and "?" when it may hold another form.
std::string Describe(const LedgerLine& line) {
  const auto comma = [&line](uint32_t at) {
    return at == line.Bytes().size() ? std::string("|") : std::to_string(at);
  };
  const EntryCommas& commas = line.Commas();
  return std::string(line.Bytes()) + " " + comma(commas.first) + " " + comma(commas.second) + " " +
         comma(commas.third) + (line.MayHoldOtherForm() ? " ?" : "");
}

// The lines of a block as the ledger's load has them, other forms looked for.
std::vector<std::string> BlockLines(std::string_view block) {
  LedgerBlockCutter cutter(LedgerLineCutter::OtherForms::Looked);
  std::vector<std::string> lines;
  cutter.ForEachLine(block, [&lines](const LedgerLine& line) {
    lines.push_back(Describe(line));
    return true;
  });
  return lines;
}

struct Case {
  const char* name;
  std::string block;
  std::vector<std::string> lines;
};

std::string Repeated(char byte, size_t count) { return std::string(count, byte); }

TEST(LedgerBlockCutterTest, CutsByTheLineRules) {
  const std::string x63 = Repeated('x', 63);
  const std::string x70 = Repeated('x', 70);
  const std::string x4094 = Repeated('x', 4094);
  const Case cases[] = {
      {"no bytes", "", {}},
      {"a line of the program", "2026/12/01,101,a,5\r\n", {"2026/12/01,101,a,5 10 14 16"}},
      {"fewer commas", "a,b\r\nc\r\n", {"a,b 1 | |", "c | | |"}},
      {"more commas", ",,,,\r\n", {",,,, 0 1 2"}},
      {"no break at the end", "a\r\nb,c", {"a | | |", "b,c 1 | |"}},
      {"lone CR and LF", "a\rb\nc", {"a | | |", "b | | |", "c | | |"}},
      {"empty lines", "\r\r\n\n", {" | | |", " | | |", " | | |"}},
      {"LF then CR", "\n\r", {" | | |", " | | |"}},
      {"CR LF across two stretches", x63 + "\r\n,\r\n", {x63 + " | | |", ", 0 | |"}},
      {"CR at a stretch's end, no LF after it", x63 + "\r,\r\n", {x63 + " | | |", ", 0 | |"}},
      {"a line longer than a stretch", x70 + ",a,b,c\r\n", {x70 + ",a,b,c 70 72 74"}},
      {"commas in the next stretch",
       x63 + "\n" + Repeated('y', 60) + ",z,w\r\n",
       {x63 + " | | |", Repeated('y', 60) + ",z,w 60 62 |"}},
      {"many breaks in one stretch",
       "\n\n\n\n\n\n,\n",
       {" | | |", " | | |", " | | |", " | | |", " | | |", " | | |", ", 0 | |"}},
      {"a line across two chunks of marks",
       x4094 + "\r\n" + "ab,cd\r\n",
       {x4094 + " | | |", "ab,cd 2 | |"}},
  };
  for (const Case& c : cases) EXPECT_EQ(BlockLines(c.block), c.lines) << c.name;
}

TEST(LedgerBlockCutterTest, NotesTheLinesThatMayHoldAnotherForm) {
  const std::string x62 = Repeated('x', 62);
  const std::string x70 = Repeated('x', 70);
  const std::string x4094 = Repeated('x', 4094);
  const Case cases[] = {
      {"none", "a,b\r\n\x82\xA0\r\n", {"a,b 1 | |", "\x82\xA0 | | |"}},
      {"each lead byte",
       "\x87\x40\r\n\xED\x40\r\n\xEE\x40\r\n\xFA\x40\r\n",
       {"\x87\x40 | | | ?", "\xED\x40 | | | ?", "\xEE\x40 | | | ?", "\xFA\x40 | | | ?"}},
      {"the line's own, not the next one's",
       "a\r\n\x87\r\nb",
       {"a | | |", "\x87 | | | ?", "b | | |"}},
      {"in the next stretch",
       x62 + "\r\n" + x70 + "\xFA\r\n",
       {x62 + " | | |", x70 + "\xFA | | | ?"}},
      {"past the first stretch of a long line",
       x70 + "\xED" + x70 + "\r\na",
       {x70 + "\xED" + x70 + " | | | ?", "a | | |"}},
      {"in the chunk before the line's end",
       "\x87" + x4094 + "\r\nb",
       {"\x87" + x4094 + " | | | ?", "b | | |"}},
  };
  for (const Case& c : cases) EXPECT_EQ(BlockLines(c.block), c.lines) << c.name;
}

TEST(LedgerBlockCutterTest, StopsAtTheVisitThatSaysSo) {
  LedgerBlockCutter cutter;
  std::vector<std::string> lines;
  const auto visitUpToB = [&lines](const LedgerLine& line) {
    lines.push_back(std::string(line.Bytes()));
    return line.Bytes() != "b";
  };
  EXPECT_FALSE(cutter.ForEachLine("a\r\nb\r\nc\r\n", visitUpToB));
  EXPECT_EQ(lines, (std::vector<std::string>{"a", "b"}));
  lines.clear();
  // The last line, without a break, too.
  EXPECT_FALSE(cutter.ForEachLine("a\r\nb", visitUpToB));
  EXPECT_EQ(lines, (std::vector<std::string>{"a", "b"}));
  lines.clear();
  EXPECT_TRUE(cutter.ForEachLine("a\r\nc", visitUpToB));
  EXPECT_EQ(lines, (std::vector<std::string>{"a", "c"}));
}

TEST(LedgerBlockCutterTest, AgreesWithTheLineCutterOnAnyBytes) {
  // Breaks, commas, a lead byte and the lead bytes of other forms in every mixture, on blocks
  // of up to three chunks of marks.
  constexpr char kBytes[] = {'a', 'a', 'a', 'a', ',', '\r', '\n', '\x82', '\x87', '\xFA'};
  for (const LedgerLineCutter::OtherForms otherForms :
       {LedgerLineCutter::OtherForms::NotLooked, LedgerLineCutter::OtherForms::Looked}) {
    LedgerBlockCutter cutter(otherForms);  // one cutter for all blocks, as a file's reader keeps it
    for (uint32_t seed = 0; seed < 300; ++seed) {
      std::mt19937 random(seed);
      std::string block(std::uniform_int_distribution<size_t>(0, 12000)(random), 'a');
      const int breakPercent = std::uniform_int_distribution<int>(1, 60)(random);
      // The other forms' leads rarer than the rest, as in a ledger.
      const size_t lastKind = std::uniform_int_distribution<size_t>(0, 3)(random) == 0 ? 9 : 7;
      for (char& byte : block) {
        byte = std::uniform_int_distribution<int>(0, 99)(random) < breakPercent
                   ? kBytes[std::uniform_int_distribution<size_t>(4, lastKind)(random)]
                   : kBytes[std::uniform_int_distribution<size_t>(0, 3)(random)];
      }
      std::vector<std::string> expected;
      ForEachLedgerLine(
          block, [&expected](const LedgerLine& line) { expected.push_back(Describe(line)); },
          otherForms);
      std::vector<std::string> lines;
      cutter.ForEachLine(block, [&lines](const LedgerLine& line) {
        lines.push_back(Describe(line));
        return true;
      });
      ASSERT_EQ(lines, expected) << "seed " << seed;
    }
  }
}

}  // namespace
}  // namespace velmora
