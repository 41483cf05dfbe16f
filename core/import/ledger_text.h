#pragma once

#include <string>
#include <string_view>

namespace velmora {

// A statement's description made fit for a ledger line.
struct LedgerText {
  std::u16string text;
  // True when a character CP932 lacks was replaced by its CP932 neighbour, which the window
  // marks so that the user sees the change.
  bool replaced = false;
  // False when a character is left that CP932 cannot hold, or a byte the statement's
  // encoding did not read: the row needs an edit before it can be stored.
  bool storable = true;
};

// The description with each character that CP932 lacks but whose neighbour Windows writes in
// its place given that neighbour (〜 → ～, − → －, — → ―, ‖ → ∥, ¢ → ￠, £ → ￡, ¬ → ￢), a
// comma, which would cut the ledger's line, written "，", and a line break a blank.
LedgerText ToLedgerText(std::u16string_view description);

}  // namespace velmora
