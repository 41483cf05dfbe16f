// Journal records from any bytes, as a crash or a damaged disk may leave them: no crash, and
// every record read is encoded again to exactly the bytes it was read from.
#include "core/document/journal_record.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  while (std::optional<velmora::DecodedRecord> decoded = velmora::DecodeJournalRecord(bytes)) {
    if (decoded->size == 0 || decoded->size > bytes.size()) __builtin_trap();
    if (velmora::EncodeJournalRecord(decoded->record) != bytes.substr(0, decoded->size)) {
      __builtin_trap();
    }
    bytes.remove_prefix(decoded->size);
  }
  return 0;
}
