// Any bytes as a ledger file: reading gives entries whose lines hold no break and whose names
// come from the table, and writing them reads back to the same lines. A file already in the
// form the writer produces (CR LF after every line, no empty line) is written back byte for
// byte, whichever code its characters have.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "core/categories/category_table.h"
#include "core/ledger/ledger_file.h"
#include "tests/support/ledger_bytes.h"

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
  // Every line keeps its own bytes, whatever code its characters have.
  return !bytes.starts_with("\r\n") && bytes.find("\r\n\r\n") == std::string_view::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const velmora::Ledger entries = velmora::Ledger::Parse(std::string(bytes), Table());
  for (size_t i = 0; i < entries.size(); ++i) {
    const std::string_view line = entries.LineBytes(i);
    if (line.empty()) std::abort();
    if (line.find_first_of("\r\n") != std::string_view::npos) std::abort();
    if (std::count(line.begin(), line.end(), ',') >= 3 &&
        entries.Line(i) != entries.Date(i) + u"," + entries.Code(i) + u"," +
                               entries.Description(i) + u"," + entries.Amount(i)) {
      std::abort();
    }
    const std::optional<size_t> category = Table().Find(entries.Code(i));
    if (entries.Name(i) != (category ? Table().categories[*category].name : u"")) std::abort();
  }
  const std::string written = velmora::testing::LedgerFileBytes(entries);
  const velmora::Ledger again = velmora::Ledger::Parse(written, Table());
  if (again.size() != entries.size()) std::abort();
  for (size_t i = 0; i < entries.size(); ++i) {
    if (again.LineBytes(i) != entries.LineBytes(i)) std::abort();
  }
  if (IsInWriterForm(bytes) && written != bytes) std::abort();
  return 0;
}
