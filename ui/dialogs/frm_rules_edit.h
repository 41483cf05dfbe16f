#pragma once

#include <QDialog>
#include <filesystem>
#include <optional>
#include <vector>

#include "core/categories/category_table.h"
#include "core/import/import_rules.h"
#include "ui/toolkit/app_context.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace velmora {

struct WarningText;

class ReportListModel;
class ReportListView;

// The warning of a rules file that could not be written, by this editor and the import window.
WarningText RulesSaveFailedWarning();

// "取り込み規則の編集": the rules that sort imported statements, in the manner of the fixed
// entries' editor: the list of rules, the fields of one (the words a row's text holds, the
// category or 除外, the description to store instead), and "閉じる", which writes the list
// back; the close box asks before changes are dropped. Lines of the file that are no rule are
// not shown, named by their numbers under the list, and written back where they stood.
class frmRulesEdit : public QDialog {
 public:
  frmRulesEdit(AppContext& context, const CategoryTable& table, QWidget* parent = nullptr);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void cmdAdd_Click();
  void cmdModify_Click();
  void cmdDelete_Click();
  void lvRules_ItemClick(int index);
  std::optional<ImportRule> CheckedInput();
  void ShowRow(int index);
  void ClearSelection();
  bool Save();
  void ShowWarning(const WarningText& warning);

  AppContext& context_;
  std::filesystem::path file_;
  const CategoryTable& table_;
  // The file as read; nothing when it could not be, and then nothing is written over it.
  std::optional<ImportRulesFile> old_;
  std::vector<PlacedRule> rules_;
  bool changed_ = false;

  ReportListModel* rows_;
  ReportListView* lvRules;
  QLineEdit* txtPattern;
  QComboBox* cmbCode;
  QLineEdit* txtContents;
  QPushButton* cmdAdd;
  QPushButton* cmdModify;
  QPushButton* cmdDelete;
  QPushButton* cmdClose;
  QLabel* lblProblems;
};

}  // namespace velmora
