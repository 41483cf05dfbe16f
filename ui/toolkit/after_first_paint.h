#pragma once

#include <functional>

class QCoreApplication;

namespace velmora {

// Runs `action` once, as soon as the event loop is free after the first paint of any window of
// `application`: work that no window needs for its first picture, done after it is on the
// screen instead of before.
void RunAfterFirstPaint(QCoreApplication& application, std::function<void()> action);

}  // namespace velmora
