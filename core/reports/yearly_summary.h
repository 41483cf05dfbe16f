#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "core/balance/carry_over.h"
#include "core/folder/ledger_month.h"
#include "core/folder/month_period.h"
#include "core/reports/monthly_summary.h"

namespace velmora {

// How one month of the year was found.
enum class MonthStatus {
  NoFile,      // no yyyymm.vlm in the folder, nor, with a closing day, the month before's
  Read,        // summarised as the monthly summary shows it
  Unreadable,  // the file is there but the monthly summary of it fails
};

// One month's column: exactly the figures of the monthly summary of its file, or with a closing
// day of its period, read from the two files it spans.
struct YearlyMonth {
  MonthStatus status = MonthStatus::NoFile;
  std::filesystem::path file;
  std::vector<int32_t> incomeSums;       // one per income row, in row order
  std::vector<int32_t> expenditureSums;  // one per expenditure row
  int32_t incomeTotal = 0;
  int32_t expenditureTotal = 0;
  // Nothing when the monthly summary leaves its difference box unset (the difference out of
  // the 32-bit range).
  std::optional<int32_t> difference;
  // Lines not of the form the program writes, which the summary reads by its own rules all
  // the same: a file in another encoding has nothing else.
  int malformedLines = 0;
};

// The year: rows of the category code file as the monthly summary lists them, twelve month
// columns and the year's figures. The year's sums are 64-bit, so they never fail for size.
struct YearlySummary {
  int year = 0;
  int closingDay = kClosingMonthEnd;  // the day each month closes on, as read
  bool codeFileMissing = false;
  std::vector<std::u16string> incomeNames;
  std::vector<std::u16string> expenditureNames;
  std::array<YearlyMonth, kMonthsInYear> months;

  std::vector<int64_t> incomeYear;
  std::vector<int64_t> expenditureYear;
  int64_t incomeTotal = 0;
  int64_t expenditureTotal = 0;
  int64_t difference = 0;  // income minus expenditure over the months read
  int monthsRead = 0;
  // What each month takes over and hands on, when the year is shown with them.
  std::optional<std::array<MonthCarryOver, kMonthsInYear>> carryOvers;

  std::vector<std::filesystem::path> UnreadableFiles() const;
  // The months read that hold lines not of the ledger form.
  std::vector<const YearlyMonth*> MonthsWithMalformedLines() const;
};

// The year's average of a year figure over the months read, rounded to the nearest whole
// number (halves away from zero); 0 when no month was read.
int64_t MonthlyAverage(int64_t yearFigure, int monthsRead);

// Called after each month, in month order, with the number of months done (1 to 12), on the
// thread that runs SummarizeYear.
using YearProgress = std::function<void(int monthsDone)>;

// Summarises yyyy01.vlm to yyyy12.vlm of the folder with the category code file, each month
// read as the monthly summary reads it, through the folder's reading in bounded memory. With a
// closing day each month is its period, read from the two files it spans as the monthly
// reports read it, so that every line of the folder counts in one month; the month before's
// days may stand in a file of the year before. Once `stop` is requested the reading ends
// within a block of the file, and the summary is then incomplete.
YearlySummary SummarizeYear(const std::filesystem::path& codeFile,
                            const std::filesystem::path& folder, int year,
                            const YearProgress& progress = {}, std::stop_token stop = {},
                            int closingDay = kClosingMonthEnd);

// The year from the bytes of the code file and of the twelve months (nothing for a month
// without a file), as the file reader would summarise them.
YearlySummary SummarizeYearBytes(std::string_view codeFile,
                                 const std::array<std::optional<std::string_view>, 12>& months,
                                 int year);

}  // namespace velmora
