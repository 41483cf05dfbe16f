// Any bytes as a ledger file: reading gives entries whose lines hold no break and whose names
// come from the table, and writing them reads back to the same lines. A file already in the
// form the writer produces (CR LF after every line, no empty line, every character in the
// form Windows writes) is written back byte for byte.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/categories/category_table.h"
#include "core/encoding/cp932.h"
#include "core/ledger/ledger_file.h"

namespace {

const velmora::CategoryTable& Table() {
  static const velmora::CategoryTable table = [] {
    velmora::CategoryTable built;
    built.categories = {{u"001", u"給料"},
                        {u"101", u"食費"},
                        {u"102", u"交通費"},
                        {u"1\xDC81 ", u"印"},
                        {u"101", u"重複"}};
    return built;
  }();
  return table;
}

bool IsInWriterForm(std::string_view bytes) {
  if (!bytes.empty() && !bytes.ends_with("\r\n")) return false;
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n')) return false;
    if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r')) return false;
  }
  if (bytes.starts_with("\r\n") || bytes.find("\r\n\r\n") != std::string_view::npos) return false;
  return velmora::EncodeCp932(velmora::DecodeCp932(bytes)) == bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::vector<velmora::Entry> entries = velmora::ParseLedger(bytes, Table());
  for (const velmora::Entry& entry : entries) {
    if (entry.line().empty()) std::abort();
    if (entry.line().find_first_of(u"\r\n") != std::u16string::npos) std::abort();
    const std::optional<size_t> category = Table().Find(entry.code());
    if (entry.name() != (category ? Table().categories[*category].name : u"")) std::abort();
  }
  const std::optional<std::string> written = velmora::FormatLedger(entries);
  if (!written) std::abort();
  const std::vector<velmora::Entry> again = velmora::ParseLedger(*written, Table());
  if (again.size() != entries.size()) std::abort();
  for (size_t i = 0; i < entries.size(); ++i) {
    if (again[i].line() != entries[i].line()) std::abort();
  }
  if (IsInWriterForm(bytes) && *written != bytes) std::abort();
  return 0;
}
