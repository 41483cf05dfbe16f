// A QIF's bytes read into entries: no crash, every entry a day of the calendar with an amount
// of the ledger's range, never the least one, whose opposite does not exist.
#include "core/import/qif_reader.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/import/statement_date.h"
#include "core/import/statement_encoding.h"

using namespace velmora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const NamedEntries reading = ReadQif(DecodeStatement(bytes, StatementEncoding::Automatic).text);
  for (const NamedEntry& qif : reading.entries) {
    if (ReadStatementDate(StoredDate(qif.entry.date)) != qif.entry.date) __builtin_trap();
    if (qif.entry.amount < 0) __builtin_trap();
  }
  return 0;
}
