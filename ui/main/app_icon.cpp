#include "ui/main/app_icon.h"

#include <QDirIterator>
#include <QString>

namespace velmora {

QIcon MakeAppIcon() {
  QIcon icon;
  // Every size that the build rendered from the icon's picture.
  for (QDirIterator sizes(QStringLiteral(":/icons")); sizes.hasNext();) icon.addFile(sizes.next());
  return icon;
}

}  // namespace velmora
