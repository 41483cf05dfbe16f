/*
 * Shows the warning through the caller's Prompts, with the body text that TooLargeText makes from
 * the file's path.
 */
#include "ui/toolkit/too_large_warning.h"

#include "core/files/small_file.h"
#include "ui/toolkit/qt_text.h"

namespace velmora {

void WarnTooLarge(Prompts& prompts, QWidget* parent, const std::filesystem::path& file) {
  prompts.ShowMessage(parent, ToQString(TooLargeText(file)), QStringLiteral("読み込みエラー"),
                      MessageIcon::Warning, MessageButtons::Ok);
}

}  // namespace velmora
