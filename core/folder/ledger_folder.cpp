/*
 * Finds, reads and extends the monthly ledgers of one folder. Read and Add both take their path
 * from FileOf, so a ledger whose extension has capitals is read and saved under the name it has.
 * Read streams the file through one buffer, while Add opens it as a document. Only the folder's
 * path is kept between calls, so each call looks at the directory anew.
 */
#include "core/folder/ledger_folder.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <system_error>

#include "core/files/entry_exists.h"
#include "core/files/line_block_reader.h"

namespace velmora {
std::vector<LedgerMonth> LedgerFolder::Months() const {
  std::vector<LedgerMonth> months;
  std::error_code error;
  for (std::filesystem::directory_iterator it(folder_, error), end; !error && it != end;
       it.increment(error)) {
    std::error_code ignored;
    if (!it->is_regular_file(ignored)) continue;
    if (const std::optional<LedgerMonth> month = LedgerMonth::FromFileName(it->path())) {
      months.push_back(*month);
    }
  }
  std::sort(months.begin(), months.end());
  // On a case-sensitive file system 202612.vlm and 202612.VLM can stand side by side and give the
  // same month. unique drops only neighbours, so the sort must come first.
  months.erase(std::unique(months.begin(), months.end()), months.end());
  return months;
}

std::filesystem::path LedgerFolder::FileOf(LedgerMonth month) const {
  std::filesystem::path file = folder_ / month.FileName();
  if (EntryExists(file)) return file;
  std::error_code error;
  for (std::filesystem::directory_iterator it(folder_, error), end; !error && it != end;
       it.increment(error)) {
    if (LedgerMonth::FromFileName(it->path()) == month) return it->path();
  }
  return file;
}

MonthRead LedgerFolder::Read(LedgerMonth month, const BlockVisit& visit) const {
  const std::filesystem::path file = FileOf(month);
  if (!EntryExists(file)) return MonthRead::NoFile;
  std::optional<LineBlockReader> reader = LineBlockReader::Open(file);
  if (!reader) return MonthRead::Unreadable;
  std::string buffer(kReadBuffer, '\0');
  size_t filled = 0;
  while (const size_t got = reader->ReadInto(buffer.data() + filled, buffer.size() - filled)) {
    filled += got;
    const size_t whole = LineBlockReader::WholeLinesLength(buffer.data(), filled);
    if (whole == 0) {
      // A full buffer without a whole line has no room to complete it; otherwise the next read
      // appends to what is there.
      if (filled == buffer.size()) return MonthRead::Unreadable;
      continue;
    }
    if (!visit({buffer.data(), whole})) return MonthRead::Read;
    // Moves the start of the cut-off line to the front, where the next read continues it: with
    // 65536 bytes filled and 65500 in whole lines, 36 move. The ranges may overlap, hence memmove.
    std::memmove(buffer.data(), buffer.data() + whole, filled - whole);
    filled -= whole;
  }
  // Asked before the rest is handed over, since after a failed read that rest may be half a line.
  if (reader->Failed()) return MonthRead::Unreadable;
  if (filled > 0) visit({buffer.data(), filled});
  return MonthRead::Read;
}

std::optional<DocumentSave> LedgerFolder::Add(LedgerMonth month,
                                              const std::vector<NewEntry>& entries,
                                              const CategoryTable& table,
                                              const SaveChoices& choices) const {
  const std::filesystem::path file = FileOf(month);
  const bool isNew = !EntryExists(file);
  LedgerDocument document;
  if (!isNew && !document.Open(file, table)) return std::nullopt;
  document.AddAll(entries);
  return isNew ? document.SaveAs(file, choices) : document.Save(choices);
}

}  // namespace velmora
