#pragma once

#include "core/reports/chart_ops.h"

namespace velmora {

class DrawingSurface;

// Clears the surface and draws the chart's operations on it in order.
void ReplayChart(const ChartOps& ops, DrawingSurface& surface);

}  // namespace velmora
