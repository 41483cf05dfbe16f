#pragma once

#include <QIcon>

namespace velmora {

// The program's icon, an open cash book with a yen sign, in the sizes rendered at build time
// from desktop/velmora.svg; they are decoded when something first asks for one.
QIcon MakeAppIcon();

}  // namespace velmora
