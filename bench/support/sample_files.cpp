/*
 * Builds category code files and ledgers in memory as CP932 bytes and writes them to disk. Both
 * builders take their codes from Code(), so a ledger matches a category file only if both were
 * given the same category count. The ledger's values come from a fixed seed, so equal arguments
 * give equal bytes on each run.
 */
#include "support/sample_files.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "core/encoding/cp932.h"

namespace velmora::bench {
namespace {

constexpr std::array<std::u16string_view, 6> kIncomeNames = {u"給料", u"賞与",     u"副業",
                                                             u"利息", u"臨時収入", u"その他収入"};
constexpr std::array<std::u16string_view, 16> kExpenditureNames = {
    u"食費", u"外食", u"日用品", u"交通費", u"光熱費", u"通信費", u"家賃", u"医療費",
    u"衣服", u"教育", u"娯楽",   u"交際費", u"保険",   u"税金",   u"雑費", u"予備費"};
constexpr std::array<std::u16string_view, 12> kDescriptions = {
    u"スーパー買い物", u"コンビニ弁当", u"電車定期代",     u"電気代１２月分",
    u"携帯電話料金",   u"本屋で参考書", u"喫茶店",         u"薬局で風邪薬",
    u"友人と夕食会",   u"ガソリン代",   u"〜年末セール〜", u"ﾀｸｼｰ代"};

std::string Encode(std::u16string_view text) {
  std::optional<std::string> bytes = EncodeCp932(text);
  if (!bytes) throw std::runtime_error("sample text is not CP932");
  return *bytes;
}

// A quarter of the categories, rounded down but at least one, are income with a leading 0; the
// rest start with 1 and count from one again. Of 20 categories, index 4 gives 005 and index 5
// gives 101.
std::string Code(size_t index, size_t categories) {
  const size_t incomeCount = categories / 4 == 0 ? 1 : categories / 4;
  const bool income = index < incomeCount;
  const size_t number = income ? index + 1 : index - incomeCount + 1;
  std::string code = income ? "0" : "1";
  code += static_cast<char>('0' + number / 10 % 10);
  code += static_cast<char>('0' + number % 10);
  return code;
}

}  // namespace

std::string MakeCategoryFile(size_t count) {
  const size_t incomeCount = count / 4 == 0 ? 1 : count / 4;
  std::string file;
  for (size_t i = 0; i < count; ++i) {
    const std::u16string_view name =
        i < incomeCount ? kIncomeNames[i % kIncomeNames.size()]
                        : kExpenditureNames[(i - incomeCount) % kExpenditureNames.size()];
    file += Code(i, count) + "," + Encode(name) + "\r\n";
  }
  return file;
}

std::string MakeLedgerFile(size_t lines, size_t categories) {
  std::vector<std::string> descriptions;
  for (std::u16string_view description : kDescriptions) descriptions.push_back(Encode(description));
  std::string file;
  file.reserve(lines * 34);
  uint32_t state = 12345;
  for (size_t i = 0; i < lines; ++i) {
    // The generator relies on unsigned arithmetic wrapping at 32 bits.
    state = state * 1103515245u + 12345u;
    // As i stays below lines, days rise from 1 to at most 31: of 100,000 lines, i = 50,000 gives 1
    // + 15 = 16.
    const size_t day = 1 + i * 31 / (lines == 0 ? 1 : lines);
    file += "2026/12/";
    file += static_cast<char>('0' + day / 10);
    file += static_cast<char>('0' + day % 10);
    file += ',';
    // The category count is a divisor here, so it must not be zero.
    file += Code(state % categories, categories);
    file += ',';
    file += descriptions[(state >> 8) % descriptions.size()];
    file += ',';
    // Amounts run from 100 to 9999.
    file += std::to_string(100 + (state >> 12) % 9900);
    file += "\r\n";
  }
  return file;
}

std::string ShuffledLines(const std::string& file) {
  std::vector<std::string_view> lines;
  for (size_t start = 0; start < file.size();) {
    // Each line must end in CR LF, the last one too: the result is used without a check for npos.
    const size_t end = file.find("\r\n", start);
    lines.push_back(std::string_view(file).substr(start, end + 2 - start));
    start = end + 2;
  }
  std::mt19937 random(20261220);
  // Only the views move, not the text they point to in the caller's string.
  std::shuffle(lines.begin(), lines.end(), random);
  std::string shuffled;
  shuffled.reserve(file.size());
  for (std::string_view line : lines) shuffled += line;
  return shuffled;
}

std::filesystem::path WriteSample(const std::filesystem::path& file, const std::string& content) {
  // Binary mode keeps each CR LF as it is on every platform.
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(content.data(), static_cast<std::streamsize>(content.size()));
  if (!out) throw std::runtime_error("cannot write " + file.string());
  return file;
}

}  // namespace velmora::bench
