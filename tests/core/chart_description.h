/*
 * Turns chart operations into short text lines, so that a test can compare a whole drawing with a
 * list of strings and a failure shows readable differences. The list form describes the operations
 * one by one and keeps their order.
 */
#pragma once

#include <string>
#include <vector>

#include "core/reports/chart_ops.h"

namespace velmora::testing {

// A chart operation as one readable line: "FilledBox (2,1000)-(4,0) 150,150,150",
// "Text (2,0) ' 1 '".
inline std::string Describe(const ChartOp& op) {
  // std::to_string writes six decimals, so 2.5 arrives as "2.500000" and loses its trailing zeros.
  // 1000 becomes "1000." and then drops the point, which had kept the zeros before it from being
  // erased.
  auto number = [](double value) {
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
  };
  auto point = [&](double x, double y) { return "(" + number(x) + "," + number(y) + ")"; };
  const std::string from = point(op.x1, op.y1);
  const std::string to = point(op.x2, op.y2);
  auto colour = [](ChartColour c) {
    return std::to_string(c.red) + "," + std::to_string(c.green) + "," + std::to_string(c.blue);
  };
  switch (op.kind) {
    case ChartOp::Kind::Line:
      return "Line " + from + "-" + to + " " + colour(op.colour);
    case ChartOp::Kind::Box:
      return "Box " + from + "-" + to;
    case ChartOp::Kind::FilledBox:
      return "FilledBox " + from + "-" + to + " " + colour(op.colour);
    case ChartOp::Kind::Point:
      return "Point " + from + " " + colour(op.colour);
    case ChartOp::Kind::Text: {
      std::string ascii;
      // Each UTF-16 unit outside ASCII becomes one '?', so the length of the text still shows.
      for (char16_t unit : op.text) ascii += unit < 0x80 ? static_cast<char>(unit) : '?';
      return "Text " + from + " '" + ascii + "'";
    }
  }
  return {};
}

inline std::vector<std::string> Describe(const ChartOps& chart) {
  std::vector<std::string> lines;
  for (const ChartOp& op : chart) lines.push_back(Describe(op));
  return lines;
}

}  // namespace velmora::testing
