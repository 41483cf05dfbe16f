#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/categories/category_table.h"
#include "core/import/import_categories.h"

namespace velmora {

// The default categories of the import window are remembered in the layouts file beside the
// layouts, one CP932 line a direction: "既定の支払=101" and "既定の入金=001". No layout line
// starts so (a layout line starts with the name of a role), and a file written before these
// lines existed simply has none.

// The codes the file remembers; an empty code for a direction it remembers none of.
DefaultCodes FindRememberedDefaults(std::string_view fileBytes);

// The file's bytes with each nonempty code remembered on the line of its direction, where that
// stood, else added at the end; the other lines kept. Nothing when a code holds a character
// that CP932 cannot hold.
std::optional<std::string> RememberDefaults(std::string_view fileBytes,
                                            const DefaultCodes& defaults);

// The defaults the window offers first: for each direction the remembered code while the table
// holds a category of that direction with it, else the table's first category of that
// direction, else none.
DefaultCodes OfferedDefaults(const CategoryTable& table, const DefaultCodes& remembered);

}  // namespace velmora
