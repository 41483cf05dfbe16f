#pragma once

#include <QString>
#include <QWidget>
#include <utility>

#include "ui/toolkit/twips.h"

namespace velmora {

// Creates a control of `parent`, constructed from `args` and the parent, gives it its control
// name so that tests and the style can find it, and places it at the given twips.
template <typename Widget, typename... Args>
Widget* AddControl(QWidget* parent, const char* name, int left, int top, int width, int height,
                   Args&&... args) {
  auto* widget = new Widget(std::forward<Args>(args)..., parent);
  widget->setObjectName(QString::fromLatin1(name));
  PlaceInTwips(*widget, left, top, width, height);
  return widget;
}

// A control for a window laid out by layouts rather than twips: constructed from `args` and
// given its control name.
template <typename Widget, typename... Args>
Widget* NamedControl(const char* name, Args&&... args) {
  auto* widget = new Widget(std::forward<Args>(args)...);
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

}  // namespace velmora
