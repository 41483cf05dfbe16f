#include "ui/toolkit/lazy_extension_icons_style.h"

#include <QPointer>
#include <QStyleOption>
#include <optional>

#include "ui/toolkit/lazy_icon.h"

namespace velmora {

QIcon LazyExtensionIconsStyle::standardIcon(StandardPixmap which, const QStyleOption* option,
                                            const QWidget* widget) const {
  if (which != SP_ToolBarHorizontalExtensionButton && which != SP_ToolBarVerticalExtensionButton) {
    return QProxyStyle::standardIcon(which, option, widget);
  }
  // The option and the widget may be gone by the time the arrow is drawn. Of them, the arrow
  // depends only on the option's direction: it points the other way from right to left.
  std::optional<QStyleOption> direction;
  if (option) {
    direction.emplace();
    direction->direction = option->direction;
  }
  QPointer<QStyle> base = baseStyle();
  return MakeLazyIcon([base, which, direction] {
    return base ? base->standardIcon(which, direction ? &*direction : nullptr) : QIcon();
  });
}

}  // namespace velmora
