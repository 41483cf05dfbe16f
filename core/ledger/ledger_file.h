#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/categories/category_table.h"
#include "core/files/file_fingerprint.h"
#include "core/files/save_file.h"
#include "core/ledger/ledger.h"

namespace velmora {

// Reads a ledger file by the rules of Ledger::Parse: one entry per non-empty line, a line
// with fewer than three commas kept with its missing fields empty. Nothing when the file
// does not exist or cannot be read. `read`, when given, gets the fingerprint of the file as it
// was read.
std::optional<Ledger> ReadLedgerFile(const std::filesystem::path& file, const CategoryTable& table,
                                     std::optional<FileFingerprint>* read = nullptr);

// Writes one line per entry, in order, each ended by CR LF, as SaveFile does, streaming the
// lines from the ledger's own bytes without a copy of the whole file. An empty ledger gives
// an empty file.
SaveResult WriteLedgerFile(const std::filesystem::path& file, const Ledger& ledger,
                           const SaveFile::Options& options = {},
                           std::optional<FileFingerprint>* written = nullptr);

// The month check of the automatic load: true when the month (characters 6 and 7 of the
// last entry's date, read as a whole number) differs from `currentMonth`. False for an
// empty ledger and when those characters are no number.
bool MonthHasChanged(const Ledger& ledger, int currentMonth);

}  // namespace velmora
