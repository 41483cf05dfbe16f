#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>

namespace velmora {

// Why a statement file gave no bytes to read.
enum class StatementFileProblem {
  None,
  NotReadable,  // missing, no regular file (a FIFO, a folder, a device), or a failed read
  TooLarge,
  Cancelled,
};

// The most a statement may hold. A card or bank statement of ten years is a few MB, a cash
// book's QIF of a hundred thousand transactions some tens: anything near a gigabyte is no
// statement, and is refused before a byte of it is read.
inline constexpr size_t kLargestStatement = size_t{256} << 20;

struct StatementFile {
  std::string bytes;
  StatementFileProblem problem = StatementFileProblem::None;
};

// Told how many of the file's bytes are read so far; false cancels the read.
using ReadProgress = std::function<bool(size_t done, size_t total)>;

// The bytes of the statement file, read in pieces so that a large file can be followed and
// cancelled.
StatementFile ReadStatementFile(const std::filesystem::path& file,
                                const ReadProgress& progress = {});

// The message that tells the user why nothing was read; empty for None and Cancelled.
std::u16string StatementFileMessage(StatementFileProblem problem);

// The message for a statement of which no row reads as an entry.
inline constexpr std::u16string_view kNoRowMessage = u"明細として読める行がありません。";

}  // namespace velmora
