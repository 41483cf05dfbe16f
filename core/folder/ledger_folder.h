#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "core/categories/category_table.h"
#include "core/document/ledger_document.h"
#include "core/folder/ledger_month.h"

namespace velmora {

// How the reading of a month's ledger ended.
enum class MonthRead {
  NoFile,      // the folder holds no ledger of the month
  Read,        // every line was handed over, or the visitor stopped the reading
  Unreadable,  // no regular file, a failed read, shortened while read, or a line longer than
               // the buffer (no entry is that long)
};

// A household's ledgers: the yyyymm.vlm files of one folder, one a month. Everything that
// looks across months (the yearly summary, the previous month of the completion, an import
// into several months, a search, the balance carried over) reads and writes the months here.
// A month that is open in the main window is changed only through its document, never here.
class LedgerFolder {
 public:
  // The bytes a read holds at once, whatever the file's size, so that a year of large months
  // or a search over many takes the same memory as one small month.
  static constexpr size_t kReadBuffer = 64 * 1024;

  explicit LedgerFolder(std::filesystem::path folder) : folder_(std::move(folder)) {}

  const std::filesystem::path& path() const { return folder_; }

  // The months that have a ledger in the folder, in calendar order, each once; none for a
  // folder that cannot be read.
  std::vector<LedgerMonth> Months() const;

  // The month's ledger: the file of the folder named yyyymm.vlm, else one whose extension has
  // capitals (202612.VLM), else the name a new one takes, yyyymm.vlm.
  std::filesystem::path FileOf(LedgerMonth month) const;

  // Hands `visit` the month's ledger in blocks of whole lines, breaks included (the file's
  // last line may have none), until it returns false. The blocks share one buffer of
  // kReadBuffer bytes: a block is valid only during its visit.
  using BlockVisit = std::function<bool(std::string_view wholeLines)>;
  MonthRead Read(LedgerMonth month, const BlockVisit& visit) const;

  // Adds the entries to the month's ledger, a new file when the month has none, and saves it
  // as the document saves the open ledger: the entries put in after those of their dates,
  // the previous version kept as the .bak file when `choices` asks for it, the new content
  // written atomically, and nothing written when another program changed the file after it
  // was read (ChangedOnDisk; a second Add reads it again). Nothing when the month's file is
  // there but cannot be read; nothing is written then.
  std::optional<DocumentSave> Add(LedgerMonth month, const std::vector<NewEntry>& entries,
                                  const CategoryTable& table, const SaveChoices& choices) const;

 private:
  std::filesystem::path folder_;
};

}  // namespace velmora
