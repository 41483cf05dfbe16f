// LedgerMonth::FromFileName on any name: no crash, and a month read from a name is a month of
// 0000/01 to 9999/12 whose own name is the one read, in small letters.
#include "core/folder/ledger_month.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "core/text/ascii_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string name(reinterpret_cast<const char*>(data), size);
  if (name.find('\0') != std::string::npos) return 0;
  const std::optional<velmora::LedgerMonth> month = velmora::LedgerMonth::FromFileName(name);
  if (!month) return 0;
  if (month->year < 0 || month->year > 9999 || month->month < 1 || month->month > 12) {
    __builtin_trap();
  }
  const std::string read = std::filesystem::path(name).filename().string();
  if (!velmora::EqualsIgnoringAsciiCase(read, month->FileName())) __builtin_trap();
  if (month->Previous() && month->Previous()->Next() != month) __builtin_trap();
  return 0;
}
