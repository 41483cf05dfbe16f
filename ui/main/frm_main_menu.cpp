/*
 * Builds the main window's menu bar and ties its items to the window's handlers. Two helpers
 * create each menu and item, set its object name and hand back the pointer, which BuildMenu keeps
 * in the window's fields. The connections follow once the items exist. BuildHistory later inserts
 * its own menu before mnuCommand, so BuildMenu has to run first.
 */
#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "ui/main/frm_main.h"
#include "ui/print/report_printer.h"

namespace velmora {

namespace {

// The bar owns the menu it returns, so nobody deletes it. The object name is read as Latin-1,
// while the caption may hold any text.
QMenu* AddMenu(QMenuBar* bar, const char* name, const QString& caption) {
  QMenu* menu = bar->addMenu(caption);
  menu->setObjectName(QString::fromLatin1(name));
  return menu;
}

// The menu owns the item. With the default empty sequence the item simply has no shortcut.
QAction* AddItem(QMenu* menu, const char* name, const QString& caption,
                 const QKeySequence& shortcut = {}) {
  QAction* item = menu->addAction(caption);
  item->setObjectName(QString::fromLatin1(name));
  item->setShortcut(shortcut);
  return item;
}

}  // namespace

void frmMain::BuildMenu() {
  QMenuBar* bar = menuBar();

  // Items appear in the order they are added. The letter after & must stay unique within one menu,
  // since Qt only moves between items that share a letter instead of running one; another menu may
  // use it again, as &F does.
  mnuFile = AddMenu(bar, "mnuFile", QStringLiteral("ファイル(&F)"));
  // A shortcut must be unique across the window, including Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z from
  // BuildHistory: Qt runs neither of two enabled actions that share one.
  mnuNew =
      AddItem(mnuFile, "mnuNew", QStringLiteral("新規(&N)"), QKeySequence(Qt::CTRL | Qt::Key_N));
  mnuOpen = AddItem(mnuFile, "mnuOpen", QStringLiteral("開く(&O)..."),
                    QKeySequence(Qt::CTRL | Qt::Key_O));
  mnuFile->addSeparator();
  mnuSave = AddItem(mnuFile, "mnuSave", QStringLiteral("上書き保存(&S)"),
                    QKeySequence(Qt::CTRL | Qt::Key_S));
  mnuSaveAs = AddItem(mnuFile, "mnuSaveAs", QStringLiteral("名前を付けて保存(&A)..."));
  mnuExportCsv = AddItem(mnuFile, "mnuExportCsv", QStringLiteral("CSV形式で書き出す(&E)..."));
  mnuImport = AddItem(mnuFile, "mnuImport", QStringLiteral("明細の取り込み(&I)..."));
  mnuFile->addSeparator();
  mnuPrint = AddItem(mnuFile, "mnuPrint", QStringLiteral("印刷(&P)..."),
                     QKeySequence(Qt::CTRL | Qt::Key_P));
  mnuPrintPreview = AddItem(mnuFile, "mnuPrintPreview", QStringLiteral("印刷プレビュー(&V)..."));
  mnuExportPdf = AddItem(mnuFile, "mnuExportPdf", QStringLiteral("PDFに書き出す(&D)..."));
  mnuFile->addSeparator();
  mnuEnd =
      AddItem(mnuFile, "mnuEnd", QStringLiteral("終了(&X)"), QKeySequence(Qt::CTRL | Qt::Key_Q));

  // BuildHistory uses this menu as its anchor, so the undo menu ends up between the file menu and
  // this one.
  mnuCommand = AddMenu(bar, "mnuCommand", QStringLiteral("コマンド(&C)"));
  mnuSum = AddItem(mnuCommand, "mnuSum", QStringLiteral("集計(&M)"));
  mnuTransition = AddItem(mnuCommand, "mnuTransition", QStringLiteral("推移(&T)"));
  mnuPercentage = AddItem(mnuCommand, "mnuPercentage", QStringLiteral("構成比(&P)"));
  mnuAddFixed = AddItem(mnuCommand, "mnuAddFixed", QStringLiteral("定例項目の追加(&F)"));
  mnuYearly = AddItem(mnuCommand, "mnuYearly", QStringLiteral("年間集計(&Y)"));
  mnuBudgetReport = AddItem(mnuCommand, "mnuBudgetReport", QStringLiteral("予算と実績(&B)"));
  mnuSearch = AddItem(mnuCommand, "mnuSearch", QStringLiteral("検索(&S)..."),
                      QKeySequence(Qt::CTRL | Qt::Key_F));

  // Despite its name, this is the settings menu; undo and redo are in mnuHistory.
  mnuEdit = AddMenu(bar, "mnuEdit", QStringLiteral("設定(&E)"));
  mnuCodeEdit = AddItem(mnuEdit, "mnuCodeEdit", QStringLiteral("区分編集(&C)..."));
  mnuSetting = AddItem(mnuEdit, "mnuSetting", QStringLiteral("一般設定(&G)..."));
  mnuFixedEdit = AddItem(mnuEdit, "mnuFixedEdit", QStringLiteral("定例項目の編集(&F)..."));
  mnuBudgetEdit = AddItem(mnuEdit, "mnuBudgetEdit", QStringLiteral("予算の編集(&B)..."));
  mnuRulesEdit = AddItem(mnuEdit, "mnuRulesEdit", QStringLiteral("取り込み規則の編集(&R)..."));
  mnuBalance = AddItem(mnuEdit, "mnuBalance", QStringLiteral("残高の設定(&Z)..."));

  // mnuHelpButton is the menu and mnuHelp the item inside it, with the same caption.
  mnuHelpButton = AddMenu(bar, "mnuHelpButton", QStringLiteral("ヘルプ(&H)"));
  mnuHelp =
      AddItem(mnuHelpButton, "mnuHelp", QStringLiteral("ヘルプ(&H)"), QKeySequence(Qt::Key_F1));
  mnuHelpButton->addSeparator();
  mnuVersion = AddItem(mnuHelpButton, "mnuVersion", QStringLiteral("バージョン情報(&A)"));

  // A connection needs an existing sender, so these lines stay below the creation of the items.
  connect(mnuNew, &QAction::triggered, this, &frmMain::mnuNew_Click);
  connect(mnuOpen, &QAction::triggered, this, &frmMain::mnuOpen_Click);
  connect(mnuSave, &QAction::triggered, this, &frmMain::mnuSave_Click);
  connect(mnuSaveAs, &QAction::triggered, this, &frmMain::mnuSaveAs_Click);
  // The handler calls close(), so quitting from the menu also passes through closeEvent, which can
  // refuse it.
  connect(mnuEnd, &QAction::triggered, this, &frmMain::mnuEnd_Click);
  connect(mnuSum, &QAction::triggered, this, &frmMain::mnuSum_Click);
  connect(mnuTransition, &QAction::triggered, this, &frmMain::mnuTransition_Click);
  connect(mnuPercentage, &QAction::triggered, this, &frmMain::mnuPercentage_Click);
  connect(mnuCodeEdit, &QAction::triggered, this, &frmMain::mnuCodeEdit_Click);
  connect(mnuSetting, &QAction::triggered, this, &frmMain::mnuSetting_Click);
  connect(mnuHelp, &QAction::triggered, this, &frmMain::mnuHelp_Click);
  connect(mnuVersion, &QAction::triggered, this, &frmMain::mnuVersion_Click);
  connect(mnuAddFixed, &QAction::triggered, this, &frmMain::mnuAddFixed_Click);
  connect(mnuFixedEdit, &QAction::triggered, this, &frmMain::mnuFixedEdit_Click);
  connect(mnuExportCsv, &QAction::triggered, this, &frmMain::mnuExportCsv_Click);
  connect(mnuImport, &QAction::triggered, this, &frmMain::mnuImport_Click);
  connect(mnuYearly, &QAction::triggered, this, &frmMain::mnuYearly_Click);
  connect(mnuBudgetReport, &QAction::triggered, this, &frmMain::mnuBudgetReport_Click);
  connect(mnuBudgetEdit, &QAction::triggered, this, &frmMain::mnuBudgetEdit_Click);
  connect(mnuBalance, &QAction::triggered, this, &frmMain::mnuBalance_Click);
  connect(mnuSearch, &QAction::triggered, this, &frmMain::mnuSearch_Click);
  // The three print items share one command and differ only in the PrintWay they pass, hence the
  // lambdas. With this as context, the connections end with the window.
  connect(mnuPrint, &QAction::triggered, this, [this] { RunPrintCommand(PrintWay::Print); });
  connect(mnuPrintPreview, &QAction::triggered, this,
          [this] { RunPrintCommand(PrintWay::Preview); });
  connect(mnuExportPdf, &QAction::triggered, this, [this] { RunPrintCommand(PrintWay::Pdf); });
  connect(mnuRulesEdit, &QAction::triggered, this, &frmMain::mnuRulesEdit_Click);
}

}  // namespace velmora
