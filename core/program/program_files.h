#pragma once

#include <filesystem>
#include <string>
#include <utility>

namespace velmora {

// The names of the program's own files.
inline constexpr char kCategoryFileName[] = "vlmcode.ini";
inline constexpr char kSettingsFileName[] = "vlm.ini";
inline constexpr char kFixedEntriesFileName[] = "vlmfixed.ini";
inline constexpr char kBudgetFileName[] = "vlmbudget.ini";
inline constexpr char kJournalFileName[] = "vlm.journal";
// Each running copy keeps its own journal, up to this many copies.
inline constexpr int kJournalCopies = 16;
// A journal that holds no whole record is kept aside under its name with this added.
inline constexpr char kDamagedJournalSuffix[] = ".damaged";
inline constexpr char kImportLayoutsFileName[] = "vlmimport.ini";
inline constexpr char kCategoryRulesFileName[] = "vlmrules.ini";
inline constexpr char kBalanceFileName[] = "vlmbalance.ini";

// Where the program's own files stand: all of them in one folder, the files folder (see
// files_folder.h). The ledgers are the user's and stand wherever the user keeps them.
class ProgramFiles {
 public:
  explicit ProgramFiles(std::filesystem::path folder) : folder_(std::move(folder)) {}

  const std::filesystem::path& folder() const { return folder_; }

  // The category codes.
  std::filesystem::path CategoryFile() const { return folder_ / kCategoryFileName; }
  // The settings: options, window placement, the last ledger.
  std::filesystem::path SettingsFile() const { return folder_ / kSettingsFileName; }
  // The fixed monthly entries.
  std::filesystem::path FixedEntriesFile() const { return folder_ / kFixedEntriesFileName; }
  // The monthly budgets.
  std::filesystem::path BudgetFile() const { return folder_ / kBudgetFileName; }
  // The changes not yet saved, kept for a recovery after a crash.
  std::filesystem::path JournalFile() const { return folder_ / kJournalFileName; }
  // The journal of the running copy `copy`, counted from 1: the first keeps vlm.journal, a
  // second one beside it vlm-2.journal, and so on.
  std::filesystem::path JournalFile(int copy) const {
    if (copy == 1) return JournalFile();
    const std::string first = kJournalFileName;
    const size_t dot = first.find('.');
    return folder_ / (first.substr(0, dot) + "-" + std::to_string(copy) + first.substr(dot));
  }
  // The column layouts of imported statements, remembered per header.
  std::filesystem::path ImportLayoutsFile() const { return folder_ / kImportLayoutsFileName; }
  // The rules that give an imported entry its category.
  std::filesystem::path CategoryRulesFile() const { return folder_ / kCategoryRulesFileName; }
  // The balances carried over from month to month.
  std::filesystem::path BalanceFile() const { return folder_ / kBalanceFileName; }

 private:
  std::filesystem::path folder_;
};

}  // namespace velmora
