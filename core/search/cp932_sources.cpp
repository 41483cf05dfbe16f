#include "core/search/cp932_sources.h"

#include <algorithm>
#include <array>
#include <memory>

#include "core/encoding/cp932.h"
#include "core/text/search_form.h"

namespace velmora {

namespace {

// The half-width sound marks ﾞ and ﾟ, which join the kana before them.
constexpr char kSoundMarks[] = {'\xDE', '\xDF'};
// A byte that starts no CP932 character decodes to this unit plus the byte.
constexpr char16_t kInvalidByteMark = 0xDC00;

class SourceTable {
 public:
  SourceTable() : sources_(std::make_unique<std::array<std::vector<std::string>, 0x10000>>()) {
    for (int first = 0; first < 0x100; ++first) {
      Learn(std::string(1, static_cast<char>(first)));
      for (int second = 0x40; second < 0x100; ++second) {
        Learn({static_cast<char>(first), static_cast<char>(second)});
      }
      if (first >= 0x80)
        Add(static_cast<char16_t>(kInvalidByteMark + first),
            std::string(1, static_cast<char>(first)));
    }
  }

  const std::vector<std::string>& Of(char16_t unit) const { return (*sources_)[unit]; }

 private:
  // A character's own form, and the form it takes with a sound mark after it, which may join
  // its last unit ("ｶﾞ" is "が", "㌢ﾞ" is "せんぢ").
  void Learn(const std::string& bytes) {
    const std::u16string decoded = DecodeCp932(bytes);
    if (decoded.size() != 1 || (decoded[0] >= 0xD800 && decoded[0] <= 0xDFFF)) return;
    for (const char16_t unit : SearchForm(decoded)) Add(unit, bytes);
    for (const char mark : kSoundMarks) {
      for (const char16_t unit : SearchForm(DecodeCp932(bytes + mark))) Add(unit, bytes);
    }
  }

  void Add(char16_t unit, const std::string& bytes) {
    std::vector<std::string>& sources = (*sources_)[unit];
    if (std::find(sources.begin(), sources.end(), bytes) == sources.end()) sources.push_back(bytes);
  }

  std::unique_ptr<std::array<std::vector<std::string>, 0x10000>> sources_;
};

}  // namespace

const std::vector<std::string>& Cp932SourcesOf(char16_t unit) {
  static const SourceTable table;
  return table.Of(unit);
}

}  // namespace velmora
