#pragma once

#include <QDialog>
#include <filesystem>
#include <functional>
#include <vector>

#include "core/categories/category_file.h"
#include "ui/toolkit/app_context.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace velmora {

struct WarningText;

class ReportListModel;
class ReportListView;

// The warning of a category code file that is there but cannot be read.
WarningText UnreadableCategoriesWarning();

// The category editor: reads the category code file into its list, adds and deletes
// categories, and on "閉じる" writes the whole list back and has the main window reload its
// category table. Closing it any other way writes nothing.
class frmCodeEdit : public QDialog {
  Q_OBJECT
 public:
  frmCodeEdit(AppContext& context, std::function<void()> loadCode, QWidget* parent = nullptr);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void Form_Load();
  void cmdAdd_Click();
  void cmdDelete_Click();
  void cmdClose_Click();
  void lvCode_ItemClick();

  // Writes the list and has the main window reload its table; false after a failure's message.
  bool SaveAndReload();
  void AppendRow(const CategoryRow& row);
  std::vector<CategoryRow> Rows() const;
  void ShowWarning(const WarningText& warning);

  AppContext& context_;
  std::function<void()> loadCode_;
  std::filesystem::path strCodeFile;
  // A row was added or deleted since the window opened.
  bool changed_ = false;

  ReportListModel* rows_;
  ReportListView* lvCode;
  QGroupBox* Frame1;
  QLabel* Label1;
  QLineEdit* txtCode;
  QLabel* Label2;
  QLineEdit* txtContents;
  QRadioButton* optIncome;
  QRadioButton* optExpenditure;
  QPushButton* cmdAdd;
  QPushButton* cmdDelete;
  QPushButton* cmdClose;
};

}  // namespace velmora
