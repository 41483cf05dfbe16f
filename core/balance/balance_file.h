#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/files/small_file.h"
#include "core/folder/month_period.h"

namespace velmora {

// What the household counts as its money at one point. Without a date it is the 基本残高, the
// money on hand at the start of the month; with one it is a correction, the difference the
// user found between the money held that day and the balance the ledgers give, added from that
// day on, so that no invented income or expenditure enters a ledger.
struct BalanceCheckpoint {
  LedgerMonth month;
  int64_t amount = 0;
  std::optional<CalendarDay> correctedOn;

  friend bool operator==(const BalanceCheckpoint&, const BalanceCheckpoint&) = default;
};

// The balance file vlmbalance.ini as read: CP932 lines "yyyymm,amount[,yyyy/mm/dd]" ended by
// CR LF, the amount plain digits with an optional minus sign. A line that does not read (no
// month of six digits, an amount that is no such number, a date that is no calendar day) is
// kept as it stands and ignored; empty lines too.
struct BalanceFile {
  std::vector<std::string> lines;              // every line's bytes, in file order
  std::vector<BalanceCheckpoint> checkpoints;  // the lines that read, in file order
  std::vector<int> unreadLines;                // 1-based numbers of nonempty lines not read
};

BalanceFile ParseBalanceFile(std::string_view bytes);

// A missing file is a file without checkpoints; nothing when it exists but cannot be read or
// is too large to be one (as the small-file reader decides), so that it is never written over;
// `state` then tells which.
std::optional<BalanceFile> ReadBalanceFile(const std::filesystem::path& file,
                                           SmallFileState* state = nullptr);

// The file's bytes with `checkpoint` in it: a 基本残高 takes the place of the month's earlier
// one, where it stood, or is appended; a correction is appended. Every line that does not read
// is kept.
std::string FormatBalanceFile(const BalanceFile& old, const BalanceCheckpoint& checkpoint);

// Writes the file with `checkpoint` in it atomically; false, with the old file whole, when the
// writing fails.
bool WriteBalanceFile(const std::filesystem::path& file, const BalanceFile& old,
                      const BalanceCheckpoint& checkpoint);

}  // namespace velmora
