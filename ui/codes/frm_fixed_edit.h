#pragma once

#include <QDialog>
#include <filesystem>
#include <vector>

#include "core/categories/category_table.h"
#include "core/fixed_entries/fixed_entry.h"
#include "ui/toolkit/app_context.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace velmora {

struct WarningText;

class ReportListModel;
class ReportListView;

// The editor of the fixed monthly entries, in the manner of the category editor: the list of
// the file's lines on the left, the fields of one entry on the right. "閉じる" writes the whole
// list back; a line that does not read as an entry is shown as invalid and written back as it
// stands unless the user deletes or corrects it.
class frmFixedEdit : public QDialog {
  Q_OBJECT
 public:
  frmFixedEdit(AppContext& context, std::filesystem::path file, std::vector<FixedEntryLine> lines,
               const CategoryTable& table, QWidget* parent = nullptr);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void cmdAdd_Click();
  void cmdModify_Click();
  void cmdDelete_Click();
  void cmdClose_Click();
  void lvFixed_ItemClick(int index);

  // The entry the fields hold, or nothing after the message that refuses it.
  std::optional<FixedEntry> CheckedInput();
  // Shows the line at `index` in the list's row there, in place of what the row showed.
  void ShowRow(int index);
  void ClearSelection();
  bool Save();
  void ShowWarning(const WarningText& warning);

  AppContext& context_;
  std::filesystem::path file_;
  std::vector<FixedEntryLine> lines_;
  const CategoryTable& table_;
  bool changed_ = false;

  ReportListModel* rows_;
  ReportListView* lvFixed;
  QGroupBox* Frame1;
  QLabel* Label1;
  QComboBox* cmbDay;
  QLabel* Label2;
  QComboBox* cmbCode;
  QLabel* Label3;
  QLineEdit* txtContents;
  QLabel* Label4;
  QLineEdit* txtPrice;
  QPushButton* cmdAdd;
  QPushButton* cmdModify;
  QPushButton* cmdDelete;
  QPushButton* cmdClose;
};

}  // namespace velmora
