#pragma once

#include <QString>

class QDialog;
class QLabel;

namespace velmora {

// The line at the top of a month's report, laid out in twips, that states the period it reads
// when a closing day other than 末日 runs the month from payday to payday
// ("期間：2026年12月（11/25〜12/24）"): the title says it too, but a title bar may cut it.
// With 末日 the window stays as it is laid out. With a closing day the window grows by one row
// and every other control moves down by it, so that the line stands above them all.
class PeriodLine {
 public:
  // Call once the window's controls stand at their design places and it has its design size,
  // and before a WindowGrowth is made for it; the line is named lblPeriod.
  explicit PeriodLine(QDialog& window);

  // Makes room for the line for this closing day, or gives it back.
  void Fit(int closingDay);
  // States the period of the ledger for the closing day Fit was given, or that a ledger not
  // named by its month is read whole; the line stays empty for none.
  void Show(const QString& ledgerPath);

  QLabel& label() { return *label_; }

 private:
  void MoveBy(int pixels);

  QDialog& window_;
  QLabel* label_;
  int closingDay_ = 0;
  bool roomMade_ = false;
};

}  // namespace velmora
