#pragma once

#include <QIcon>

namespace velmora {

// The program's icon, an open cash book with a yen sign, in the sizes rendered at build time
// from desktop/velmora.svg.
QIcon MakeAppIcon();

}  // namespace velmora
