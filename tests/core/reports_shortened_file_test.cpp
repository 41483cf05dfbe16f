// A report reads the ledger on disk while other programs may change it. Here another thread
// shortens the file as soon as the report's descriptor stands inside it: the report must then
// fail as it does for an unreadable file, or (when its last read was already done) give the
// whole file's result, and never take a signal.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include "core/reports/category_shares.h"
#include "core/reports/daily_balance.h"
#include "core/reports/monthly_summary.h"
#include "support/temp_folder.h"

namespace velmora {
namespace {

constexpr size_t kLines = 600000;
constexpr std::string_view kLine = "2026/12/01,101,a,5\r\n";

// The position of the descriptor this process holds open on `file`; -1 when there is none.
long long OpenPosition(const std::filesystem::path& file) {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
    if (std::filesystem::read_symlink(entry.path(), error) != file) continue;
    std::ifstream info("/proc/self/fdinfo/" + entry.path().filename().string());
    std::string key;
    long long position = -1;
    if (info >> key >> position && key == "pos:") return position;
  }
  return -1;
}

enum class Outcome { Failed, WholeResult, OtherResult };

struct Report {
  const char* name;
  std::function<Outcome(const std::filesystem::path& codes, const std::filesystem::path& ledger)>
      run;
};

const Report kReports[] = {
    {"summary",
     [](const auto& codes, const auto& ledger) {
       const MonthlySummary summary = Summarize(codes, ledger);
       if (summary.stage == MonthlySummary::Stage::Failed) return Outcome::Failed;
       return summary.stage == MonthlySummary::Stage::Complete &&
                      summary.expenditureTotal == 3000000 && summary.difference == -3000000
                  ? Outcome::WholeResult
                  : Outcome::OtherResult;
     }},
    {"daily sums",
     [](const auto&, const auto& ledger) {
       const std::optional<DailySums> sums = ReadDailySums(ledger);
       if (!sums) return Outcome::Failed;
       return sums->byDay[1] == -3000000 ? Outcome::WholeResult : Outcome::OtherResult;
     }},
    {"shares",
     [](const auto& codes, const auto& ledger) {
       const std::optional<std::vector<CategoryShare>> shares = ComputeShares(codes, ledger);
       if (!shares) return Outcome::Failed;
       return shares->size() == 1 && (*shares)[0].percent == 100 ? Outcome::WholeResult
                                                                 : Outcome::OtherResult;
     }},
};

TEST(ReportsOnAShortenedLedger, FailInsteadOfEndingTheProgram) {
  testing::TempFolder folder;
  const std::filesystem::path codes = folder / "vlmcode.ini";
  const std::filesystem::path ledger = folder / "ledger.vlm";
  std::ofstream(codes, std::ios::binary) << "101,a\r\n";
  std::string content;
  for (size_t i = 0; i < kLines; ++i) content += kLine;

  for (const Report& report : kReports) {
    bool failedOnce = false;
    for (int attempt = 0; attempt < 50 && !failedOnce; ++attempt) {
      // Written in place: the report and the shortening must meet on one file.
      std::ofstream(ledger, std::ios::binary | std::ios::trunc) << content;
      std::atomic<bool> reportDone = false;
      std::atomic<bool> shortened = false;
      std::thread shortener([&] {
        while (!reportDone) {
          const long long position = OpenPosition(ledger);
          if (position > 0 && position < static_cast<long long>(content.size())) {
            shortened = ::truncate(ledger.c_str(), 0) == 0;
            return;
          }
        }
      });
      const Outcome outcome = report.run(codes, ledger);
      reportDone = true;
      shortener.join();
      EXPECT_NE(outcome, Outcome::OtherResult) << report.name << ", attempt " << attempt;
      if (!shortened) {
        EXPECT_EQ(outcome, Outcome::WholeResult) << report.name;
      }
      failedOnce = outcome == Outcome::Failed;
    }
    EXPECT_TRUE(failedOnce) << report.name << " was never caught reading";
  }
}

}  // namespace
}  // namespace velmora
