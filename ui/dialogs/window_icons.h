#pragma once

#include <QIcon>

namespace velmora {

// The category editor's and the settings dialog's own title-bar icons: 32 × 32 pictures in
// colours of the classic 16-colour palette, drawn rather than shipped as files.
QIcon CategoryEditorIcon();
QIcon SettingsIcon();

}  // namespace velmora
