#pragma once

class QLabel;
class QLineEdit;

namespace velmora {

// A control placed in twips was laid out for one font; in another its text can need more. These
// widen a control to its right, never narrow it, so that its text shows whole in the font it is
// painted with.

// To the label's text, as the label lays it out.
void WidenToText(QLabel& label);

// To the box's placeholder text, but not past `rightEdge`, in its parent's pixels.
void WidenToPlaceholder(QLineEdit& box, int rightEdge);

}  // namespace velmora
