/*
 * Opens the report, editing and information windows from the menu, giving each the current ledger
 * path, preferences or shared carry-overs it needs. Most windows are locals that live just as long
 * as their modal call. The transition and help windows are made on first use and kept.
 */
#include "ui/codes/frm_code_edit.h"
#include "ui/dialogs/frm_balance.h"
#include "ui/dialogs/frm_budget_edit.h"
#include "ui/dialogs/frm_help.h"
#include "ui/dialogs/frm_setting.h"
#include "ui/dialogs/frm_version.h"
#include "ui/main/frm_main.h"
#include "ui/reports/frm_budget_report.h"
#include "ui/reports/frm_percentage.h"
#include "ui/reports/frm_sum.h"
#include "ui/reports/frm_transition.h"
#include "ui/reports/frm_yearly.h"

// Every other window but the manual is shown modally: the main window waits until it is closed.

namespace velmora {

void frmMain::mnuSum_Click() {
  frmSum window(context_, strSaveFilePath(), state_.preferences.closingDay, &carryOvers_, this);
  context_.prompts.ShowModal(window);
}

void frmMain::mnuTransition_Click() {
  // The window is kept between calls, so Open hands it the current path and closing day each time;
  // values given once at creation would go stale.
  if (!transition_) transition_ = new frmTransition(context_, this);
  transition_->Open(strSaveFilePath(), state_.preferences.closingDay, &carryOvers_);
  context_.prompts.ShowModal(*transition_);
}

void frmMain::mnuPercentage_Click() {
  frmPercentage window(context_, strSaveFilePath(), state_.preferences.closingDay, this);
  context_.prompts.ShowModal(window);
}

void frmMain::mnuYearly_Click() {
  frmYearly window(context_, strSaveFilePath(), context_.facts.Files().BudgetFile(),
                   state_.preferences.closingDay, &carryOvers_, this);
  context_.prompts.ShowModal(window);
}

void frmMain::mnuBudgetReport_Click() {
  frmBudgetReport window(context_, strSaveFilePath(), context_.facts.Files().BudgetFile(),
                         state_.preferences.closingDay, this);
  context_.prompts.ShowModal(window);
}

void frmMain::mnuCodeEdit_Click() {
  // The callback lets the editor have the main window load the codes again while the editor is
  // still in use.
  frmCodeEdit window(
      context_, [this] { LoadCode(); }, this);
  context_.prompts.ShowModal(window);
}

void frmMain::mnuSetting_Click() {
  frmSetting window(state_.preferences, this);
  context_.prompts.ShowModal(window);
  // Asked after the window has closed, because the carry-over depends on preferences that may have
  // been changed in it.
  AskCarryOver();
}

void frmMain::mnuBudgetEdit_Click() {
  frmBudgetEdit window(context_, context_.facts.Files().BudgetFile(), state_.preferences, this);
  context_.prompts.ShowModal(window);
}

void frmMain::mnuBalance_Click() {
  frmBalance window(context_, strSaveFilePath(), state_.preferences.closingDay, carryOvers_, this);
  context_.prompts.ShowModal(window);
  AskCarryOver();
}

void frmMain::mnuHelp_Click() {
  // The manual does not block the main window, so it may already be open behind it; raising and
  // activating brings that same window forward.
  if (!help_) help_ = new frmHelp(this);
  help_->show();
  help_->raise();
  help_->activateWindow();
}

void frmMain::mnuVersion_Click() {
  frmVersion window(context_, mainIcon_, this);
  context_.prompts.ShowModal(window);
}

}  // namespace velmora
