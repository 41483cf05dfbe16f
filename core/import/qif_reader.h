#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/import/named_entries.h"

namespace velmora {

// The transactions of the bank, cash and card accounts of a QIF text (!Type:Bank, !Type:Cash,
// !Type:CCard), as other cash books export them: D the date (2026/10/14, 2026-10-14,
// 10/14/2026, 10/14'26, 10/14/26, 14.10.2026), T or U the amount (negative money out), P the
// payee and M the memo (joined by a blank as the description), L the category. A record with
// split lines (S category, E memo, $ amount) gives one entry a split. Records of other types
// (investments, the account list, memorised transactions) are passed over.
NamedEntries ReadQif(std::u16string_view text);

// Tells a QIF text by its first line, a "!" header such as "!Type:Bank" or "!Account".
bool LooksLikeQif(std::u16string_view text);

}  // namespace velmora
