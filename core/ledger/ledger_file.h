#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/categories/category_table.h"
#include "core/files/save_outcome.h"
#include "core/ledger/entry.h"

namespace velmora {

// Reads a ledger file into entries in the order of its lines, each with its category name
// looked up in `table` (empty when the code is in no category). Empty lines carry no data and
// are skipped; a line with fewer than three commas is kept with its missing fields empty.
// Nothing when the file does not exist or cannot be read.
std::optional<std::vector<Entry>> ReadLedgerFile(const std::filesystem::path& file,
                                                 const CategoryTable& table);

// The entries of a ledger file's CP932 bytes, by the rules of ReadLedgerFile.
std::vector<Entry> ParseLedger(std::string_view cp932Bytes, const CategoryTable& table);

// The bytes WriteLedgerFile writes; nothing when an entry's text cannot be written as CP932.
std::optional<std::string> FormatLedger(const std::vector<Entry>& entries);

// Writes one line per entry, in order, each ended by CR LF, atomically. An empty sequence
// gives an empty file.
SaveOutcome WriteLedgerFile(const std::filesystem::path& file, const std::vector<Entry>& entries);

// The month check of the automatic load: true when the month (characters 6 and 7 of the
// last entry's date, read as a whole number) differs from `currentMonth`. False for an
// empty sequence and when those characters are no number.
bool MonthHasChanged(const std::vector<Entry>& entries, int currentMonth);

}  // namespace velmora
