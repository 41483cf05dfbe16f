/*
 * Turns a statement into rows the user can correct before import. Bytes go through
 * PrepareStatement, which yields either named entries or CSV rows with a column layout; an OFX
 * arrives as named entries already. Both paths end in ShowPreview, which hands the rows to the
 * table model. A new encoding repeats the whole reading, a new column role only the preview, and
 * either can be cancelled with the old rows left in place. setting_ carries the rules and default
 * categories through all of this, and on import the choices are stored for later statements.
 */
#include "ui/dialogs/frm_import.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableView>
#include <QVBoxLayout>
#include <array>

#include "core/files/atomic_file.h"
#include "core/files/line_file.h"
#include "core/files/small_file.h"
#include "core/import/default_memory.h"
#include "core/import/import_routing.h"
#include "core/import/layout_memory.h"
#include "core/import/statement_file.h"
#include "ui/dialogs/category_delegate.h"
#include "ui/dialogs/frm_read_progress.h"
#include "ui/dialogs/frm_rules_edit.h"
#include "ui/dialogs/import_rows_model.h"
#include "ui/toolkit/add_button.h"
#include "ui/toolkit/add_control.h"
#include "ui/toolkit/input_warnings.h"
#include "ui/toolkit/qt_text.h"

namespace velmora {

namespace {

// In the order of the items of cmbEncoding, whose index is used to look up this array: item 1,
// シフトJIS, gives Cp932. Change both together.
constexpr std::array<StatementEncoding, 4> kEncodings = {
    StatementEncoding::Automatic, StatementEncoding::Cp932, StatementEncoding::Utf8,
    StatementEncoding::Utf16};
// The default categories offered for one direction: the codes of its kind.
void FillCategories(QComboBox& box, const CategoryTable& table, bool income) {
  for (const Category& category : table.categories) {
    // A code that starts with 0 belongs to income, any other to expenditure: "01" is offered only
    // in the income box, "12" only in the other.
    if ((category.code[0] == u'0') == income) {
      box.addItem(ToQString(category.name), ToQString(category.code));
    }
  }
}

// A code that is not in the box gives index -1, which leaves the box with nothing chosen; Chosen
// then returns an empty code.
void Choose(QComboBox& box, const std::u16string& code) {
  box.setCurrentIndex(box.findData(ToQString(code)));
}

std::u16string Chosen(const QComboBox& box) { return ToU16String(box.currentData().toString()); }

// A file that cannot be read counts as an empty one, so a first run without remembered layouts
// needs no special case.
std::string ReadFileOrNothing(const std::filesystem::path& file) {
  return ReadWholeFile(file).value_or(std::string());
}

// The position in kColumnRoles is also the item index in the role drop-downs, because ShowRoles
// fills them in that order.
int RoleIndex(ColumnRole role) {
  return static_cast<int>(std::find(kColumnRoles.begin(), kColumnRoles.end(), role) -
                          kColumnRoles.begin());
}

}  // namespace

frmImport::frmImport(AppContext& context, const QString& statementName, NamedEntries ofx,
                     const ImportPlace& place, QWidget* parent)
    : frmImport(context, statementName, std::string(),
                ReadImportSetting(context.facts.Files(), place.targets.folder(), place.thisMonth,
                                  place.yearReference, place.table),
                place, parent) {
  // The bytes are empty here, so reading them again by another encoding would have nothing to
  // decode.
  cmbEncoding->setEnabled(false);
  lblLayout->setText(QStringLiteral("OFX"));
  roleScroll_->hide();
  // Must be set before Preview, which takes named entries when they are present and the CSV rows
  // otherwise.
  named_ = std::move(ofx);
  Preview();
  FitToRows();
}

frmImport::frmImport(AppContext& context, const QString& statementName, std::string bytes,
                     const ImportPlace& place, QWidget* parent)
    : frmImport(context, statementName, std::move(bytes),
                ReadImportSetting(context.facts.Files(), place.targets.folder(), place.thisMonth,
                                  place.yearReference, place.table),
                place, parent) {
  // If the user cancels this first reading, the table stays empty and HasEntries returns false.
  ReadStatement();
  FitToRows();
}

frmImport::frmImport(AppContext& context, const QString& statementName, std::string bytes,
                     ImportSetting setting, PreparedStatement prepared, const ImportPlace& place,
                     QWidget* parent)
    : frmImport(context, statementName, std::move(bytes), std::move(setting), place, parent) {
  // Nothing is decoded here. shownEncoding_ stays 0, the automatic choice, which is also where the
  // encoding box starts.
  ShowStatement(std::move(prepared));
  FitToRows();
}

// The common part of the other constructors, which show the rows and then call FitToRows. place_
// is a reference, so the caller's ImportPlace, with the table and targets it refers to, must
// outlive the window.
frmImport::frmImport(AppContext& context, const QString& statementName, std::string bytes,
                     ImportSetting setting, const ImportPlace& place, QWidget* parent)
    : QDialog(parent),
      context_(context),
      bytes_(std::move(bytes)),
      place_(place),
      setting_(std::move(setting)) {
  setObjectName(QStringLiteral("frmImport"));
  setWindowTitle(QStringLiteral("明細の取り込み"));

  lblFile = NamedControl<QLabel>("lblFile", statementName);
  cmbEncoding = NamedControl<QComboBox>("cmbEncoding");
  cmbEncoding->addItems({QStringLiteral("自動"), QStringLiteral("シフトJIS (CP932)"),
                         QStringLiteral("UTF-8"), QStringLiteral("UTF-16")});
  lblLayout = NamedControl<QLabel>("lblLayout");
  roleScroll_ = NamedControl<QScrollArea>("scrRoles");
  roleScroll_->setWidgetResizable(true);
  roleScroll_->setFrameShape(QFrame::NoFrame);
  // ShowRoles fixes the height of this area to its content, so only sideways scrolling is ever
  // needed.
  roleScroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

  model_ = new ImportRowsModel(place_.table, this);
  grdRows = NamedControl<QTableView>("grdRows");
  grdRows->setModel(model_);
  // The grid is the delegate's parent because a view does not take ownership of its delegates.
  grdRows->setItemDelegateForColumn(ImportRowsModel::kCategory,
                                    new CategoryDelegate(place_.table, *model_, grdRows));
  grdRows->verticalHeader()->hide();
  grdRows->setSelectionBehavior(QAbstractItemView::SelectRows);
  grdRows->setSelectionMode(QAbstractItemView::SingleSelection);
  grdRows->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                           QAbstractItemView::SelectedClicked);
  grdRows->setContextMenuPolicy(Qt::CustomContextMenu);
  mnuRow = new QMenu(this);
  mnuSaveRule = mnuRow->addAction(QStringLiteral("規則として保存"));
  mnuSaveRule->setObjectName(QStringLiteral("mnuSaveRule"));

