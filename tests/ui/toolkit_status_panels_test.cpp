#include <gtest/gtest.h>

#include <QLocale>
#include <QTimer>

#include "support/fixed_process_facts.h"
#include "support/status_panel_text.h"
#include "ui/toolkit/status_panels.h"

namespace velmora::testing {
namespace {

struct MomentCase {
  QDateTime now;
  const char* date;
  const char* time;
};

// The test run pins the system locale to C, whose short date is "5 Oct 2002"; the default
// locale is changed here as well, so that neither can reach the panels.
TEST(StatusPanelsTest, DateAndTimeReadTheSameInEveryLocale) {
  const MomentCase moments[] = {
      {QDateTime(QDate(2002, 10, 5), QTime(9, 7, 59)), "2002/10/05", "09:07"},
      {QDateTime(QDate(2026, 12, 20), QTime(21, 45)), "2026/12/20", "21:45"},
      {QDateTime(QDate(2027, 1, 1), QTime(0, 0)), "2027/01/01", "00:00"},
  };
  // Remembers the default locale, which is global to the process and must be put back for later
  // tests.
  const QLocale original;
  for (const QLocale& locale : {QLocale(QLocale::English, QLocale::UnitedStates),
                                QLocale(QLocale::German, QLocale::Germany),
                                QLocale(QLocale::Japanese, QLocale::Japan), QLocale::c()}) {
    QLocale::setDefault(locale);
    FixedProcessFacts facts("/tmp", moments[0].now);
    StatusPanels panels(facts);
    for (const MomentCase& moment : moments) {
      facts.SetNow(moment.now);
      panels.Refresh();
      EXPECT_EQ(PanelText(panels, 2), moment.date) << locale.name().toStdString();
      // Seconds are cut off, not rounded: 09:07:59 reads "09:07".
      EXPECT_EQ(PanelText(panels, 3), moment.time) << locale.name().toStdString();
    }
  }
  QLocale::setDefault(original);
}

TEST(StatusPanelsTest, PanelsFollowTheClockByThemselves) {
  FixedProcessFacts facts("/tmp", QDateTime(QDate(2026, 12, 20), QTime(23, 59, 30)));
  StatusPanels panels(facts);
  EXPECT_EQ(PanelText(panels, 1), "");
  EXPECT_EQ(PanelText(panels, 2), "2026/12/20");
  EXPECT_EQ(PanelText(panels, 3), "23:59");

  // The panels' own timer reads the clock every second; its tick is given here at once.
  auto* const timer = panels.findChild<QTimer*>();
  ASSERT_NE(timer, nullptr);
  EXPECT_TRUE(timer->isActive());
  EXPECT_EQ(timer->interval(), 1000);
  facts.SetNow(QDateTime(QDate(2026, 12, 21), QTime(0, 0, 1)));
  ASSERT_TRUE(QMetaObject::invokeMethod(timer, "timeout"));
  EXPECT_EQ(PanelText(panels, 3), "00:00");
  EXPECT_EQ(PanelText(panels, 2), "2026/12/21");

  panels.SetMessageText("保存しました");
  EXPECT_EQ(PanelText(panels, 1), "保存しました");
}

}  // namespace
}  // namespace velmora::testing
