/*
 * Opens the help window through the main window's menu item and checks what it shows, then reads
 * the manual page from the Qt resources and looks up the pictures it names. The window tests share
 * PressF1, which starts the session first; the picture test needs no window at all.
 */
#include <QAction>
#include <QFile>
#include <QPushButton>
#include <QTextBrowser>

#include "main_window_session.h"
#include "ui/dialogs/frm_help.h"

namespace velmora::testing {
namespace {

class HelpWindow : public MainWindowSession {
 protected:
  frmHelp* PressF1() {
    StartWithCategories();
    QAction* help = window->findChild<QAction*>(QStringLiteral("mnuHelp"));
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->shortcut(), QKeySequence(Qt::Key_F1));
    help->trigger();
    QApplication::processEvents();
    return window->findChild<frmHelp*>(QStringLiteral("frmHelp"));
  }
};

TEST_F(HelpWindow, F1OpensTheManualBesideTheMainWindow) {
  frmHelp* help = PressF1();
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(help->isVisible());
  EXPECT_EQ(help->windowTitle(), QStringLiteral("ヘルプ"));
  // Modeless: the main window is not waiting for it.
  EXPECT_TRUE(prompts.modalWindows.empty());
  const auto& manual = Control<QTextBrowser>(*help, "txtManual");
  EXPECT_EQ(manual.documentTitle(), QStringLiteral("Velmora の使い方"));
  EXPECT_TRUE(manual.toPlainText().contains(QStringLiteral("目次")));
}

TEST_F(HelpWindow, AGivenWindowOnceOpenIsBroughtBackNotOpenedTwice) {
  frmHelp* first = PressF1();
  first->close();
  // Pressing through PressF1 again would start the session anew, so the item is triggered
  // directly.
  window->findChild<QAction*>(QStringLiteral("mnuHelp"))->trigger();
  // One child means the closed window was kept and shown again; `first` is still used below.
  EXPECT_EQ(window->findChildren<frmHelp*>().size(), 1);
  EXPECT_TRUE(first->isVisible());
}

// The manual shows each window as the build's own program draws it.
TEST(ManualPictures, EveryPictureThePageShowsIsInTheResources) {
  QFile page(QStringLiteral(":/manual/index.html"));
  ASSERT_TRUE(page.open(QIODevice::ReadOnly));
  const QString html = QString::fromUtf8(page.readAll());
  int pictures = 0;
  for (qsizetype at = html.indexOf(QStringLiteral("src=\"")); at >= 0;
       at = html.indexOf(QStringLiteral("src=\""), at + 1)) {
    // Skips the five characters of src=" so that a match at 10 gives a name starting at 15.
    const qsizetype start = at + 5;
    const QString source = html.mid(start, html.indexOf(QLatin1Char('"'), start) - start);
    EXPECT_TRUE(QFile::exists(QStringLiteral(":/manual/") + source)) << source.toStdString();
    ++pictures;
  }
  // A page without a match would skip the loop and check nothing.
  EXPECT_GT(pictures, 0);
}

}  // namespace
}  // namespace velmora::testing
