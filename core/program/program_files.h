#pragma once

namespace velmora {

// The names of the program's own files in its files folder (see files_folder.h).
inline constexpr char kCategoryFileName[] = "vlmcode.ini";
inline constexpr char kSettingsFileName[] = "vlm.ini";
// The fixed monthly entries, beside the settings.
inline constexpr char kFixedEntriesFileName[] = "vlmfixed.ini";
// The monthly budgets, beside the settings.
inline constexpr char kBudgetFileName[] = "vlmbudget.ini";
// The changes not yet saved, kept beside the settings for a recovery after a crash.
inline constexpr char kJournalFileName[] = "vlm.journal";

}  // namespace velmora
