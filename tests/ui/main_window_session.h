#pragma once

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/program/program_state.h"
#include "dialog_test_actions.h"
#include "support/cp932_text.h"
#include "support/file_bytes.h"
#include "support/fixed_process_facts.h"
#include "support/model_rows.h"
#include "support/row_click.h"
#include "support/scripted_prompts.h"
#include "support/status_panel_text.h"
#include "support/temp_folder.h"
#include "support/window_test_context.h"
#include "ui/main/frm_main.h"
#include "ui/toolkit/app_context.h"
#include "ui/toolkit/report_list_view.h"
#include "ui/toolkit/status_panels.h"

namespace velmora::testing {

// Three categories: income 001 給料, expenditure 101 食費 and 102 交通費.
inline const std::string kCategoryFile = Cp932(u"001,給料\r\n101,食費\r\n102,交通費\r\n");

// A user at the main window over a temporary program folder, on 5 October 2002 (a Saturday),
// answering every prompt from the script.
class MainWindowSession : public ::testing::Test, protected WindowTestContext {
 protected:
  MainWindowSession() : WindowTestContext(QDateTime(QDate(2002, 10, 5), QTime(9, 30))) {}

  // The state of the running program, fresh at each start; declared first, as it outlives the
  // window.
  ProgramState state;
  std::unique_ptr<frmMain> window;

  void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
    WriteBytes(file, bytes);
  }
  std::string ReadFile(const std::filesystem::path& file) const { return ReadBytes(file); }
  std::filesystem::path SettingsFile() const { return folder / "vlm.ini"; }

  // Starts the program: the window is built, runs its start-up and is shown. `startupFile` is
  // a ledger named on the command line. A window of an earlier start is gone as after an exit
  // that dropped its unsaved changes.
  frmMain& Start(const QString& startupFile = QString()) {
    if (window) {
      window.reset();
      std::filesystem::remove(folder / "vlm.journal");
    }
    return StartAgain(startupFile);
  }
  // Starts the program again as after a crash: whatever the window before left stays.
  frmMain& StartAgain(const QString& startupFile = QString()) {
    window.reset();
    state = ProgramState();
    window = std::make_unique<frmMain>(context, state, QIcon(), startupFile);
    window->show();
    QApplication::processEvents();
    return *window;
  }
  // Starts with the three categories and no settings file.
  frmMain& StartWithCategories() {
    WriteFile(folder / "vlmcode.ini", kCategoryFile);
    return Start();
  }

  template <typename Widget>
  Widget& Get(const char* name) {
    return Control<Widget>(*window, name);
  }
  ReportListView& List() { return Get<ReportListView>("lvList"); }
  QString StatusText() { return PanelText(Get<StatusPanels>("stbStatus"), 1); }

  void Type(const QString& date, int category, const QString& description, const QString& amount) {
    Get<QLineEdit>("txtDate").setText(date);
    Get<QComboBox>("cmbCode").setCurrentIndex(category);
    Get<QLineEdit>("txtContents").setText(description);
    Get<QLineEdit>("txtPrice").setText(amount);
  }
  void Add(const QString& date, int category, const QString& description, const QString& amount) {
    Type(date, category, description, amount);
    Get<QPushButton>("cmdAdd").click();
  }

  // A mouse click on the row at the 1-based index, as the user gives it.
  void ClickRow(int index) { testing::ClickRow(List(), index - 1); }

  // The rows of lvList: date, code, name, description, amount; the entry's own columns.
  std::vector<Row> Rows() { return ModelRows(*List().model(), 5); }
  // The 残高 column of lvList, top to bottom.
  QStringList Balances() {
    QStringList balances;
    const QAbstractItemModel& model = *List().model();
    for (int r = 0; r < model.rowCount(); ++r) balances << model.index(r, 5).data().toString();
    return balances;
  }
  // The descriptions of the rows, in display order, to follow entries by a tag.
  QStringList Descriptions() {
    QStringList tags;
    for (const Row& row : Rows()) tags.push_back(row[3]);
    return tags;
  }
};

}  // namespace velmora::testing
