#pragma once

#include <QAction>
#include <QString>
#include <filesystem>

#include "main_window_session.h"

namespace velmora::testing {

inline const QString kRecoverQuestion =
    QStringLiteral("前回、保存されていない変更があります。復元しますか？");

// A user with led.vlm of two entries open, loaded at start, and one entry added to it.
class ChangedLedgerSession : public MainWindowSession {
 protected:
  std::filesystem::path Ledger() const { return folder / "led.vlm"; }
  void Run(const char* item) { Get<QAction>(item).trigger(); }
  void StartChanged() {
    WriteFile(Ledger(), "2002/10/01,101,a,1\r\n2002/10/03,101,c,3\r\n");
    WriteFile(SettingsFile(),
              "[Setting]\r\nAutoOpen=True\r\n[Path]\r\nLastSaveFile=" + Ledger().string() + "\r\n");
    StartWithCategories();
    Add("2002/10/02", 1, "b", "2");
    prompts.messages.clear();
  }
};

}  // namespace velmora::testing
