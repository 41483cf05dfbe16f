#pragma once

#include <QWidget>
#include <filesystem>

#include "ui/toolkit/prompts.h"

namespace velmora {

// Tells the user that one of the program's small files was not read for its size (TooLargeText),
// in a warning with an OK button.
void WarnTooLarge(Prompts& prompts, QWidget* parent, const std::filesystem::path& file);

}  // namespace velmora
