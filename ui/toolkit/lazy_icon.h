#pragma once

#include <QIcon>
#include <functional>

namespace velmora {

// An icon whose pictures are made only when something first asks for a size or a picture, so
// that it can be handed to a window long before it is drawn without costing the decoding then.
// `make` must give an icon that is not null; it runs at most once for the icon and its copies.
QIcon MakeLazyIcon(std::function<QIcon()> make);

}  // namespace velmora
