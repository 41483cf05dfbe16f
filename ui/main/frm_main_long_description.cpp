#include <QLineEdit>
#include <QPushButton>

#include "ui/main/frm_main.h"
#include "ui/toolkit/report_list_view.h"

namespace velmora {

// txtContents keeps only the start of a longer text, and a modify would then save the entry
// cut short without a word. Such an entry stays selected for cmdDelete and stays whole in the
// ledger; the frame goes back to adding, so that nothing typed there can replace it unasked.
bool frmMain::RefuseLongDescription(size_t length) {
  if (length <= static_cast<size_t>(txtContents->maxLength())) return false;
  SetAddingMode();
  ResetInputFrame();
  cmdDelete->setEnabled(true);
  context_.prompts.ShowMessage(
      this,
      QStringLiteral("この項目の内訳は入力欄に入りきらないほど長いため、修正できません。"
                     "削除はできます。内訳は省略されずにそのまま保存されます。"),
      QStringLiteral("内訳が長すぎます"), MessageIcon::Warning, MessageButtons::Ok);
  return true;
}

}  // namespace velmora
