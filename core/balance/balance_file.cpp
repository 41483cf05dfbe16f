/*
 * Reads and rewrites a text file of balance checkpoints, one per line: month and amount, then a
 * date if the line is a correction. Parsing keeps the raw text of each line beside the checkpoints
 * it yields, and formatting works from that raw text, so blank and unreadable lines survive a
 * rewrite. The field readers return nullopt on malformed text, and one bad field makes the whole
 * line unread.
 */
#include "core/balance/balance_file.h"

#include <algorithm>
#include <cstdio>

#include "core/files/atomic_file.h"
#include "core/files/line_file.h"
#include "core/files/small_file.h"
#include "core/reports/daily_balance.h"

namespace velmora {
namespace {

// Exactly `size` decimal digits.
std::optional<int> Digits(std::string_view text, size_t size) {
  if (text.size() != size) return std::nullopt;
  int value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

// Plain digits, a minus sign before them allowed; at most fifteen, so that the carry-over's sum
// of the amount and of centuries of months' differences stays far within 64 bits.
std::optional<int64_t> PlainSignedAmount(std::string_view text) {
  // A lone "-" is empty once the sign is removed and is refused, as is a leading "+".
  const bool negative = !text.empty() && text.front() == '-';
  if (negative) text.remove_prefix(1);
  if (text.empty() || text.size() > 15) return std::nullopt;
  int64_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return negative ? -value : value;
}

std::optional<LedgerMonth> ReadMonth(std::string_view text) {
  const std::optional<int> year = Digits(text.substr(0, std::min<size_t>(text.size(), 4)), 4);
  // The size test must come before substr(4), which throws on a text shorter than four characters.
  const std::optional<int> month = text.size() == 6 ? Digits(text.substr(4), 2) : std::nullopt;
  if (!year || !month || *month < 1 || *month > kMonthsInYear) return std::nullopt;
  return LedgerMonth{*year, *month};
}

std::optional<CalendarDay> ReadDate(std::string_view text) {
  if (text.size() != 10 || text[4] != '/' || text[7] != '/') return std::nullopt;
  const std::optional<int> year = Digits(text.substr(0, 4), 4);
  const std::optional<int> month = Digits(text.substr(5, 2), 2);
  const std::optional<int> day = Digits(text.substr(8, 2), 2);
  // The month is checked before DaysInMonth is asked about it. "2026/02/30" passes the digit tests
  // and fails here.
  if (!year || !month || !day || *month < 1 || *month > kMonthsInYear || *day < 1 ||
      *day > DaysInMonth(static_cast<int16_t>(*year), static_cast<int16_t>(*month))) {
    return std::nullopt;
  }
  return CalendarDay{*year, *month, *day};
}

// "202612,5000" is a base amount and "202612,5000,2026/12/05" a correction. Everything after the
// second comma must be the date, so a trailing comma or a fourth field makes the line unreadable.
std::optional<BalanceCheckpoint> ReadCheckpoint(std::string_view line) {
  const size_t first = line.find(',');
  if (first == std::string_view::npos) return std::nullopt;
  const size_t second = line.find(',', first + 1);
  const std::optional<LedgerMonth> month = ReadMonth(line.substr(0, first));
  const std::optional<int64_t> amount = PlainSignedAmount(line.substr(
      first + 1, second == std::string_view::npos ? std::string_view::npos : second - first - 1));
  if (!month || !amount) return std::nullopt;
  BalanceCheckpoint checkpoint{*month, *amount, std::nullopt};
  if (second == std::string_view::npos) return checkpoint;
  checkpoint.correctedOn = ReadDate(line.substr(second + 1));
  if (!checkpoint.correctedOn) return std::nullopt;
  return checkpoint;
}

// Zero padding gives the fixed widths that ReadCheckpoint demands. A year beyond four digits or an
// amount beyond fifteen would be written but not read back.
std::string CheckpointLine(const BalanceCheckpoint& checkpoint) {
  char line[64];
  int length = std::snprintf(line, sizeof line, "%04d%02d,%lld", checkpoint.month.year,
                             checkpoint.month.month, static_cast<long long>(checkpoint.amount));
  if (const std::optional<CalendarDay>& day = checkpoint.correctedOn) {
    length += std::snprintf(line + length, sizeof line - static_cast<size_t>(length),
                            ",%04d/%02d/%02d", day->year, day->month, day->day);
  }
  return std::string(line, static_cast<size_t>(length));
}

bool IsBaseOf(const std::optional<BalanceCheckpoint>& read, LedgerMonth month) {
  return read && !read->correctedOn && read->month == month;
}

}  // namespace

BalanceFile ParseBalanceFile(std::string_view bytes) {
  BalanceFile file;
  ForEachLine(bytes, [&](std::string_view line) {
    file.lines.emplace_back(line);
    if (line.empty()) return;
    if (std::optional<BalanceCheckpoint> checkpoint = ReadCheckpoint(line)) {
      file.checkpoints.push_back(*checkpoint);
    } else {
      // The line is already stored, so the size is its number counted from 1, blank lines
      // included.
      file.unreadLines.push_back(static_cast<int>(file.lines.size()));
    }
  });
  return file;
}

std::optional<BalanceFile> ReadBalanceFile(const std::filesystem::path& file,
                                           SmallFileState* state) {
  return ReadParsedSmallFile<BalanceFile>(file, ParseBalanceFile, state);
}

// A correction is appended, even when its month already has one. A base amount replaces its
// month's: lines "202611,100", "202612,5", "202611,7" with a new 202611 amount of 900 become
// "202611,900", "202612,5". Each line written ends in CR LF.
std::string FormatBalanceFile(const BalanceFile& old, const BalanceCheckpoint& checkpoint) {
  std::string bytes;
  bool written = false;
  for (const std::string& line : old.lines) {
    // A month has one 基本残高: the new one stands where the first stood, the rest go.
    const bool replaced =
        !checkpoint.correctedOn && IsBaseOf(ReadCheckpoint(line), checkpoint.month);
    if (replaced && written) continue;
    bytes += replaced ? CheckpointLine(checkpoint) : line;
    bytes += "\r\n";
    written |= replaced;
  }
  if (!written) bytes += CheckpointLine(checkpoint) + "\r\n";
  return bytes;
}

// The file is replaced as a whole, so `old` must hold its current content: lines added since it
// was read would be lost.
bool WriteBalanceFile(const std::filesystem::path& file, const BalanceFile& old,
                      const BalanceCheckpoint& checkpoint) {
  return WriteFileAtomically(file, FormatBalanceFile(old, checkpoint));
}

}  // namespace velmora
