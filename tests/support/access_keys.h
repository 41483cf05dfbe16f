#pragma once

#include <gtest/gtest.h>

#include <QChar>
#include <QPushButton>
#include <QSet>
#include <QString>
#include <QWidget>

namespace velmora::testing {

// The access key of a caption: the letter after its last "&", upper case; none without one.
inline QChar AccessKey(const QString& caption) {
  const qsizetype at = caption.lastIndexOf(QLatin1Char('&'));
  return at >= 0 && at + 1 < caption.size() ? caption.at(at + 1).toUpper() : QChar();
}

// Every push button of `window` has an access key that no other of its buttons shares, and is
// wide enough for its caption.
inline void ExpectButtonsWithTheirOwnKeys(const QWidget& window) {
  QSet<QChar> keys;
  for (const QPushButton* button : window.findChildren<QPushButton*>()) {
    const QChar key = AccessKey(button->text());
    EXPECT_FALSE(key.isNull()) << button->text().toStdString();
    EXPECT_FALSE(keys.contains(key)) << button->text().toStdString();
    EXPECT_GE(button->width(), button->sizeHint().width()) << button->text().toStdString();
    keys.insert(key);
  }
}

}  // namespace velmora::testing
