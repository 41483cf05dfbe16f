#pragma once

namespace velmora {

// The four preferences the main window holds and the settings dialog changes in memory; they
// reach the settings file only when the main window is asked to close.
struct PreferenceFlags {
  bool flgCheckSave = false;       // ask about unsaved entries when the main window closes
  bool flgAutoOpen = false;        // load the last ledger at start-up
  bool flgNonMsg = false;          // show no input error messages
  bool flgSaveWindowSize = false;  // restore the main window's placement at start-up
};

}  // namespace velmora
