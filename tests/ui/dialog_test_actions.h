#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QRect>
#include <QString>
#include <QWidget>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/twips_pixels.h"

namespace velmora::testing {

// The control named `name` inside `window`; fails the test when there is none.
template <typename Widget>
Widget& Control(QWidget& window, const char* name) {
  Widget* control = window.findChild<Widget*>(QString::fromLatin1(name));
  if (!control) {
    ADD_FAILURE() << "no control " << name;
    std::abort();
  }
  return *control;
}

// A key pressed and released where the user's focus is, delivered as the window system would:
// a key the widget ignores travels on to its parents.
inline void PressKey(QWidget& focus, int key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(&focus, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
  QApplication::sendEvent(&focus, &release);
}

// A control's place in twips, relative to its parent.
struct TwipsPlace {
  const char* name;
  int left, top, width, height;
};

// Every control of `window` stands where its twips put it.
inline void ExpectLayout(QWidget& window, const std::vector<TwipsPlace>& places) {
  for (const TwipsPlace& place : places) {
    EXPECT_EQ(Control<QWidget>(window, place.name).geometry(),
              PixelsOfTwips(place.left, place.top, place.width, place.height))
        << place.name;
  }
}

}  // namespace velmora::testing
