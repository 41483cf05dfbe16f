/*
 * Shows the manual from the program's resources in a text browser, with buttons for the contents,
 * going back and closing. The browser keeps the history itself, and the back button only follows
 * its signals.
 */
#include "ui/dialogs/frm_help.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace velmora {

namespace {

// The manual's table of contents heads its page; the program's build puts the page and the
// pictures of the windows into the resources under this address.
const QUrl kManualPage(QStringLiteral("qrc:/manual/index.html"));
const QUrl kContents(QStringLiteral("qrc:/manual/index.html#contents"));

}  // namespace

// Qt::Window makes this a window of its own even when it has a parent; without the flag it would
// be drawn inside the parent.
frmHelp::frmHelp(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("frmHelp"));
  setWindowTitle(QStringLiteral("ヘルプ"));
  resize(720, 640);

  txtManual = new QTextBrowser(this);
  txtManual->setObjectName(QStringLiteral("txtManual"));
  txtManual->setOpenExternalLinks(true);
  txtManual->setSource(kManualPage);

  cmdContents = new QPushButton(QStringLiteral("目次(&T)"), this);
  cmdContents->setObjectName(QStringLiteral("cmdContents"));
  cmdBack = new QPushButton(QStringLiteral("戻る(&B)"), this);
  cmdBack->setObjectName(QStringLiteral("cmdBack"));
  // The first page has nothing before it. From then on backwardAvailable switches the button on
  // and off.
  cmdBack->setEnabled(false);
  cmdClose = new QPushButton(QStringLiteral("閉じる(&C)"), this);
  cmdClose->setObjectName(QStringLiteral("cmdClose"));

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(cmdContents);
  buttons->addWidget(cmdBack);
  buttons->addStretch();
  buttons->addWidget(cmdClose);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(txtManual);
  layout->addLayout(buttons);

  // Going to the contents is an ordinary step in the browser's history, so the back button returns
  // to the place the user left.
  connect(cmdContents, &QPushButton::clicked, this, [this] { txtManual->setSource(kContents); });
  connect(cmdBack, &QPushButton::clicked, txtManual, &QTextBrowser::backward);
  connect(txtManual, &QTextBrowser::backwardAvailable, cmdBack, &QPushButton::setEnabled);
  connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
}

}  // namespace velmora
