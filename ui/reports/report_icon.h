#pragma once

#include <QIcon>

namespace velmora {

enum class ReportKind { Summary, Trend, Shares };

// The 32 x 32 window icon of each report, drawn in a few plain colours: a sheet of totals,
// upright bars about a zero line, or lying bars.
QIcon ReportIcon(ReportKind kind);

}  // namespace velmora
