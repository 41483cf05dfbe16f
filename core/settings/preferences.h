#pragma once

#include "core/folder/month_period.h"

namespace velmora {

// The user's preferences: the program's state holds them, the settings dialog changes them in
// memory, and the settings file carries them from one run to the next. Each default here is
// the value a missing key reads as.
struct Preferences {
  bool checkSave = true;              // ask about unsaved entries on exit
  bool autoOpen = false;              // load the last ledger at start-up
  bool nonMsg = false;                // show no input error messages
  bool saveWindowSize = false;        // restore the window's placement at start-up
  bool backup = true;                 // keep the previous version of a ledger when it is saved over
  int closingDay = kClosingMonthEnd;  // 締め日: the day each month closes, 1 to 28, or 末日
};

}  // namespace velmora
