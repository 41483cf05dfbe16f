#include "ui/toolkit/qt_prompts.h"

#include <QAbstractButton>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <vector>

#include "ui/toolkit/japanese_file_columns.h"
#include "ui/toolkit/modal_window.h"
#include "ui/toolkit/qt_file_names.h"

namespace velmora {

namespace {

QMessageBox::Icon ToQtIcon(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Information:
      return QMessageBox::Information;
    case MessageIcon::Warning:
      return QMessageBox::Warning;
    case MessageIcon::Question:
      return QMessageBox::Question;
  }
  return QMessageBox::NoIcon;
}

// Standard buttons, so that Qt's translation gives them their Japanese texts.
QMessageBox::StandardButtons ToQtButtons(MessageButtons buttons) {
  switch (buttons) {
    case MessageButtons::Ok:
      return QMessageBox::Ok;
    case MessageButtons::OkCancel:
      return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageButtons::YesNo:
      return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::YesNoCancel:
      return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
  }
  return QMessageBox::Ok;
}

QMessageBox::StandardButton ToQtButton(MessageAnswer answer) {
  switch (answer) {
    case MessageAnswer::Ok:
      return QMessageBox::Ok;
    case MessageAnswer::Cancel:
      return QMessageBox::Cancel;
    case MessageAnswer::Yes:
      return QMessageBox::Yes;
    case MessageAnswer::No:
      return QMessageBox::No;
  }
  return QMessageBox::Ok;
}

// A box closed without a button press answers with its escape button, as Escape would.
MessageAnswer ToAnswer(int pressed, MessageButtons buttons) {
  switch (pressed) {
    case QMessageBox::Ok:
      return MessageAnswer::Ok;
    case QMessageBox::Cancel:
      return MessageAnswer::Cancel;
    case QMessageBox::Yes:
      return MessageAnswer::Yes;
    case QMessageBox::No:
      return MessageAnswer::No;
  }
  switch (buttons) {
    case MessageButtons::Ok:
      return MessageAnswer::Ok;
    case MessageButtons::YesNo:
      return MessageAnswer::No;
    case MessageButtons::OkCancel:
    case MessageButtons::YesNoCancel:
      return MessageAnswer::Cancel;
  }
  return MessageAnswer::Cancel;
}

// A save dialog adds the extension of the filter chosen when the user accepts to a name typed
// without one, so that a ledger saved as "kakeibo" is found again by the ledger filter.
class SuffixOfFilterDialog : public QFileDialog {
 public:
  using QFileDialog::QFileDialog;

 protected:
  void accept() override {
    if (acceptMode() == QFileDialog::AcceptSave) {
      setDefaultSuffix(DefaultSuffixOf(selectedNameFilter()));
    }
    QFileDialog::accept();
  }
};

// Qt's translation gives はい and いいえ their access keys but leaves OK and キャンセル without
// one; they get the keys the program's own dialogs give them.
void GiveAccessKeys(QMessageBox& box) {
  if (QAbstractButton* ok = box.button(QMessageBox::Ok)) ok->setText(QStringLiteral("OK(&O)"));
  if (QAbstractButton* cancel = box.button(QMessageBox::Cancel)) {
    cancel->setText(QStringLiteral("キャンセル(&C)"));
  }
}

QString PlainLines(const QString& text) {
  QString plain = text;
  plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return plain;
}

}  // namespace

MessageAnswer QtPrompts::ShowMessage(QWidget* parent, const QString& text, const QString& title,
                                     MessageIcon icon, MessageButtons buttons,
                                     std::optional<MessageAnswer> defaultButton) {
  QMessageBox box(ToQtIcon(icon), title, PlainLines(text), ToQtButtons(buttons), parent);
  box.setTextFormat(Qt::PlainText);
  GiveAccessKeys(box);
  box.setDefaultButton(ToQtButton(defaultButton.value_or(FirstButton(buttons))));
  return ToAnswer(ExecModal(box), buttons);
}

