// The ledger's load and the reports cut each block of a ledger file with LedgerBlockCutter,
// which marks a few kilobytes at a time and reads the lines off the marks. Its lines must be
// exactly those of the line rules and of LedgerLineCutter, wherever a line, a CR LF or a comma
// falls against the 64-byte stretches and the chunks of marks.
#include "core/ledger/ledger_block_cutter.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace velmora {
namespace {

// A line as text: its bytes and its first three commas, "|" standing for one the line lacks.
std::string Describe(const LedgerLine& line) {
  const auto comma = [&line](uint32_t at) {
    return at == line.Bytes().size() ? std::string("|") : std::to_string(at);
  };
  const EntryCommas& commas = line.Commas();
  return std::string(line.Bytes()) + " " + comma(commas.first) + " " + comma(commas.second) + " " +
         comma(commas.third);
}

// The lines of a block as the ledger's load has them.
std::vector<std::string> BlockLines(std::string_view block) {
  LedgerBlockCutter cutter;
  std::vector<std::string> lines;
  cutter.ForEachLine(block, [&lines](const LedgerLine& line) {
    lines.push_back(Describe(line));
    return true;
  });
  return lines;
}

// The lines of a block cut a byte at a time by LedgerLineCutter, the plain form of the block
// cutter.
std::vector<std::string> PlainLines(std::string_view block) {
  std::vector<std::string> lines;
  LedgerLineCutter cutter(block);
  for (LedgerLine line; cutter.Next(line);) lines.push_back(Describe(line));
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
  // Breaks, commas and lead bytes in every mixture, on blocks of up to three chunks of marks.
  constexpr char kBytes[] = {'a', 'a', 'a', 'a', ',', '\r', '\n', '\x82', '\x87', '\xFA'};
  LedgerBlockCutter cutter;  // one cutter for all blocks, as a file's reader keeps it
  for (uint32_t seed = 0; seed < 300; ++seed) {
    std::mt19937 random(seed);
    std::string block(std::uniform_int_distribution<size_t>(0, 12000)(random), 'a');
    const int breakPercent = std::uniform_int_distribution<int>(1, 60)(random);
    // The last two lead bytes rarer than the rest, as in a ledger.
    const size_t lastKind = std::uniform_int_distribution<size_t>(0, 3)(random) == 0 ? 9 : 7;
    for (char& byte : block) {
      byte = std::uniform_int_distribution<int>(0, 99)(random) < breakPercent
                 ? kBytes[std::uniform_int_distribution<size_t>(4, lastKind)(random)]
                 : kBytes[std::uniform_int_distribution<size_t>(0, 3)(random)];
    }
    std::vector<std::string> lines;
    cutter.ForEachLine(block, [&lines](const LedgerLine& line) {
      lines.push_back(Describe(line));
      return true;
    });
    ASSERT_EQ(lines, PlainLines(block)) << "seed " << seed;
  }
}

}  // namespace
}  // namespace velmora
