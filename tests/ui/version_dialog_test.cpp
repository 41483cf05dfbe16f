/*
 * Opens the version dialog with prompts and process facts supplied by the test, then checks its
 * layout, texts, icon, keys and fit in each font set. The fixture owns the context and the dialog,
 * and Open builds both afresh from the facts it is given. Positions are written in twips, 15 to a
 * pixel, and compared with the pixels of the real widgets.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <memory>

#include "dialog_test_actions.h"
#include "support/fixed_process_facts.h"
#include "support/program_fonts.h"
#include "support/scripted_prompts.h"
#include "support/shown_text.h"
#include "support/temp_folder.h"
#include "ui/dialogs/frm_version.h"
#include "ui/toolkit/app_context.h"

namespace velmora::testing {
namespace {

// Adds a chosen version to the fixed facts, so a test decides what the dialog displays; the folder
// and the clock stay those of the base class.
class VersionedFacts : public FixedProcessFacts {
 public:
  VersionedFacts(std::filesystem::path folder, VersionNumbers version)
      : FixedProcessFacts(std::move(folder), QDateTime(QDate(2002, 10, 20), QTime(9, 0))),
        version_(version) {}
  VersionNumbers Version() const override { return version_; }

 private:
  VersionNumbers version_;
};

QIcon RedIcon() {
  QPixmap picture(32, 32);
  picture.fill(Qt::red);
  return QIcon(picture);
}

class VersionDialogTest : public ::testing::Test {
 protected:
  // Builds the context before the dialog, which takes it by reference. Calling it again replaces
  // the earlier dialog with a new one, as the test of the keys does.
  frmVersion& Open(ProcessFacts& facts) {
    context = std::make_unique<AppContext>(AppContext{prompts, facts});
    dialog = std::make_unique<frmVersion>(*context, RedIcon());
    dialog->show();
    return *dialog;
  }

  QLabel& Label(const char* name) { return Control<QLabel>(*dialog, name); }

  TempFolder folder;
  FixedProcessFacts facts{folder.path(), QDateTime(QDate(2002, 10, 20), QTime(9, 0))};
  ScriptedPrompts prompts;
  // Stands before the dialog so that it outlives it: members are destroyed in reverse order.
  std::unique_ptr<AppContext> context;
  std::unique_ptr<frmVersion> dialog;
};

TEST_F(VersionDialogTest, ShowsNameIconAndTheProgramsVersionInItsLayout) {
  VersionedFacts program(folder.path(), ProgramVersion());
  frmVersion& window = Open(program);
  EXPECT_EQ(window.objectName(), "frmVersion");
  EXPECT_EQ(window.windowTitle(), "バージョン情報");
  EXPECT_EQ(window.size(), QSize(276, 100));  // 4140 x 1500 twips
  // Equal limits mean that the user cannot resize the window.
  EXPECT_EQ(window.minimumSize(), window.maximumSize());
  EXPECT_EQ(window.geometry().topLeft(), QPoint(344, 288));  // 5160, 4320 twips
  // Compared as a whole masked value, because Qt::Tool shares bits with other window types and
  // testing it with & alone would also match a plain dialog.
  EXPECT_EQ(window.windowFlags() & Qt::WindowType_Mask, Qt::Tool);
  EXPECT_TRUE(window.windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(window.windowFlags() &
               (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  ExpectLayout(window, {{"Image1", 120, 120, 480, 480},
                        {"Label2", 840, 360, 855, 255},
                        {"lblVersion", 1680, 360, 1095, 255},
                        {"cmdOK", 2760, 960, 1095, 375}});
  // The name starts where its twips put it and is as wide as its text needs.
  const QRect name = PixelsOfTwips(840, 120, 615, 255);
  // Label1 is left out of the layout list above because its width depends on the font: its corner
  // and height must match the twips, its width may be larger than 615 / 15 = 41 pixels.
  EXPECT_EQ(Label("Label1").geometry().topLeft(), name.topLeft());
  EXPECT_EQ(Label("Label1").height(), name.height());
  EXPECT_GE(Label("Label1").width(), name.width());
  EXPECT_EQ(Label("Label1").text(), "Velmora");
  EXPECT_EQ(Label("Label2").text(), "バージョン");
  // The text comes from ProgramVersion(), so this line has to change along with the program's
  // version.
  EXPECT_EQ(Label("lblVersion").text(), "1.0.3");
  const QImage shown = Label("Image1").pixmap().toImage();
  ASSERT_FALSE(shown.isNull());
  EXPECT_EQ(shown.pixelColor(shown.width() / 2, shown.height() / 2), QColor(Qt::red));
}

// The caption is wider than its label; its last character must still end before the version.
TEST_F(VersionDialogTest, TheCaptionAndTheVersionDoNotTouch) {
  VersionedFacts program(folder.path(), ProgramVersion());
  Open(program);
  const QLabel& caption = Label("Label2");
  const QLabel& version = Label("lblVersion");
  // Measures the text itself, because the label's right edge says nothing about a caption that
  // runs past it.
  const int captionEnd = caption.x() + caption.fontMetrics().horizontalAdvance(caption.text());
  const int versionStart = version.x() + version.contentsRect().left() + version.indent();
  EXPECT_GE(versionStart - captionEnd, 2);
}

// A tool window shows no icon in its title bar, not even the one of the window it belongs to.
TEST_F(VersionDialogTest, HasNoTitleBarIcon) {
  QWidget owner;
  owner.setWindowIcon(RedIcon());
  context = std::make_unique<AppContext>(AppContext{prompts, facts});
  frmVersion window(*context, RedIcon(), &owner);
  // The icon must exist and yet be fully transparent: with a null icon, windowIcon() would fall
  // back to the owner's, which is red here.
  const QImage icon = window.windowIcon().pixmap(16, 16).toImage();
  ASSERT_FALSE(icon.isNull());
  int opaque = 0;
  for (int y = 0; y < icon.height(); ++y) {
    for (int x = 0; x < icon.width(); ++x) opaque += icon.pixelColor(x, y).alpha() != 0;
  }
  EXPECT_EQ(opaque, 0);
}

TEST_F(VersionDialogTest, VersionTextIsPlainDecimalNumbers) {
  // A 10 and a closing 0 show that no part is cut, padded or dropped.
  VersionedFacts later(folder.path(), {2, 10, 0});
  Open(later);
  EXPECT_EQ(Label("lblVersion").text(), "2.10.0");
}

TEST_F(VersionDialogTest, OkOrEnterClosesAndEscapeDoesNothing) {
  Open(facts);
  Control<QPushButton>(*dialog, "cmdOK").click();
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(dialog->result(), QDialog::Accepted);

  Open(facts);
  // QDialog closes on Escape by default, so this fails if the dialog stops holding the key back.
  PressKey(*dialog, Qt::Key_Escape);
  EXPECT_TRUE(dialog->isVisible());
  PressKey(*dialog, Qt::Key_Return);
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
}

class VersionDialogFontsTest : public VersionDialogTest,
                               public ::testing::WithParamInterface<FontSet> {};

TEST_P(VersionDialogFontsTest, TheProgramsNameShowsWhole) {
  const auto fonts = UseFonts(GetParam());
  // Opened after the fonts are chosen, so the label is created and measured in the font under
  // test.
  Open(facts);
  EXPECT_TRUE(ShowsWhole(Label("Label1")));
}

INSTANTIATE_TEST_SUITE_P(Fonts, VersionDialogFontsTest,
                         ::testing::Values(FontSet::Program, FontSet::Fallback),
                         [](const auto& info) { return std::string(FontSetName(info.param)); });

}  // namespace
}  // namespace velmora::testing
