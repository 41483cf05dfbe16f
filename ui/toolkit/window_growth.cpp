/*
 * Moves and stretches a window's controls as it is resized. The constructor records the window's
 * size and each control's geometry as the design, then filters the window's events. Each resize
 * places the controls afresh from that record, so rounding never builds up.
 */
#include "ui/toolkit/window_growth.h"

#include <QEvent>
#include <QWidget>
#include <cmath>

namespace velmora {

WindowGrowth::WindowGrowth(QWidget& window, std::vector<GrowthShare> shares)
    : QObject(&window), window_(window), design_(window.size()) {
  for (const GrowthShare& share : shares) placed_.push_back({share, share.control->geometry()});
  window.setMinimumSize(design_);
  // A window fixed by setFixedSize has its maximum equal to its size, so it could not grow without
  // this.
  window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  window.setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, false);
  window.setWindowFlag(Qt::WindowMaximizeButtonHint);
  window.installEventFilter(this);
}

bool WindowGrowth::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &window_ && event->type() == QEvent::Resize) {
    const double across = window_.width() - design_.width();
    const double down = window_.height() - design_.height();
    const auto part = [](double growth, double share) {
      return static_cast<int>(std::lround(growth * share));
    };
    for (const Placed& placed : placed_) {
      const GrowthShare& share = placed.share;
      // 101 extra pixels across with a right share of 0.5 give lround(50.5), a move of 51.
      placed.share.control->setGeometry(placed.design.x() + part(across, share.right),
                                        placed.design.y() + part(down, share.down),
                                        placed.design.width() + part(across, share.wider),
                                        placed.design.height() + part(down, share.taller));
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace velmora
