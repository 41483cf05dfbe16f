#pragma once

#include <QIcon>

namespace velmora {

// The program's icon, drawn at start-up: an open cash book with a yen sign.
QIcon MakeAppIcon();

}  // namespace velmora
