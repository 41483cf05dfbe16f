// Fixed-entry lines from any text: no crash, an entry read comes back the same from its
// written form, and dating it in any month gives a day of that month.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/encoding/cp932.h"
#include "core/files/line_file.h"
#include "core/fixed_entries/fixed_entry.h"
#include "core/fixed_entries/month_of_fixed_entries.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::vector<velmora::FixedEntryLine> lines;
  velmora::ForEachLine(bytes, [&lines](std::string_view line) {
    lines.push_back(velmora::FixedEntryLine::Read(velmora::DecodeCp932(line)));
  });
  for (const velmora::FixedEntryLine& line : lines) {
    if (!line.entry) continue;
    if (velmora::ReadFixedEntry(velmora::FormatFixedEntry(*line.entry)) != line.entry) {
      __builtin_trap();
    }
  }
  const int year = size > 0 ? 1900 + data[0] : 2024;
  for (int month = 1; month <= 12; ++month) {
    const int days = velmora::DaysInMonth({year, month});
    for (const velmora::DatedFixedEntry& entry : velmora::DateFixedEntries(lines, {year, month})) {
      if (entry.date.size() != 10) __builtin_trap();
      const int day = (entry.date[8] - u'0') * 10 + (entry.date[9] - u'0');
      if (day < 1 || day > days) __builtin_trap();
    }
  }
  return 0;
}
