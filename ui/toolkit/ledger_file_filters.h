#pragma once

#include <QString>

namespace velmora {

// The file dialog filters for choosing a ledger. Both windows offer the same two choices, but
// their last description has always been worded differently, and people know each dialog by
// its list as it reads; so each window keeps its own wording.

// The main window's Open and Save As dialogs.
inline const QString kMainLedgerFilter =
    QStringLiteral("Velmoraファイル(*.vlm)|*.vlm|すべてのファイル|*.*");

// The "データの選択" button of every report window.
inline const QString kReportLedgerFilter =
    QStringLiteral("Velmoraファイル(*.vlm)|*.vlm|すべてのファイル(*.*)|*.*");

}  // namespace velmora
