#pragma once

#include <QProxyStyle>

namespace velmora {

// The style Qt would choose by itself, except that the arrows of a menu bar's or tool bar's
// extension button are read from their files only when they are drawn, which happens only when
// the bar is too narrow for its menus. Qt reads them when the bar is made, and reading the
// first picture of a process makes Qt load every image format plugin: milliseconds before the
// first window, which shows no picture at all.
class LazyExtensionIconsStyle : public QProxyStyle {
 public:
  QIcon standardIcon(StandardPixmap which, const QStyleOption* option = nullptr,
                     const QWidget* widget = nullptr) const override;
};

}  // namespace velmora
