#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QStringList>
#include <QWindow>
#include <system_error>

#include "core/categories/category_file.h"
#include "core/categories/category_table.h"
#include "core/categories/report_categories.h"
#include "core/categories/standard_categories.h"
#include "core/files/small_file.h"
#include "core/program/program_files.h"
#include "core/settings/placement_fit.h"
#include "ui/codes/frm_code_edit.h"
#include "ui/main/entry_list_model.h"
#include "ui/main/frame_margins.h"
#include "ui/main/frm_main.h"
#include "ui/toolkit/input_warnings.h"
#include "ui/toolkit/qt_text.h"
#include "ui/toolkit/report_list_view.h"
#include "ui/toolkit/too_large_warning.h"
#include "ui/toolkit/twips.h"

namespace velmora {

namespace {

constexpr int kWidestFittedColumnTwips = 2400;

bool FileExists(const std::filesystem::path& file) {
  std::error_code ignored;
  return std::filesystem::exists(file, ignored);
}

}  // namespace

void frmMain::InitForm() {
  txtDate->setText(context_.facts.Now().date().toString(QStringLiteral("yyyy/MM/dd")));
  if (FileExists(context_.facts.Files().CategoryFile())) {
    LoadCode();
    return;
  }
  OfferStandardCategories();
  mnuCodeEdit_Click();
}

void frmMain::OfferStandardCategories() {
  enum { kStandard, kOwn };
  const int choice = context_.prompts.Choose(
      this,
      {.text = QStringLiteral("先に区分コードを登録してください\r\n"
                              "区分は、収入か支出かと 2 けたのコード、名前で登録します"
                              "（例: 支出の 01 食費）。"),
       .title = QStringLiteral("注意"),
       .icon = MessageIcon::Information,
       .buttons = {QStringLiteral("標準の区分を使う(&S)"), QStringLiteral("自分で登録する(&M)")},
       .defaultButton = kStandard,
       .escapeButton = kOwn});
  if (choice != kStandard) return;
  // Written at once, so that the household set stands even when the editor is closed unchanged.
  if (WriteCategoryRows(context_.facts.Files().CategoryFile(), StandardCategories()) !=
      SaveOutcome::Saved) {
    context_.prompts.ShowMessage(this, QStringLiteral("区分コードを保存できませんでした。"),
                                 QStringLiteral("保存エラー"), MessageIcon::Warning,
                                 MessageButtons::Ok);
    return;
  }
  LoadCode();
}

void frmMain::LoadCode() {
  cmbCode->clear();
  // The main window's table and the reports' categories, by which the list counts its 残高,
  // come from one read of the file.
  const SmallFile codeFile = ReadSmallFile(context_.facts.Files().CategoryFile());
  const SmallFileState state = codeFile.state;
  state_.categories =
      state == SmallFileState::Read ? ParseCategoryTable(codeFile.bytes) : CategoryTable{};
  state_.reportCategories =
      ReadReportCategories(codeFile.bytes).value_or(std::vector<ReportCategory>{});
  if (state == SmallFileState::TooLarge) {
    WarnTooLarge(context_.prompts, this, context_.facts.Files().CategoryFile());
  } else if (state == SmallFileState::Unreadable) {
    // Only said: the category editor is not offered, as it would write over the file.
    const WarningText warning = UnreadableCategoriesWarning();
    context_.prompts.ShowMessage(this, warning.text, warning.title, MessageIcon::Warning,
                                 MessageButtons::Ok);
  }
  entries_->CountBy(state_.reportCategories);
  QStringList codes;
  QStringList names;
  for (const Category& category : state_.categories.categories) {
    codes.append(ToQString(category.code));
    names.append(ToQString(category.name));
  }
  cmbCode->addItems(names);
  // The list's code and name columns show their caption and every category whole, up to the
  // width the description has by design.
  lvList->FitColumnToTexts(1, codes, kWidestFittedColumnTwips);
  lvList->FitColumnToTexts(2, names, kWidestFittedColumnTwips);
  // Filling the list selects its first item by itself; a table cut short selects none.
  cmbCode->setCurrentIndex(state_.categories.preselectFirst ? 0 : -1);
}

std::u16string frmMain::LoadSettings() {
  // Without a settings file this gives the first-run defaults, which ask before unsaved
  // entries are dropped on exit.
  SmallFileState state = SmallFileState::Read;
  const Settings settings = LoadSettingsFile(context_.facts.Files().SettingsFile(), &state);
  if (state == SmallFileState::TooLarge) {
    WarnTooLarge(context_.prompts, this, context_.facts.Files().SettingsFile());
  }
  state_.preferences = settings;
  if (state_.preferences.saveWindowSize) ApplyPlacement(settings.placement);
  return settings.lastSaveFile;
}

void frmMain::SaveSettings() {
  Settings settings;
  static_cast<Preferences&>(settings) = state_.preferences;
  settings.lastSaveFile = ToU16String(strSaveFilePath());
  settings.placement = CurrentPlacement();
  // A settings file that cannot be written must not keep the window from closing.
  SaveSettingsFile(context_.facts.Files().SettingsFile(), settings);
}

void frmMain::closeEvent(QCloseEvent* event) {
  const bool closing = session_.ConfirmClose();
  // Written at every close request, also a refused one.
  SaveSettings();
  // Closing drops what is still unsaved on purpose: nothing to offer at the next start.
  if (closing) document_.DropJournal();
  event->setAccepted(closing);
}

WindowPlacement frmMain::CurrentPlacement() const {
  WindowPlacement placement;
  const QRect outer = OuterGeometry();
  placement.top = PixelsToTwips(outer.top());
  placement.left = PixelsToTwips(outer.left());
  placement.width = PixelsToTwips(outer.width());
  placement.height = PixelsToTwips(outer.height());
  placement.state = isMinimized()   ? WindowState::Minimized
                    : isMaximized() ? WindowState::Maximized
                                    : WindowState::Normal;
  return placement;
}

void frmMain::ApplyPlacement(const WindowPlacement& placement) {
  std::vector<ScreenArea> screens;
  size_t primary = 0;
  for (const QScreen* screen : QGuiApplication::screens()) {
    if (screen == QGuiApplication::primaryScreen()) primary = screens.size();
    const QRect area = screen->availableGeometry();
    screens.push_back({PixelsToTwips(area.left()), PixelsToTwips(area.top()),
                       PixelsToTwips(area.width()), PixelsToTwips(area.height())});
  }
  const WindowPlacement fitted = FitPlacementToScreens(placement, screens, primary);
  const QRect outer(TwipsToPixels(fitted.left), TwipsToPixels(fitted.top),
                    TwipsToPixels(fitted.width), TwipsToPixels(fitted.height));
  // The settings keep the outer size, frame included; resize() sets the inner size. The frame
  // is known once the platform window exists; a window manager that reports it only after
  // the window is mapped leaves it zero here, and the placement is fitted again then.
  create();
  const QMargins frame = FrameMargins();
  move(outer.topLeft());
  resize(outer.marginsRemoved(frame).size());
  if (frame.isNull()) {
    restoredOuter_ = outer;
    windowHandle()->installEventFilter(this);
  }
  if (placement.state == WindowState::Minimized) restoredState_ = Qt::WindowMinimized;
  if (placement.state == WindowState::Maximized) restoredState_ = Qt::WindowMaximized;
}

// Places the restored outer placement again once the window manager has framed the window;
// without it, every start that restores the placement would add the frame to the window.
void frmMain::FitRestoredPlacementToFrame() {
  // Before the platform window is exposed, the window manager may not have framed it yet.
  if (!restoredOuter_ || !windowHandle()->isExposed() || isMinimized() || isMaximized()) return;
  const QMargins frame = FrameMargins();
  if (frame.isNull()) return;
  const QRect outer = *restoredOuter_;
  restoredOuter_.reset();
  windowHandle()->removeEventFilter(this);
  setGeometry(outer.marginsRemoved(frame));
}

// The first exposure of the platform window comes after the window manager has framed it, but
// the frame it reports then may still be a measurement taken while framing; each move or
// resize that the window manager confirms renews the report.
bool frmMain::eventFilter(QObject* watched, QEvent* event) {
  if (watched == windowHandle()) {
    const QEvent::Type type = event->type();
    // Fitted after the window has taken in the event, so that its own geometry is current.
    if (type == QEvent::Expose || type == QEvent::Move || type == QEvent::Resize) {
      QMetaObject::invokeMethod(this, &frmMain::FitRestoredPlacementToFrame, Qt::QueuedConnection);
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

QMargins frmMain::FrameMargins() const {
  const QWindow* handle = windowHandle();
  if (!handle) return QMargins();
  const QMargins reported = handle->frameMargins();
  return IsPlausibleFrame(reported) ? reported : QMargins();
}

QRect frmMain::OuterGeometry() const { return geometry().marginsAdded(FrameMargins()); }

// A hidden window hands its geometry to the platform only after its show event, so the state
// is applied once the showing is done: then the restored placement is the one the window
// returns to from the minimized or maximized state.
void frmMain::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (restoredState_ == Qt::WindowNoState) return;
  const Qt::WindowState state = restoredState_;
  restoredState_ = Qt::WindowNoState;
  QMetaObject::invokeMethod(
      this, [this, state] { setWindowState(state); }, Qt::QueuedConnection);
}

}  // namespace velmora
