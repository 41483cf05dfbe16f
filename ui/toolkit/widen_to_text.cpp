#include "ui/toolkit/widen_to_text.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>
#include <cmath>

namespace velmora {
namespace {

// The room a line edit keeps between its frame and its text on either side.
constexpr int kLineEditTextMargin = 2;

void WidenTo(QWidget& control, int width) {
  if (width > control.width()) control.resize(width, control.height());
}

}  // namespace

void WidenToText(QLabel& label) { WidenTo(label, label.sizeHint().width()); }

// The style's own measure of a line edit around a text: the text laid out in the box's font and
// rounded up to whole pixels, the margins beside it, and the frame.
void WidenToPlaceholder(QLineEdit& box, int rightEdge) {
  const QMargins margins = box.textMargins();
  const int text = static_cast<int>(
      std::ceil(QFontMetricsF(box.font()).horizontalAdvance(box.placeholderText())));
  QStyleOptionFrame option;
  option.initFrom(&box);
  option.lineWidth =
      box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &box) : 0;
  option.state |= QStyle::State_Sunken;
  const QSize inner(text + 2 * kLineEditTextMargin + margins.left() + margins.right(),
                    box.height());
  const int needed =
      box.style()->sizeFromContents(QStyle::CT_LineEdit, &option, inner, &box).width();
  WidenTo(box, std::min(needed, rightEdge - box.x()));
}

}  // namespace velmora
