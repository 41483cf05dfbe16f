#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "core/files/line_block_reader.h"
#include "core/ledger/ledger_block_cutter.h"

namespace velmora {

// Calls `visit` with each line of the ledger file, cut, as the file's blocks arrive, until it
// returns false; the file is then read no further. False when the lines visited are not the
// file's: missing, no regular file, a failed read, or shortened while it was read.
template <typename Visit>
bool ForEachLedgerLineOfFile(const std::filesystem::path& file, Visit&& visit) {
  std::optional<LineBlockReader> reader = LineBlockReader::Open(file);
  if (!reader) return false;
  LedgerBlockCutter cutter;
  for (std::string_view block = reader->NextBlock(); !block.empty(); block = reader->NextBlock()) {
    if (!cutter.ForEachLine(block, visit)) break;
  }
  return !reader->Failed();
}

// The same on a ledger's bytes, read whole: true once `visit` has had every line or has
// ended the reading.
template <typename Visit>
bool ForEachLedgerLineOfBytes(std::string_view ledger, Visit&& visit) {
  LedgerBlockCutter().ForEachLine(ledger, visit);
  return true;
}

}  // namespace velmora
