#pragma once

#include <vector>

#include "core/categories/category_table.h"
#include "core/categories/report_categories.h"
#include "core/settings/preferences.h"

namespace velmora {

// What several windows of one run read and the main window's start-up fills: the preferences,
// which the settings dialog changes in memory and the budget editor follows, and the category
// table, which the category editor has reloaded when it closes and the search names its
// categories by, with the same file's categories as the reports read them, by which the main
// list's 残高 counts each entry as the monthly summary does. The application owns it for the
// whole run and passes it to the windows; the program's own files are placed by the process
// facts (see program_files.h).
struct ProgramState {
  Preferences preferences;
  CategoryTable categories;
  std::vector<ReportCategory> reportCategories;
};

}  // namespace velmora
