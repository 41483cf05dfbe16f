/*
 * Loads a statement file whole into memory, up to a size limit, and gives the message for a
 * failure. The size seen at opening fixes the buffer and the end of the loop, so bytes added to
 * the file later are not read.
 */
#include "core/import/statement_file.h"

#include <unistd.h>

#include <cerrno>
#include <optional>

#include "core/files/regular_file.h"

namespace velmora {

StatementFile ReadStatementFile(const std::filesystem::path& file, const ReadProgress& progress) {
  std::optional<RegularFile> opened = RegularFile::Open(file);
  if (!opened) return {{}, StatementFileProblem::NotReadable};
  const size_t size = opened->size();
  if (size > kLargestStatement) return {{}, StatementFileProblem::TooLarge};
  constexpr size_t kPiece = size_t{1} << 20;
  StatementFile read;
  read.bytes.resize(size);
  size_t done = 0;
  while (done < size) {
    const ssize_t got =
        ::read(opened->descriptor(), read.bytes.data() + done, std::min(kPiece, size - done));
    // A signal interrupted the read before any byte came; done is unchanged, so the same piece is
    // asked for again.
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return {{}, StatementFileProblem::NotReadable};
    // A file shortened while read ends where it ends.
    if (got == 0) break;
    done += static_cast<size_t>(got);
    // Cancelling returns a new result, so the bytes read so far are dropped.
    if (progress && !progress(done, size)) return {{}, StatementFileProblem::Cancelled};
  }
  read.bytes.resize(done);
  return read;
}

std::u16string StatementFileMessage(StatementFileProblem problem) {
  switch (problem) {
    case StatementFileProblem::NotReadable:
      return u"明細のファイルを読めません。";
    case StatementFileProblem::TooLarge:
      return u"明細のファイルが大きすぎます。";
    case StatementFileProblem::None:
    case StatementFileProblem::Cancelled:
      break;
  }
  return {};
}

}  // namespace velmora
