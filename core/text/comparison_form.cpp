#include "core/text/comparison_form.h"

#include <unicode/uchar.h>
#include <unicode/unorm2.h>
#include <unicode/ustring.h>

#include <stdexcept>

namespace velmora {

namespace {

// Runs an ICU step that writes into a buffer, growing the buffer once when ICU reports the
// length it needs.
template <typename Step>
std::u16string WithIcuBuffer(std::u16string_view text, Step step) {
  std::u16string out(text.size() + text.size() / 2 + 8, u'\0');
  UErrorCode status = U_ZERO_ERROR;
  int32_t length = step(text, out.data(), static_cast<int32_t>(out.size()), &status);
  if (status == U_BUFFER_OVERFLOW_ERROR) {
    out.resize(static_cast<size_t>(length));
    status = U_ZERO_ERROR;
    length = step(text, out.data(), static_cast<int32_t>(out.size()), &status);
  }
  // ICU fails here only when it cannot load its own data or memory runs out.
  if (U_FAILURE(status)) throw std::runtime_error(u_errorName(status));
  out.resize(static_cast<size_t>(length));
  return out;
}

}  // namespace

std::u16string ComparisonForm(std::u16string_view text) {
  UErrorCode status = U_ZERO_ERROR;
  const UNormalizer2* nfkc = unorm2_getNFKCInstance(&status);
  if (U_FAILURE(status)) throw std::runtime_error(u_errorName(status));
  const std::u16string composed =
      WithIcuBuffer(text, [nfkc](std::u16string_view in, UChar* out, int32_t room, UErrorCode* s) {
        return unorm2_normalize(nfkc, in.data(), static_cast<int32_t>(in.size()), out, room, s);
      });
  return WithIcuBuffer(composed,
                       [](std::u16string_view in, UChar* out, int32_t room, UErrorCode* s) {
                         return u_strFoldCase(out, room, in.data(), static_cast<int32_t>(in.size()),
                                              U_FOLD_CASE_DEFAULT, s);
                       });
}

}  // namespace velmora
