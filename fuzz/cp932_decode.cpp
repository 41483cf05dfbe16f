// Any bytes decode to text that encodes again, and encoding writes back every byte: an
// invalid byte as itself, a character in the form Windows writes (which has the same length
// as any other form of it).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "core/encoding/cp932.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::u16string text = velmora::DecodeCp932(bytes);
  if (!velmora::IsCp932Encodable(text)) std::abort();
  const std::optional<std::string> written = velmora::EncodeCp932(text);
  if (!written || written->size() != bytes.size()) std::abort();
  if (velmora::DecodeCp932(*written) != text) std::abort();
  if (velmora::EncodeCp932(velmora::DecodeCp932(*written)) != written) std::abort();
  return 0;
}
