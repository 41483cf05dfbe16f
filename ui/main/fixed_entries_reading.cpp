/*
 * Reads the fixed entries file and turns a failed read into a message to the user, so that a
 * caller only has to stop when nothing comes back.
 */
#include "ui/main/fixed_entries_reading.h"

#include "core/files/small_file.h"
#include "ui/toolkit/too_large_warning.h"

namespace velmora {

std::optional<std::vector<FixedEntryLine>> ReadFixedEntriesOrTell(
    Prompts& prompts, QWidget* parent, const std::filesystem::path& file) {
  SmallFileState state = SmallFileState::Read;
  std::optional<std::vector<FixedEntryLine>> lines = ReadFixedEntriesFile(file, &state);
  // Tests the optional, not the number of lines, so an empty vector counts as read.
  if (lines) return lines;
  if (state == SmallFileState::TooLarge) {
    WarnTooLarge(prompts, parent, file);
  } else {
    prompts.ShowMessage(parent, QStringLiteral("定例項目のファイルを読み込めませんでした。"),
                        QStringLiteral("読み込みエラー"), MessageIcon::Warning, MessageButtons::Ok);
  }
  return std::nullopt;
}

}  // namespace velmora
