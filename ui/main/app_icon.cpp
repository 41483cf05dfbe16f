#include "ui/main/app_icon.h"

#include <QDirIterator>
#include <QString>

#include "ui/toolkit/lazy_icon.h"

namespace velmora {

QIcon MakeAppIcon() {
  // Decoding every size costs milliseconds that the start-up does not have to spend: the
  // icon is needed only once a window is drawn.
  return MakeLazyIcon([] {
    QIcon icon;
    // Every size that the build rendered from the icon's picture.
    for (QDirIterator sizes(QStringLiteral(":/icons")); sizes.hasNext();) {
      icon.addFile(sizes.next());
    }
    return icon;
  });
}

}  // namespace velmora
