#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// A day of a statement row; year 0 when the statement gave only the month and day.
struct StatementDate {
  int year = 0;
  int month = 0;
  int day = 0;

  friend auto operator<=>(const StatementDate&, const StatementDate&) = default;
};

// The date of a statement's cell in the forms Japanese card companies and banks write:
// 2026/10/14, 2026-10-14, 2026.10.14, 20261014, 2026年10月14日, 26/10/14 (this century), the
// era forms R8.12.5, 令和8年12月5日 or 令和元年5月1日 and H31.4.30, and 10/14 or 10月14日
// without a year; full-width digits and signs read as ASCII, and a day of the week in
// brackets right after the date ("2026/10/14(水)", "10月14日（水）") and a time after a blank
// are left aside. Nothing when the cell reads as no day of the calendar.
std::optional<StatementDate> ReadStatementDate(std::u16string_view cell);

// The year a date without one takes: the one that puts it on or nearest before `latest`,
// the latest full date of the same statement, since a statement lists the days before it was
// made.
int YearBefore(const StatementDate& date, const StatementDate& latest);

// The stored form yyyy/mm/dd of a full date.
std::u16string StoredDate(const StatementDate& date);

}  // namespace velmora
