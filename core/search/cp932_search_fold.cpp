#include "core/search/cp932_search_fold.h"

#include <unicode/uchar.h>

#include <array>
#include <memory>
#include <mutex>

#include "core/encoding/cp932.h"
#include "core/text/comparison_form.h"
#include "core/text/search_form.h"

namespace velmora {

namespace {

constexpr char16_t kVoicedMark = 0x3099;
constexpr char16_t kSemiVoicedMark = 0x309A;

bool IsSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDFFF; }

// The comparison form of every character CP932 decodes to, by its UTF-16 unit.
class FoldTable {
 public:
  FoldTable() : forms_(std::make_unique<std::array<std::u16string, 0x10000>>()) {
    std::u16string decoded;
    const auto learn = [&](std::string_view bytes) {
      decoded.clear();
      DecodeCp932Into(bytes, decoded);
      if (decoded.size() != 1 || IsSurrogate(decoded[0])) return;
      (*forms_)[decoded[0]] = ComparisonForm(decoded);
      known_[decoded[0]] = true;
    };
    for (int first = 0; first < 0x100; ++first) {
      const char one[1] = {static_cast<char>(first)};
      learn({one, 1});
      for (int second = 0x40; second < 0x100; ++second) {
        const char two[2] = {static_cast<char>(first), static_cast<char>(second)};
        learn({two, 2});
      }
    }
  }

  void Append(char16_t c, std::u16string& out) const {
    if (known_[c]) {
      out += (*forms_)[c];
    } else if (IsSurrogate(c)) {
      out += c;
    } else {
      out += ComparisonForm(std::u16string_view(&c, 1));
    }
  }

 private:
  std::unique_ptr<std::array<std::u16string, 0x10000>> forms_;
  std::array<bool, 0x10000> known_{};
};

const FoldTable& Table() {
  static const FoldTable table;
  return table;
}

// A sound mark is the one form that begins with a combining mark. NFKC joins it to the kana
// before it ("カ" and U+3099 are "ガ", "ワ" and U+3099 "ヷ") and puts it before a combining mark
// of a higher class ("´" is a space and U+0301, and "´ﾞ" a space, U+3099, U+0301): the form
// of the text from the last starter on, the mark last, gives both. Nothing before `start`,
// where this text began, takes part.
void NormalizeAroundSoundMark(std::u16string& out, size_t start) {
  size_t starter = out.size() - 1;
  while (starter > start && u_getCombiningClass(out[starter]) != 0) --starter;
  if (starter == out.size() - 1) return;
  const std::u16string normalized = ComparisonForm(std::u16string_view(out).substr(starter));
  out.resize(starter);
  out += normalized;
}

}  // namespace

void AppendCp932SearchForm(std::string_view cp932Bytes, std::u16string& out) {
  thread_local std::u16string decoded;
  decoded.clear();
  DecodeCp932Into(cp932Bytes, decoded);
  const FoldTable& table = Table();
  const size_t start = out.size();
  for (const char16_t c : decoded) {
    const size_t at = out.size();
    table.Append(c, out);
    if (out.size() == at + 1 && (out[at] == kVoicedMark || out[at] == kSemiVoicedMark)) {
      NormalizeAroundSoundMark(out, start);
    }
  }
  // Made hiragana only once the marks are joined: "ヷ" has no hiragana and stays.
  FoldKatakanaToHiragana(out, start);
}

}  // namespace velmora
