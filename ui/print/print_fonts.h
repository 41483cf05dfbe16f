#pragma once

#include <QFont>

#include "core/print/page_ops.h"

namespace velmora {

// The printed pages' font in a style: IPA Gothic, the Japanese font the windows use, which
// the PDF embeds so that it looks the same where the font is not installed.
QFont PrintFont(TextStyle style);

// A chart's labels at `points`.
QFont ChartLabelFont(double points);

}  // namespace velmora
