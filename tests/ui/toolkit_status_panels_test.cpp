#include <gtest/gtest.h>

#include <QLocale>

#include "support/fixed_process_facts.h"
#include "support/status_panel_text.h"
#include "ui/toolkit/status_panels.h"

namespace velmora {
namespace {

TEST(StatusPanelsTest, DateAndTimePanelsFollowTheClock) {
  const QDateTime morning(QDate(2002, 10, 5), QTime(9, 7, 59));
  testing::FixedProcessFacts facts("/tmp", morning);
  StatusPanels panels(facts);
  EXPECT_EQ(testing::PanelText(panels, 1), "");
  EXPECT_EQ(testing::PanelText(panels, 2),
            QLocale::system().toString(QDate(2002, 10, 5), QLocale::ShortFormat));
  EXPECT_EQ(testing::PanelText(panels, 3), "09:07");

  facts.SetNow(QDateTime(QDate(2002, 10, 6), QTime(0, 0)));
  panels.Refresh();
  EXPECT_EQ(testing::PanelText(panels, 2),
            QLocale::system().toString(QDate(2002, 10, 6), QLocale::ShortFormat));
  EXPECT_EQ(testing::PanelText(panels, 3), "00:00");

  panels.SetMessageText("保存しました");
  EXPECT_EQ(testing::PanelText(panels, 1), "保存しました");
}

}  // namespace
}  // namespace velmora
