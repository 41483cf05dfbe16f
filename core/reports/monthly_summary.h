#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ledger/ledger_line.h"
#include "core/reports/ledger_span.h"
#include "core/reports/line_refusal.h"

namespace velmora {

struct SummaryRow {
  std::u16string name;
  int32_t sum = 0;
};

// The result of one monthly summary. How far it got decides what the window shows: the lists
// are always cleared first; the rows and the two totals exist from DifferenceFailed on; the
// difference only when Complete. Before that, the boxes keep what they showed.
struct MonthlySummary {
  enum class Stage {
    CodeFileMissing,   // lists empty, boxes kept
    Failed,            // a file unreadable, an amount no number, a sum out of range: as above
    DifferenceFailed,  // rows and totals set, the difference box kept
    Complete,
  };
  Stage stage = Stage::Failed;
  std::vector<SummaryRow> incomeRows;       // categories whose code begins with "0", file order
  std::vector<SummaryRow> expenditureRows;  // categories whose code begins with "1", file order
  int32_t incomeTotal = 0;
  int32_t expenditureTotal = 0;
  int32_t difference = 0;  // income minus expenditure
  // The line that made the summary Failed, when a line did; of a period, never, since its
  // number would count the lines of two files.
  std::optional<LineRefusal> refusal;
};

// Sums the ledger's lines per category of the category code file.
MonthlySummary Summarize(const std::filesystem::path& codeFile, const LedgerSpan& ledger);

// The same on the code file's bytes once read, for the many spans of a year. `watch` sees each
// line the span takes before it is summed, and ends the reading when it returns false.
using LineWatch = std::function<bool(const LedgerLine&)>;
MonthlySummary SummarizeSpan(std::string_view codeFile, const LedgerSpan& ledger,
                             const LineWatch& watch);

// The same on a ledger that `readBlocks` hands to the visitor it is given in blocks of whole
// lines (as LedgerFolder::Read does); `readBlocks` returns false when the ledger could not be
// read whole.
using LedgerBlocks = std::function<bool(const std::function<bool(std::string_view)>&)>;
MonthlySummary SummarizeBlocks(std::string_view codeFile, const LedgerBlocks& readBlocks);

// The same on the files' CP932 bytes, once both have been read (never CodeFileMissing).
MonthlySummary SummarizeBytes(std::string_view codeFile, std::string_view ledger);

}  // namespace velmora
