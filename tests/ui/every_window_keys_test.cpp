#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QString>
#include <string>
#include <vector>

#include "main_window_session.h"
#include "support/access_keys.h"
#include "support/program_fonts.h"
#include "support/wait_until.h"
#include "ui/dialogs/frm_read_progress.h"

namespace velmora::testing {
namespace {

class EveryWindowKeysTest : public MainWindowSession {
 protected:
  QString Path(const char* name) const { return QString::fromStdString((folder / name).string()); }

  // The window the menu item opens, modally, has its buttons checked while it is shown.
  void CheckModal(const char* item) {
    prompts.HandleNextModal([](QDialog& shown) { ExpectButtonsWithTheirOwnKeys(shown); });
    Get<QAction>(item).trigger();
  }

  // The captions are judged in the fonts the program shows them in.
  const ProgramFonts fonts;
};

// Every window of the program, opened as the user opens it, can be worked by its access keys:
// each button and check box has one of its own and shows its caption whole.
TEST_F(EveryWindowKeysTest, EveryButtonOfEveryWindowHasAKeyOfItsOwnAndShowsWhole) {
  WriteFile(folder / "vlmcode.ini", kCategoryFile);
  WriteFile(folder / "200210.vlm", Cp932(u"2002/10/01,001,給料,250000\r\n"));
  Start(Path("200210.vlm"));
  ExpectButtonsWithTheirOwnKeys(*window);
  ClickRow(1);  // 追加 becomes 修正
  ExpectButtonsWithTheirOwnKeys(*window);

  for (const char* item :
       {"mnuSum", "mnuTransition", "mnuPercentage", "mnuYearly", "mnuBudgetReport", "mnuCodeEdit",
        "mnuSetting", "mnuFixedEdit", "mnuBudgetEdit", "mnuRulesEdit", "mnuBalance", "mnuVersion",
        "mnuPrint"}) {
    CheckModal(item);
  }

  // A statement large enough to be read with its progress shown, with a line that cannot be
  // read, so that the import window offers to show it.
  std::string statement = Cp932(u"ご利用日,ご利用店名,ご利用金額\r\nどこにも日付がない行\r\n");
  const std::string row = Cp932(u"2002/10/30,ＪＲ東日本　モバイルＳｕｉｃａ,180\r\n");
  while (statement.size() <= kReadWithProgress) statement += row;
  WriteFile(folder / "large.csv", statement);
  prompts.AnswerNextFileDialog(Path("large.csv"));
  prompts.HandleNextModal([](QDialog& progress) {
    ExpectButtonsWithTheirOwnKeys(progress);
    EXPECT_TRUE(WaitUntil([&] { return progress.result() == QDialog::Accepted; }));
  });
  CheckModal("mnuImport");

  // The manual and the search stay open beside the main window.
  for (const auto& [item, name] : {std::pair{"mnuHelp", "frmHelp"}, {"mnuSearch", "frmSearch"}}) {
    Get<QAction>(item).trigger();
    ExpectButtonsWithTheirOwnKeys(Get<QWidget>(name));
  }

  EXPECT_EQ(prompts.modalWindows,
            (std::vector<QString>{"frmSum", "frmTransition", "frmPercentage", "frmYearly",
                                  "frmBudgetReport", "frmCodeEdit", "frmSetting", "frmFixedEdit",
                                  "frmBudgetEdit", "frmRulesEdit", "frmBalance", "frmVersion",
                                  "frmPrintChoice", "frmReadProgress", "frmImport"}));
  EXPECT_TRUE(prompts.ScriptUsedUp());
}

}  // namespace
}  // namespace velmora::testing
