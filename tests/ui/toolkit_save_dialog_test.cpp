/*
 * Checks the extension given to a name typed in the save dialog, first through DefaultSuffixOf and
 * then through a real ShowFileDialog run. That call blocks until the dialog closes, so the answer
 * is prepared beforehand: a polling timer fires inside the dialog's own event loop, fills in the
 * fields and accepts.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <optional>

#include "support/temp_folder.h"
#include "ui/toolkit/qt_prompts.h"

namespace velmora {
namespace {

TEST(DefaultSuffixTest, OneExtensionPatternGivesItsSuffix) {
  // Only a filter with a single concrete extension has a suffix; wildcards for every file and
  // lists of patterns leave it empty.
  const struct {
    QString filter;
    QString suffix;
  } cases[] = {
      {"Velmoraファイル(*.vlm) (*.vlm)", "vlm"},
      {"すべてのファイル (*.*)", ""},
      {"Text (*.txt *.ini)", ""},
      {"Any (*)", ""},
      {"No pattern", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(DefaultSuffixOf(c.filter), c.suffix) << c.filter.toStdString();
}

// Types `name` into the save dialog once it is shown, with the filter at `filterIndex`, and
// accepts; a dialog that never shows fails the test instead of blocking it.
void AnswerTheSaveDialog(const QString& name, int filterIndex) {
  auto* poll = new QTimer;
  auto* waited = new QElapsedTimer;
  waited->start();
  QObject::connect(poll, &QTimer::timeout, [poll, waited, name, filterIndex] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog) {
      if (!waited->hasExpired(5000)) return;
      ADD_FAILURE() << "no save dialog";
    } else {
      // These object names belong to Qt's own widget dialog, so the dialog must not be the
      // platform's native one.
      QComboBox* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
      types->setCurrentIndex(filterIndex - 1);
      dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(name);
      // QFileDialog::accept is protected, so it is called by name through the meta-object.
      QMetaObject::invokeMethod(dialog, "accept");
    }
    poll->stop();
    // The timer is still emitting here, so its deletion waits for the event loop.
    poll->deleteLater();
    delete waited;
  });
  poll->start(10);
}

TEST(SaveDialogTest, ANameWithoutExtensionGetsTheChosenFiltersExtension) {
  testing::TempFolder folder;
  const QString path = QString::fromStdString(folder.path().string());
  const struct {
    const char* what;
    QString typed;
    int filterIndex;
    QString chosen;
  } cases[] = {
      {"ledger filter, no extension", "kakeibo", 1, path + "/kakeibo.vlm"},
      {"ledger filter, an extension of its own", "kakeibo.txt", 1, path + "/kakeibo.txt"},
      {"every file, no extension", "kakeibo", 2, path + "/kakeibo"},
  };
  for (const auto& c : cases) {
    FileDialogRequest request;
    request.save = true;
    request.filter = QStringLiteral("Velmoraファイル(*.vlm)|*.vlm|すべてのファイル|*.*");
    request.filterIndex = 1;
    // The bare typed name must land in this folder. The case with filter 2 switches the type after
    // the dialog has opened with filter 1.
    request.fileName = path + "/200210.vlm";
    QtPrompts prompts;
    AnswerTheSaveDialog(c.typed, c.filterIndex);
    EXPECT_EQ(prompts.ShowFileDialog(nullptr, request).value_or("(cancelled)").toStdString(),
              c.chosen.toStdString())
        << c.what;
  }
}

}  // namespace
}  // namespace velmora
