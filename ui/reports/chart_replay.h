#pragma once

#include <QColor>

#include "core/reports/chart_ops.h"

namespace velmora {

class DrawingSurface;

// A chart's colour as Qt's.
QColor ToQColor(const ChartColour& colour);

// Clears the surface and draws the chart's operations on it in order.
void ReplayChart(const ChartOps& ops, DrawingSurface& surface);

// Gives the surface the chart's user coordinates.
void SetChartCorners(DrawingSurface& surface, const ChartCorners& scale);

}  // namespace velmora
