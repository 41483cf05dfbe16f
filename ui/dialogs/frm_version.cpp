/*
 * Lays out a small fixed dialog from twip coordinates: the icon, the program's name, a caption and
 * the version beside it, and an OK button. The constructor does all of the work once, and the only
 * value fetched at run time is the version text, which Form_Load takes from the process facts in
 * the context.
 */
#include "ui/dialogs/frm_version.h"

#include <QLabel>
#include <QPushButton>

#include "ui/toolkit/add_button.h"
#include "ui/toolkit/add_control.h"
#include "ui/toolkit/dialog_window.h"
#include "ui/toolkit/twips.h"
#include "ui/toolkit/widen_to_text.h"

namespace velmora {

namespace {
constexpr int kVersionIndentTwips = 120;
}  // namespace

frmVersion::frmVersion(AppContext& context, const QIcon& mainIcon, QWidget* parent)
    : QDialog(parent), context_(context) {
  setObjectName(QStringLiteral("frmVersion"));
  setWindowTitle(QStringLiteral("バージョン情報"));
  SetUpDialogWindow(*this, DialogBorder::FixedTool, 5160, 4320, 4140, 1500);
  KeepOpenOnEscape(*this);

  Image1 = AddControl<QLabel>(this, "Image1", 120, 120, 480, 480);
  // Asks the icon for a pixmap of the label's own size, so the label must have its geometry before
  // this line.
  Image1->setPixmap(mainIcon.pixmap(Image1->size()));
  Label1 = AddControl<QLabel>(this, "Label1", 840, 120, 615, 255, QStringLiteral("Velmora"));
  WidenToText(*Label1);
  Label2 = AddControl<QLabel>(this, "Label2", 840, 360, 855, 255, QStringLiteral("バージョン"));
  // Starts at 1680 twips, while Label2 runs from 840 to 840 + 855 = 1695, so the two overlap by 15
  // twips even before the caption's text is measured.
  lblVersion = AddControl<QLabel>(this, "lblVersion", 1680, 360, 1095, 255);
  // "バージョン" is a little wider than its label and reaches into this one.
  lblVersion->setIndent(TwipsToPixels(kVersionIndentTwips));
  cmdOK = AddButton(this, "cmdOK", QStringLiteral("OK(&O)"), 2760, 960, 1095, 375);
  cmdOK->setDefault(true);

  connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

  // Comes last because it writes into lblVersion, which must exist by then.
  Form_Load();
}

void frmVersion::Form_Load() {
  lblVersion->setText(QString::fromStdString(VersionText(context_.facts.Version())));
}

}  // namespace velmora
