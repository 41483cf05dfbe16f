#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QChar>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>
#include <QString>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>

namespace velmora::testing {

// The access key of a caption: the letter after its last "&", upper case; none without one.
inline QChar AccessKey(const QString& caption) {
  const qsizetype at = caption.lastIndexOf(QLatin1Char('&'));
  return at >= 0 && at + 1 < caption.size() ? caption.at(at + 1).toUpper() : QChar();
}

// The width of `button`'s caption, and the room its style leaves for it inside the frame and
// beside a check box's mark; a caption wider than its room is cut.
struct CaptionFit {
  int caption;
  int room;
};
inline CaptionFit FitOfCaption(const QAbstractButton& button) {
  QStyleOptionButton option;
  option.initFrom(&button);
  option.text = button.text();
  QStyle::SubElement room = QStyle::SE_CheckBoxContents;
  if (const auto* push = qobject_cast<const QPushButton*>(&button)) {
    room = QStyle::SE_PushButtonContents;
    if (push->autoDefault()) option.features |= QStyleOptionButton::AutoDefaultButton;
  }
  return {button.fontMetrics().size(Qt::TextShowMnemonic, button.text()).width(),
          button.style()->subElementRect(room, &option, &button).width()};
}

// Every visible push button and check box of `window` itself (not of a window it owns) has an
// access key, shows its caption whole, and shares its key with no other of them, with no label
// that gives its key to a buddy, and with no menu of the window's menu bar.
inline void ExpectButtonsWithTheirOwnKeys(const QWidget& window) {
  const auto inWindow = [&window](const QWidget* widget) {
    return widget->window() == &window && widget->isVisibleTo(&window);
  };
  const auto named = [&window](const QString& caption) {
    return (window.objectName() + QStringLiteral(": ") + caption).toStdString();
  };
  QSet<QChar> keys;
  const auto take = [&](QChar key, const QString& caption) {
    if (key.isNull()) return;
    EXPECT_FALSE(keys.contains(key)) << named(caption);
    keys.insert(key);
  };
  for (const QMenuBar* bar : window.findChildren<QMenuBar*>()) {
    if (!inWindow(bar)) continue;
    for (const QAction* menu : bar->actions()) take(AccessKey(menu->text()), menu->text());
  }
  for (const QLabel* label : window.findChildren<QLabel*>()) {
    if (inWindow(label) && label->buddy()) take(AccessKey(label->text()), label->text());
  }
  for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
    const bool pressed =
        qobject_cast<const QPushButton*>(button) || qobject_cast<const QCheckBox*>(button);
    if (!pressed || !inWindow(button)) continue;
    const QChar key = AccessKey(button->text());
    EXPECT_FALSE(key.isNull()) << named(button->text());
    take(key, button->text());
    const CaptionFit fit = FitOfCaption(*button);
    EXPECT_LE(fit.caption, fit.room) << named(button->text());
  }
}

}  // namespace velmora::testing
