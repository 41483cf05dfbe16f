#pragma once

#include <QDialog>
#include <QString>
#include <optional>

#include "core/print/print_kind.h"

class QListWidget;

namespace velmora {

// The small dialog of the print commands that asks what to print: the ledger, one of the
// month's reports or the year, from a list; OK takes the selected one, and so does a double
// click.
class frmPrintChoice : public QDialog {
 public:
  // `caption` names the command: "印刷", "印刷プレビュー" or "PDFに書き出す".
  explicit frmPrintChoice(const QString& caption, QWidget* parent = nullptr);

  // What was chosen once OK closed the dialog; nothing when it was cancelled.
  std::optional<PrintKind> Chosen() const;

 private:
  QListWidget* lstKind;
};

}  // namespace velmora
