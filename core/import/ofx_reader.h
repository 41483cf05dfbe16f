#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "core/import/named_entries.h"

namespace velmora {

// Tells an OFX file (1.x SGML or 2.x XML) by its header, near its start.
bool LooksLikeOfx(std::string_view bytes);

// The transactions of the bank and card statements of an OFX file, read by libofx, the
// library other cash books read them with: the date posted (in this computer's time zone,
// as the user's bank writes it), the amount (negative money out, rounded to whole yen; on a
// card a credit is a refund of spending), NAME and MEMO joined by a blank as the description.
// A transaction without a date, without an amount in the ledger's range or dated outside the
// years of four digits is counted as unreadable. Nothing when libofx cannot read the file.
std::optional<NamedEntries> ReadOfx(const std::filesystem::path& file);

}  // namespace velmora
