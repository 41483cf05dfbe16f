#pragma once

class QAbstractItemView;

namespace velmora {

// Enter on the open pop-up list (a drop-down's list, a completer's suggestions) only picks
// the item. Without this a window's Enter shortcut, such as a default button, takes the key
// first: Qt counts a pop-up as part of its window when it matches shortcuts, and a drop-down
// even closes its list before the match. Install it after the list's owner has made the list,
// so that its filter runs before the owner's.
void LetEnterOnlyPick(QAbstractItemView& popupList);

}  // namespace velmora
