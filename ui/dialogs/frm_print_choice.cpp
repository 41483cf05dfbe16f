/*
 * Lets the user pick one kind of printout from a list. The list is filled from kPrintKinds in
 * order, so after the dialog closes Chosen can turn the current row straight back into a kind.
 */
#include "ui/dialogs/frm_print_choice.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/toolkit/add_button.h"
#include "ui/toolkit/add_control.h"
#include "ui/toolkit/dialog_window.h"
#include "ui/toolkit/qt_text.h"

namespace velmora {

frmPrintChoice::frmPrintChoice(const QString& caption, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmPrintChoice"));
  setWindowTitle(caption);
  setWindowFlags(FixedDialogFlags(DialogBorder::FixedSingle));

  auto* label = NamedControl<QLabel>("lblKind", QStringLiteral("印刷するもの(&K):"));
  lstKind = NamedControl<QListWidget>("lstKind");
  for (const PrintKind kind : kPrintKinds) lstKind->addItem(ToQString(PrintKindName(kind)));
  // A row is current from the start, so OK gives a result even if the user touches nothing.
  lstKind->setCurrentRow(0);
  // Six short names without a scroll bar.
  lstKind->setFixedHeight(lstKind->sizeHintForRow(0) * lstKind->count() +
                          2 * lstKind->frameWidth() + 4);
  label->setBuddy(lstKind);

  QPushButton* cmdOK = NamedButton("cmdOK", QStringLiteral("OK(&O)"));
  QPushButton* cmdCancel = NamedButton("cmdCancel", QStringLiteral("キャンセル(&C)"));
  cmdOK->setDefault(true);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(cmdOK);
  buttons->addWidget(cmdCancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label);
  layout->addWidget(lstKind);
  layout->addLayout(buttons);
  // Ties the window to the size its layout asks for, so the user cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  // A double click does the same as selecting a row and pressing OK.
  connect(lstKind, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
}

std::optional<PrintKind> frmPrintChoice::Chosen() const {
  const int row = lstKind->currentRow();
  // The list keeps its current row after a cancel, so the row alone does not tell whether the user
  // agreed to it.
  if (result() != QDialog::Accepted || row < 0) return std::nullopt;
  return kPrintKinds[static_cast<size_t>(row)];
}

}  // namespace velmora
