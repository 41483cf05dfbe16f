#include <gtest/gtest.h>

#include <QDialog>
#include <QTimer>

#include "support/wait_until.h"
#include "ui/toolkit/modal_window.h"

namespace velmora::testing {
namespace {

// The dialog closes itself from a timer: by its own hand once the check is done, or at the
// latest after ten seconds, so the modal run never waits for a user.
TEST(ModalWindowTest, AMinimisedModalWindowComesBack) {
  QDialog dialog;
  bool cameBack = false;
  QTimer::singleShot(0, &dialog, [&] {
    dialog.showMinimized();
    cameBack = WaitUntil([&] { return dialog.isVisible() && !dialog.isMinimized(); });
    dialog.accept();
  });
  QTimer::singleShot(10000, &dialog, &QDialog::reject);
  EXPECT_EQ(ExecModal(dialog), QDialog::Accepted);
  EXPECT_TRUE(cameBack);
}

TEST(ModalWindowTest, GivesTheDialogsResult) {
  QDialog dialog;
  QTimer::singleShot(0, &dialog, &QDialog::reject);
  EXPECT_EQ(ExecModal(dialog), QDialog::Rejected);
}

}  // namespace
}  // namespace velmora::testing
