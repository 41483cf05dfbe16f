#pragma once

#include <gtest/gtest.h>

#include <QLabel>
#include <QStatusBar>
#include <QString>

namespace velmora::testing {

// The text of panel 1 to 3 of a status bar, as the user reads it.
inline QString PanelText(const QStatusBar& bar, int panel) {
  const auto* label = bar.findChild<QLabel*>(QStringLiteral("panel%1").arg(panel));
  EXPECT_NE(label, nullptr) << "no panel " << panel;
  return label ? label->text() : QString();
}

}  // namespace velmora::testing