  cmbDefaultOut = NamedControl<QComboBox>("cmbDefaultOut");
  cmbDefaultIn = NamedControl<QComboBox>("cmbDefaultIn");
  FillCategories(*cmbDefaultOut, place_.table, false);
  FillCategories(*cmbDefaultIn, place_.table, true);
  // Done before the boxes are connected. The handler stores both boxes at once, so choosing the
  // first would otherwise overwrite the remembered default of the second.
  Choose(*cmbDefaultOut, setting_.defaults.out);
  Choose(*cmbDefaultIn, setting_.defaults.in);
  chkSaveRules =
      NamedControl<QCheckBox>("chkSaveRules", QStringLiteral("変えた区分を規則として保存する(&S)"));
  cmdUnreadable = NamedButton("cmdUnreadable", QStringLiteral("読めない行(&U)..."));
  lblCounts = NamedControl<QLabel>("lblCounts");
  cmdImport = NamedButton("cmdImport", QStringLiteral("取り込む(&I)"));
  cmdCancel = NamedButton("cmdCancel", QStringLiteral("キャンセル(&C)"));
  cmdImport->setDefault(true);

  auto* top = new QGridLayout;
  top->addWidget(new QLabel(QStringLiteral("ファイル:")), 0, 0);
  top->addWidget(lblFile, 0, 1, 1, 3);
  top->addWidget(new QLabel(QStringLiteral("文字コード:")), 1, 0);
  top->addWidget(cmbEncoding, 1, 1);
  top->addWidget(new QLabel(QStringLiteral("形式:")), 1, 2);
  top->addWidget(lblLayout, 1, 3);
  top->setColumnStretch(3, 1);
  auto* defaults = new QHBoxLayout;
  defaults->addWidget(new QLabel(QStringLiteral("既定の区分  支払:")));
  defaults->addWidget(cmbDefaultOut);
  defaults->addWidget(new QLabel(QStringLiteral("入金:")));
  defaults->addWidget(cmbDefaultIn);
  defaults->addSpacing(12);
  defaults->addWidget(chkSaveRules);
  defaults->addStretch(1);
  defaults->addWidget(cmdUnreadable);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(lblCounts, 1);
  buttons->addWidget(cmdImport);
  buttons->addWidget(cmdCancel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(roleScroll_);
  layout->addWidget(grdRows, 1);
  layout->addLayout(defaults);
  layout->addLayout(buttons);

  connect(cmbEncoding, &QComboBox::currentIndexChanged, this, [this] {
    if (ReadStatement()) return;
    // Cancelled: the rows shown are still those of the encoding before.
    const QSignalBlocker quiet(cmbEncoding);
    cmbEncoding->setCurrentIndex(shownEncoding_);
  });
  for (QComboBox* box : {cmbDefaultOut, cmbDefaultIn}) {
    connect(box, &QComboBox::currentIndexChanged, this, [this] {
      // Kept in setting_ as well as in the model, so that a later preview and RememberChoices use
      // the same defaults.
      setting_.defaults = {Chosen(*cmbDefaultOut), Chosen(*cmbDefaultIn)};
      model_->ChangeDefaults(setting_.defaults);
    });
  }
  // Edits in the grid can change ticks, and with them the counts and whether there is anything to
  // import.
  connect(model_, &QAbstractItemModel::dataChanged, this, [this] { ShowCounts(); });
  connect(grdRows, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    const QModelIndex index = grdRows->indexAt(at);
    if (!index.isValid()) return;
    // The menu's action works on the selected row, so the row under the pointer is selected before
    // the menu opens.
    grdRows->selectRow(index.row());
    mnuRow->popup(grdRows->viewport()->mapToGlobal(at));
  });
  connect(mnuSaveRule, &QAction::triggered, this, [this] {
    const QModelIndexList selected = grdRows->selectionModel()->selectedRows();
    if (!selected.isEmpty()) SaveRule(selected.first().row());
  });
  connect(cmdUnreadable, &QPushButton::clicked, this, [this] { cmdUnreadable_Click(); });
  connect(cmdImport, &QPushButton::clicked, this, [this] { cmdImport_Click(); });
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void frmImport::FitToRows() {
  // Each column as wide as its widest cell, found among a few rows: measuring ten thousand
  // would hold up the window. The description and the reason share the room left, so their
  // texts need no measuring.
  QHeaderView* header = grdRows->horizontalHeader();
  // The size hint of a cell leaves out the grid line, which takes one pixel of the column.
  const int grid = grdRows->showGrid() ? 1 : 0;
  for (int column = 0; column < ImportRowsModel::kColumns; ++column) {
    if (column == ImportRowsModel::kText || column == ImportRowsModel::kReason) {
      header->setSectionResizeMode(column, QHeaderView::Stretch);
      continue;
    }
    // Starting from the header's own width keeps the caption readable. With a header of 60 and
    // cells of 45 and 72, the column becomes 73 with the grid line.
    int width = header->sectionSizeHint(column);
    for (const int row : model_->WidestRows(column)) {
      width = std::max(width, grdRows->sizeHintForIndex(model_->index(row, column)).width() + grid);
    }
    header->resizeSection(column, width);
  }
  // Set first, because the next line reads the minimum back: the window opens at 860 by 540 or
  // larger if its controls need more.
  setMinimumSize(minimumSizeHint());
  resize(std::max(minimumWidth(), 860), std::max(minimumHeight(), 540));
}

frmImport::~frmImport() = default;

bool frmImport::HasEntries() const { return !model_->rows().empty(); }

const std::vector<ImportRow>& frmImport::Rows() const { return model_->rows(); }

bool frmImport::Rebuild(const std::function<void()>& rebuild) {
  // The size of the original bytes decides for previews too, so changing a role in a large
  // statement also shows the progress window. An OFX has no bytes and is done at once.
  if (bytes_.size() <= kReadWithProgress) {
    rebuild();
    return true;
  }
  frmReadProgress progress(lblFile->text(), this);
  // The work runs off the window thread, so the functions passed in must touch no widgets; they
  // only fill a local result of the caller.
  progress.StartUnmeasured(rebuild);
  context_.prompts.ShowModal(progress);
  // After a cancel the caller's result may never have been filled, so it must not be used when
  // this is false.
  return progress.Done();
}

bool frmImport::ReadStatement() {
  // Read from the box before the work starts, since the worker may not ask a widget.
  const int chosen = cmbEncoding->currentIndex();
  const StatementEncoding encoding = kEncodings[static_cast<size_t>(chosen)];
  const std::string layouts = ReadFileOrNothing(context_.facts.Files().ImportLayoutsFile());
  // The result is collected in a local and the members are replaced only on success; that is what
  // leaves the old rows valid after a cancel.
  std::optional<PreparedStatement> prepared;
  if (!Rebuild([&] {
        prepared =
            PrepareStatement(bytes_, encoding, layouts, setting_, place_.targets, place_.table);
      })) {
    return false;
  }
  shownEncoding_ = chosen;
  ShowStatement(std::move(*prepared));
  return true;
}

void frmImport::ShowStatement(PreparedStatement prepared) {
  // These three are replaced before anything is shown, because ShowRoles reads the rows and the
  // layout, and ShowPreview looks at the named entries.
  named_ = std::move(prepared.named);
  rows_ = std::move(prepared.rows);
  layout_ = std::move(prepared.layout);
  if (named_) {
    lblLayout->setText(QStringLiteral("QIF"));
    roleScroll_->hide();
  } else {
    lblLayout->setText(prepared.remembered ? QStringLiteral("前回と同じ形式")
                                           : QStringLiteral("自動判定"));
    roleScroll_->show();
    ShowRoles();
  }
  ShowPreview(std::move(prepared.preview));
}

// Each column of the statement: its header's words (or its place) over its role.
void frmImport::ShowRoles() {
  // The pointers are dropped before their boxes are deleted with the old strip. A role's own
  // handler must not lead here, as it would delete the box that is still sending its signal; it
  // calls Preview, which leaves the strip alone.
  cmbRoles.clear();
  auto* strip = new QWidget;
  auto* grid = new QGridLayout(strip);
  grid->setContentsMargins(0, 0, 0, 0);
  // The widest row decides the number of columns. With 4 roles and a row of 6 cells, two Ignore
  // roles are added, so each drop-down has a role to change. Starting from the roles' count means
  // none is cut off.
  size_t width = layout_.roles.size();
  for (const CsvRow& row : rows_) width = std::max(width, row.size());
  layout_.roles.resize(width, ColumnRole::Ignore);
  for (size_t column = 0; column < width; ++column) {
    // The header row can be shorter than the widest row. With a header of 3 cells, the fourth
    // column is captioned 4 列目.
    const QString caption = layout_.headerRow && column < rows_[*layout_.headerRow].size()
                                ? ToQString(rows_[*layout_.headerRow][column])
                                : QStringLiteral("%1 列目").arg(column + 1);
    const int at = static_cast<int>(column);
    grid->addWidget(new QLabel(caption), 0, at);
    auto* box = new QComboBox;
    box->setObjectName(QStringLiteral("cmbRole%1").arg(column));
    for (const ColumnRole role : kColumnRoles) box->addItem(ToQString(RoleName(role)));
    // Set before the signal is connected, so building the strip starts no preview.
    box->setCurrentIndex(RoleIndex(layout_.roles[column]));
    grid->addWidget(box, 1, at);
    connect(box, &QComboBox::currentIndexChanged, this, [this, box, column](int chosen) {
      // Preview reads layout_, so the new role has to be stored before the call and the old one
      // kept for a cancel.
      const ColumnRole before = layout_.roles[column];
      layout_.roles[column] = kColumnRoles[static_cast<size_t>(chosen)];
      if (Preview()) return;
      // Cancelled: the rows shown are still those of the role before.
      layout_.roles[column] = before;
      const QSignalBlocker quiet(box);
      box->setCurrentIndex(RoleIndex(before));
    });
    cmbRoles.push_back(box);
  }
  // An empty column after the last takes the spare width and keeps the drop-downs together on the
  // left.
  grid->setColumnStretch(static_cast<int>(width), 1);
  // The old strip goes with its drop-downs.
  roleScroll_->setWidget(strip);
  // Room for the horizontal scroll bar is included, so it does not cover the drop-downs when there
  // are many columns.
  roleScroll_->setFixedHeight(strip->sizeHint().height() +
                              roleScroll_->horizontalScrollBar()->sizeHint().height());
}

QString frmImport::TargetName(LedgerMonth month) {
  // Many rows share a month, so each month's file name is worked out once. The names are kept
  // across previews, which relies on the targets staying the same while the window is open.
  const auto known = targetNames_.find(month);
  if (known != targetNames_.end()) return known->second;
  const TargetLedgers& targets = place_.targets;
  // The open ledger comes first if it takes the month; otherwise the row goes to the folder's file
  // for that month.
  const std::filesystem::path file = OpenLedgerShare(targets.openLedger()).Takes(month)
                                         ? targets.openLedger()
                                         : targets.folder().FileOf(month);
  return targetNames_[month] = PathToQString(file.filename());
}

bool frmImport::Preview() {
  std::optional<ImportPreview> preview;
  if (!Rebuild([&] {
        preview = named_ ? PreviewNamedEntries(*named_, setting_, place_.targets, place_.table)
                         : PreviewImport(rows_, layout_, setting_, place_.targets);
      })) {
    return false;
  }
  ShowPreview(std::move(*preview));
  return true;
}

void frmImport::ShowPreview(ImportPreview preview) {
  std::vector<QString> targets;
  targets.reserve(preview.rows.size());
  // One name per row in the same order, gathered before the rows are moved into the model.
  for (const ImportRow& row : preview.rows) targets.push_back(TargetName(row.Month()));
  unreadable_ = std::move(preview.unreadableRows);
  // Named entries bring only a number of unreadable ones. For a CSV it is the length of the list,
  // whose values are indexes into rows_.
  unreadableCount_ = named_ ? named_->unreadable : unreadable_.size();
  model_->SetRows(std::move(preview.rows), std::move(targets));
  // Follows the list and not the count: without row indexes there is nothing to display.
  cmdUnreadable->setEnabled(!unreadable_.empty());
  ShowCounts();
}

void frmImport::ShowCounts() {
  lblCounts->setText(ToQString(CountsText(model_->rows(), unreadableCount_)));
  // With no ticked row, which includes an empty table, there is nothing to import.
  cmdImport->setEnabled(std::any_of(model_->rows().begin(), model_->rows().end(),
                                    [](const ImportRow& row) { return row.ticked; }));
}

bool frmImport::WriteRules(const std::vector<ImportRule>& rules) {
  const std::filesystem::path file = context_.facts.Files().CategoryRulesFile();
  const std::optional<std::string> old = ReadSmallFileForChange(file);
  // If the old file cannot be read, or the rules cannot be added to it, nothing is written and the
  // existing file is left as it is.
  const std::optional<std::string> bytes = old ? WithImportRules(*old, rules) : std::nullopt;
  // Rules that change nothing count as saved without touching the file.
  if (bytes && (bytes == old || WriteFileAtomically(file, *bytes))) {
    // Later previews use the new rules; the rows already shown are not sorted into categories
    // again here.
    setting_.rules = ParseImportRules(*bytes);
    return true;
  }
  const WarningText warning = RulesSaveFailedWarning();
  context_.prompts.ShowMessage(this, warning.text, warning.title, MessageIcon::Warning,
                               MessageButtons::Ok);
  return false;
}

void frmImport::RememberChoices() {
  const std::filesystem::path file = context_.facts.Files().ImportLayoutsFile();
  const std::optional<std::string> old = ReadSmallFileForChange(file);
  std::optional<std::string> memory = old;
  // The layout is remembered under the header's cells, so a statement without a header row keeps
  // only its default categories.
  if (memory && layout_.headerRow) {
    memory = RememberRoles(*memory, rows_[*layout_.headerRow], layout_.roles);
  }
  if (memory) memory = RememberDefaults(*memory, setting_.defaults);
  // The choices are a convenience for next month: a failure to keep them stops no import.
  if (memory && memory != old) WriteFileAtomically(file, *memory);
}

void frmImport::SaveRule(int row) {
  const ImportRow& chosen = model_->rows()[static_cast<size_t>(row)];
  // A row without a category has nothing to save as a rule.
  if (chosen.code.empty()) return;
  WriteRules({{chosen.text, chosen.code, {}}});
}

void frmImport::cmdUnreadable_Click() {
  // The first rows say what kind they are; a statement's hundred subtotals need no more.
  constexpr size_t kShown = 20;
  QString text = QStringLiteral("明細として読めない行:\n");
  // With 25 unreadable rows, 20 are listed and the last line says ほか 5 行.
  for (size_t i = 0; i < std::min(unreadable_.size(), kShown); ++i) {
    const CsvRow& row = rows_[unreadable_[i]];
    QStringList cells;
    for (const std::u16string& cell : row) cells << ToQString(cell);
    // Indexes start at 0 and the user counts from 1, so index 4 is shown as 5 行目. The cells are
    // filled in last, so a percent sign with a digit in them is not taken for a placeholder.
    text += QStringLiteral("%1 行目: %2\n").arg(unreadable_[i] + 1).arg(cells.join(u','));
  }
  if (unreadable_.size() > kShown)
    text += QStringLiteral("ほか %1 行").arg(unreadable_.size() - kShown);
  context_.prompts.ShowMessage(this, text.trimmed(), QStringLiteral("読めない行"),
                               MessageIcon::Information, MessageButtons::Ok);
}

void frmImport::cmdImport_Click() {
  if (chkSaveRules->isChecked()) {
    std::vector<ImportRule> rules;
    for (const ImportRow& row : model_->rows()) {
      // Only categories the user chose become rules, not those given by a rule or a default. The
      // tick does not matter here.
      if (row.source == CategorySource::Chosen) rules.push_back({row.text, row.code, {}});
    }
    // If the rules cannot be saved the window stays open, and the user can clear the check box and
    // import without them. WriteRules has already shown the warning.
    if (!rules.empty() && !WriteRules(rules)) return;
  }
  RememberChoices();
  accept();
}

}  // namespace velmora
