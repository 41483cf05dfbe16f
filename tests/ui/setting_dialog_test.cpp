/*
 * Checks the settings dialog against a Preferences object that the fixture shares with it: the
 * controls' texts and layout, the keys, and when choices are written back. A test sets flags
 * first, then calls Open, since the boxes take their state from flags, and finally closes the
 * dialog and compares flags again. OK stores the choices, while Cancel and the title bar leave
 * flags as they were. The dialog is shown without exec(), so control returns to the test at once
 * and it can click and press keys itself.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <array>
#include <memory>

#include "dialog_test_actions.h"
#include "ui/dialogs/frm_setting.h"

namespace velmora::testing {
namespace {

// The boxes in the order of the flags in Preferences.
constexpr std::array<const char*, 5> kBoxes = {"chkCheckSave", "chkAutoOpen", "chkNonMsg",
                                               "chkSaveSize", "chkBackup"};

using Flags = std::array<bool, 5>;

// Must list the flags in the same order as kBoxes, because the tests compare this array with
// Ticks() position by position.
Flags Values(const Preferences& flags) {
  return {flags.checkSave, flags.autoOpen, flags.nonMsg, flags.saveWindowSize, flags.backup};
}

// Bit 0 is checkSave and bit 4 is backup, so 5 sets checkSave and nonMsg. The braces rely on the
// order of the members in Preferences.
Preferences FlagsFrom(unsigned bits) {
  return {(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0, (bits & 8) != 0, (bits & 16) != 0};
}

class SettingDialogTest : public ::testing::Test {
 protected:
  // May be called repeatedly in a test. The previous dialog is destroyed on assignment, so
  // references to it or its controls must not be used afterwards.
  frmSetting& Open() {
    dialog = std::make_unique<frmSetting>(flags);
    dialog->show();
    return *dialog;
  }

  QCheckBox& Box(const char* name) { return Control<QCheckBox>(*dialog, name); }
  QPushButton& Button(const char* name) { return Control<QPushButton>(*dialog, name); }

  // Gives the raw state of the boxes; for chkCheckSave that is the opposite of the flag.
  Flags Ticks() {
    Flags ticks{};
    for (size_t i = 0; i < kBoxes.size(); ++i) ticks[i] = Box(kBoxes[i]).isChecked();
    return ticks;
  }

  void ToggleAll() {
    for (const char* name : kBoxes) Box(name).click();
  }

  // The open dialog writes to this object on OK. It is declared before the dialog and therefore
  // outlives it.
  Preferences flags;
  std::unique_ptr<frmSetting> dialog;
};

TEST_F(SettingDialogTest, WindowLaysOutItsControlsInTwips) {
  frmSetting& window = Open();
  EXPECT_EQ(window.objectName(), "frmSetting");
  EXPECT_EQ(window.windowTitle(), "設定");
  EXPECT_FALSE(window.windowIcon().isNull());
  // One pixel is 15 twips: 5085 / 15 = 339 and 2610 / 15 = 174.
  EXPECT_EQ(window.size(), QSize(339, 174));  // 5085 x 2610 twips
  // Equal limits mean that the user cannot resize the window.
  EXPECT_EQ(window.minimumSize(), window.maximumSize());
  EXPECT_EQ(window.geometry().topLeft(), QPoint(315, 291));  // 4725, 4365 twips
  EXPECT_FALSE(window.windowFlags() &
               (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  // Each entry is a name with left, top, width and height in twips.
  ExpectLayout(window, {{"chkAutoOpen", 120, 120, 4845, 255},
                        {"chkCheckSave", 120, 480, 4845, 255},
                        {"chkNonMsg", 120, 840, 4845, 255},
                        {"chkSaveSize", 120, 1200, 4845, 255},
                        {"chkBackup", 120, 1560, 4845, 255},
                        {"cmdOK", 2565, 2040, 975, 375},
                        {"cmdCancel", 3645, 2040, 1290, 375}});
  EXPECT_EQ(Box("chkAutoOpen").text(), "最後に開いたファイルを次回起動時に開く(&A)");
  EXPECT_EQ(Box("chkCheckSave").text(), "終了時に保存確認をしない(&S)");
  EXPECT_EQ(Box("chkNonMsg").text(), "エラーメッセージを表示しない(&E)");
  EXPECT_EQ(Box("chkSaveSize").text(), "ウィンドウの大きさを記憶する(&W)");
  EXPECT_EQ(Box("chkBackup").text(), "保存時にバックアップを作成する(&B)");
  EXPECT_EQ(Button("cmdOK").text(), "OK(&O)");
  EXPECT_EQ(Button("cmdCancel").text(), "キャンセル(&C)");
  EXPECT_TRUE(Button("cmdOK").isDefault());
}

// Every combination of the five flags, through every way of closing the dialog.
TEST_F(SettingDialogTest, BoxesShowTheFlagsAndOnlyOkWritesThemBack) {
  for (unsigned bits = 0; bits < 32; ++bits) {
    const Preferences start = FlagsFrom(bits);
    const Flags values = Values(start);
    SCOPED_TRACE(bits);

    flags = start;
    Open();
    // Only the first box is inverted: its text says not to ask on exit, while checkSave means to
    // ask. With bits = 1 checkSave is true and no box is ticked.
    EXPECT_EQ(Ticks(), (Flags{!values[0], values[1], values[2], values[3], values[4]}));
    Button("cmdOK").click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(Values(flags), values) << "OK without changes";

    Open();
    ToggleAll();
    Button("cmdOK").click();
    // For bits = 1 the toggling ticks all five boxes, so checkSave becomes false and the other
    // four true.
    EXPECT_EQ(Values(flags), (Flags{!values[0], !values[1], !values[2], !values[3], !values[4]}))
        << "OK after ticking every box the other way";

    // The OK above stored the inverted flags, so the starting values have to be restored. After
    // Cancel that is not needed, because flags still equals start.
    flags = start;
    Open();
    ToggleAll();
    Button("cmdCancel").click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(Values(flags), values) << "キャンセル";

    Open();
    ToggleAll();
    dialog->close();
    EXPECT_EQ(Values(flags), values) << "title bar";
  }
}

TEST_F(SettingDialogTest, TheDefaultsTickOnlyTheBackupBox) {
  Open();
  // The unticked first box stands for checkSave being true by default.
  EXPECT_EQ(Ticks(), (Flags{false, false, false, false, true}));
}

TEST_F(SettingDialogTest, EnterPressesOkAndEscapeNothing) {
  flags.checkSave = true;
  Open();
  // The box starts unticked because checkSave is true; this click ticks it, so OK has to store
  // false.
  Box("chkCheckSave").click();
  Box("chkCheckSave").setFocus();
  PressKey(Box("chkCheckSave"), Qt::Key_Escape);
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_TRUE(flags.checkSave);

  // The focus is on a check box, yet Enter reaches cmdOK, the default button.
  PressKey(Box("chkCheckSave"), Qt::Key_Return);
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
  EXPECT_FALSE(flags.checkSave);
}

}  // namespace
}  // namespace velmora::testing

namespace velmora::testing {
namespace {

TEST_F(SettingDialogTest, TheClosingDayIsChosenFromTheMonthEndAndTheDays1To28) {
  Open();
  ExpectLayout(*dialog,
               {{"lblClosingDay", 120, 2100, 615, 255}, {"cboClosingDay", 840, 2040, 1095, 375}});
  QComboBox& days = Control<QComboBox>(*dialog, "cboClosingDay");
  // One entry for the month end plus 28 days. The index therefore equals the stored closingDay,
  // with 0 for 末日.
  ASSERT_EQ(days.count(), 29);
  EXPECT_EQ(days.itemText(0), "末日");
  EXPECT_EQ(days.itemText(1), "1");
  EXPECT_EQ(days.itemText(28), "28");
  EXPECT_EQ(days.currentText(), "末日");

  days.setCurrentIndex(24);
  Button("cmdCancel").click();
  EXPECT_EQ(flags.closingDay, 0);

  // This destroys the dialog that days refers to, so the combo box is looked up anew from here on.
  Open();
  Control<QComboBox>(*dialog, "cboClosingDay").setCurrentIndex(24);
  Button("cmdOK").click();
  EXPECT_EQ(flags.closingDay, 24);

  Open();
  // A new dialog has to show the stored day, and index 0 must lead back to the month end.
  EXPECT_EQ(Control<QComboBox>(*dialog, "cboClosingDay").currentText(), "24");
  Control<QComboBox>(*dialog, "cboClosingDay").setCurrentIndex(0);
  Button("cmdOK").click();
  EXPECT_EQ(flags.closingDay, 0);
}

}  // namespace
}  // namespace velmora::testing
