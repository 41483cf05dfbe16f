#include "ui/main/frm_main.h"
#include "ui/toolkit/status_panels.h"

// The file commands run in the ledger session; the window forwards its menu items to it and
// shows what the session tells.

namespace velmora {

void frmMain::mnuNew_Click() { session_.New(); }

void frmMain::mnuOpen_Click() { session_.Open(); }

void frmMain::mnuSave_Click() { session_.Save(); }

void frmMain::mnuSaveAs_Click() { session_.SaveAs(); }

void frmMain::mnuEnd_Click() { close(); }

void frmMain::ShowStatusText(const QString& text) { stbStatus->SetMessageText(text); }

void frmMain::ShowUnprotected(bool unprotected) { stbStatus->SetUnprotected(unprotected); }

}  // namespace velmora
