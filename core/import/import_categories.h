#pragma once

#include <string>
#include <vector>

#include "core/import/category_history.h"
#include "core/import/import_row.h"
#include "core/import/import_rules.h"

namespace velmora {

// The categories the window's user chose for rows that neither a rule nor the history sorts.
struct DefaultCodes {
  std::u16string out;
  std::u16string in;
};

// Gives each row that has no category from its statement one: the first rule whose pattern
// occurs in its text (a rule's description replaces the text; the code kExcludedCode leaves
// the row out), else the code its description had most often in the history, else the default
// of its direction.
void AssignCategories(std::vector<ImportRow>& rows, const std::vector<ImportRule>& rules,
                      const CategoryHistory& history, const DefaultCodes& defaults);

}  // namespace velmora
