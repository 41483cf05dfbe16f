/*
 * Maps a button set to its default answer: YesNoCancel gives Yes, OkCancel gives Ok.
 */
#include "ui/toolkit/prompts.h"

namespace velmora {

MessageAnswer FirstButton(MessageButtons buttons) {
  const bool startsWithYes =
      buttons == MessageButtons::YesNo || buttons == MessageButtons::YesNoCancel;
  return startsWithYes ? MessageAnswer::Yes : MessageAnswer::Ok;
}

}  // namespace velmora
