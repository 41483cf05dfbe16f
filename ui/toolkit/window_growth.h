#pragma once

#include <QObject>
#include <QRect>
#include <QSize>
#include <vector>

class QWidget;

namespace velmora {

// The share of its window's growth beyond the design size that a control takes: moving right
// and down, growing wider and taller. Two lists side by side take half the width each.
struct GrowthShare {
  QWidget* control;
  double right = 0;
  double down = 0;
  double wider = 0;
  double taller = 0;
};

// Lets a window laid out in twips be enlarged, with a maximise box, but never made smaller than
// its design inner size; at each size its controls stand where their shares put them, so that
// a list or a chart shows more instead of empty space around it.
class WindowGrowth : public QObject {
 public:
  // Call once the controls stand at their design places and the window has its design size.
  WindowGrowth(QWidget& window, std::vector<GrowthShare> shares);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Placed {
    GrowthShare share;
    QRect design;
  };

  QWidget& window_;
  QSize design_;
  std::vector<Placed> placed_;
};

}  // namespace velmora