int QtPrompts::Choose(QWidget* parent, const ChoiceRequest& request) {
  QMessageBox box(ToQtIcon(request.icon), request.title, PlainLines(request.text),
                  QMessageBox::NoButton, parent);
  box.setTextFormat(Qt::PlainText);
  std::vector<QAbstractButton*> buttons;
  for (const QString& caption : request.buttons) {
    buttons.push_back(box.addButton(caption, QMessageBox::AcceptRole));
  }
  box.setDefaultButton(static_cast<QPushButton*>(buttons.at(request.defaultButton)));
  box.setEscapeButton(buttons.at(request.escapeButton));
  ExecModal(box);
  for (size_t i = 0; i < buttons.size(); ++i) {
    if (box.clickedButton() == buttons[i]) return static_cast<int>(i);
  }
  return request.escapeButton;
}

std::optional<QString> QtPrompts::ShowFileDialog(QWidget* parent,
                                                 const FileDialogRequest& request) {
  SuffixOfFilterDialog dialog(parent);
  dialog.setProxyModel(new JapaneseFileColumns(&dialog));
  FitJapaneseFileColumns(dialog);
  if (request.folder) {
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    if (!request.fileName.isEmpty()) dialog.setDirectory(ToQtFileName(request.fileName));
    if (ExecModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
      return std::nullopt;
    }
    return FromQtFileName(dialog.selectedFiles().front());
  }
  const bool overwritePrompt = (request.flags & kFileDialogOverwritePrompt) != 0;
  dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  // An open dialog insists on an existing file unless the caller asked otherwise; a save dialog
  // takes new names anyway.
  dialog.setFileMode(request.save || overwritePrompt ? QFileDialog::AnyFile
                                                     : QFileDialog::ExistingFile);
  dialog.setOption(QFileDialog::DontConfirmOverwrite, !overwritePrompt);
  const QStringList filters = ToQtNameFilters(request.filter);
  if (!filters.isEmpty()) {
    dialog.setNameFilters(filters);
    if (request.filterIndex >= 1 && request.filterIndex <= filters.size()) {
      dialog.selectNameFilter(filters[request.filterIndex - 1]);
    }
  }
  if (!request.fileName.isEmpty()) dialog.selectFile(ToQtFileName(request.fileName));
  if (ExecModal(dialog) != QDialog::Accepted) return std::nullopt;
  const QStringList chosen = dialog.selectedFiles();
  if (chosen.isEmpty()) return std::nullopt;
  return FromQtFileName(chosen.front());
}

void QtPrompts::ShowModal(QDialog& window) { ExecModal(window); }

QStringList ToQtNameFilters(const QString& filter) {
  const QStringList parts = filter.split(QLatin1Char('|'));
  QStringList filters;
  for (qsizetype pair = 0; pair + 1 < parts.size(); pair += 2) {
    const QString& description = parts[pair];
    QString patterns = parts[pair + 1];
    patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
    // Qt reads the patterns from the parentheses that end the text, so a description that
    // already ends with them is the whole filter; one more pair would show them twice.
    const QString shown = QLatin1Char('(') + patterns + QLatin1Char(')');
    filters.append(description.endsWith(shown) ? description
                                               : description + QLatin1Char(' ') + shown);
  }
  return filters;
}

QString DefaultSuffixOf(const QString& qtNameFilter) {
  const qsizetype open = qtNameFilter.lastIndexOf(QLatin1Char('('));
  if (open < 0 || !qtNameFilter.endsWith(QLatin1Char(')'))) return {};
  const QString pattern = qtNameFilter.mid(open + 1, qtNameFilter.size() - open - 2);
  if (!pattern.startsWith(QStringLiteral("*."))) return {};
  const QString suffix = pattern.mid(2);
  for (QChar c : suffix) {
    if (!c.isLetterOrNumber()) return {};
  }
  return suffix;
}

}  // namespace velmora
