/*
 * Turns the fixed-entry file's CP932 bytes into lines and back. Reading decodes each line before
 * parsing it, and writing encodes the kept text rather than the parsed entry, so a line that did
 * not parse goes back with its text.
 */
#include "core/fixed_entries/fixed_entries_file.h"

#include <string>

#include "core/encoding/cp932.h"
#include "core/files/atomic_file.h"
#include "core/files/line_file.h"
#include "core/files/small_file.h"

namespace velmora {

std::optional<std::vector<FixedEntryLine>> ReadFixedEntriesFile(const std::filesystem::path& file,
                                                                SmallFileState* state) {
  const auto parse = [](std::string_view bytes) {
    std::vector<FixedEntryLine> lines;
    ForEachLine(bytes, [&lines](std::string_view line) {
      lines.push_back(FixedEntryLine::Read(DecodeCp932(line)));
    });
    return lines;
  };
  return ReadParsedSmallFile<std::vector<FixedEntryLine>>(file, parse, state);
}

SaveOutcome WriteFixedEntriesFile(const std::filesystem::path& file,
                                  const std::vector<FixedEntryLine>& lines) {
  std::string content;
  for (const FixedEntryLine& line : lines) {
    if (!EncodeCp932Into(line.text, content)) return SaveOutcome::Unencodable;
    // The break also follows the last line, and an empty list gives an empty file.
    content += "\r\n";
  }
  return WriteFileAtomically(file, content) ? SaveOutcome::Saved : SaveOutcome::WriteFailed;
}

}  // namespace velmora
