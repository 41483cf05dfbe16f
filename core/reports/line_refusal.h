#pragma once

#include <cstdint>

namespace velmora {

// What in a ledger line a report's computation could not take.
enum class LineProblem {
  Date,           // the year, month or day is no number, or the day lies beyond 31
  Code,           // the kind the code's first character gives is no number
  Amount,         // the amount is no number
  SumOutOfRange,  // with the line's amount, a sum leaves the signed 32-bit range
};

// The line that ended a report's computation, counted from 1 as an editor counts it, and why.
struct LineRefusal {
  int64_t line = 0;
  LineProblem problem = LineProblem::Amount;
  bool operator==(const LineRefusal&) const = default;
};

}  // namespace velmora
