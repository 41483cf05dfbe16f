#pragma once

#include <QStatusBar>

class QLabel;
class QTimer;

namespace velmora {

class ProcessFacts;

// The main window's status bar: panel 1 holds the program's message text and takes the width
// the others leave (at least 1440 twips); panel 2 shows today's date as yyyy/MM/dd (1200 twips)
// and panel 3 the time as HH:mm (700 twips), both kept current from the process facts' clock.
// The panels are labels named "panel1" to "panel3"; a fourth, "panel4", shows only while its
// mark is set.
class StatusPanels : public QStatusBar {
  Q_OBJECT
 public:
  StatusPanels(ProcessFacts& facts, QWidget* parent = nullptr);

  void SetMessageText(const QString& text);
  // A mark after the time panel ("未記録") while changes are not recorded for a recovery.
  void SetUnprotected(bool unprotected);

  // Reads the clock again; the panels' timer calls it.
  void Refresh();

 private:
  ProcessFacts& facts_;
  QLabel* message_;
  QLabel* date_;
  QLabel* time_;
  QLabel* unprotected_;
  QTimer* timer_;
};

}  // namespace velmora
