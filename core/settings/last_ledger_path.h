#pragma once

#include <string>
#include <string_view>

#include "core/settings/profile_file.h"

namespace velmora {

// The last ledger's path in section "Path" of the settings. "LastSaveFile" holds it as CP932
// text, which cannot hold every path (a character CP932 has not, a line break), so
// "LastSaveFileUtf8" holds it too, in the escaped UTF-8 form of EscapeAsUtf8, which can.

// The path the keys hold. "LastSaveFileUtf8" counts first, as long as "LastSaveFile" still
// holds what StoreLastLedgerPath wrote there for that path: a program that knows only
// "LastSaveFile" may have changed it since, and then it counts. Empty when neither key is set.
std::u16string ReadLastLedgerPath(const ProfileFile& profile);

// Stores `path` in "LastSaveFile" when CP932 can hold it, and an empty path there when it
// cannot, so that no program that reads only that key opens another ledger; and in
// "LastSaveFileUtf8" always.
void StoreLastLedgerPath(ProfileFile& profile, std::u16string_view path);

}  // namespace velmora
