#include "core/import/statement_date.h"

#include <array>
#include <vector>

#include "core/text/comparison_form.h"
#include "core/text/two_digits.h"

namespace velmora {

namespace {

struct Era {
  std::u16string_view name;
  char16_t letter;  // in the comparison form: small
  int firstYear;
};

constexpr std::array<Era, 5> kEras = {{
    {u"明治", u'm', 1868},
    {u"大正", u't', 1912},
    {u"昭和", u's', 1926},
    {u"平成", u'h', 1989},
    {u"令和", u'r', 2019},
}};

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

bool IsSeparator(char16_t c) {
  return c == u'/' || c == u'-' || c == u'.' || c == u'年' || c == u'月';
}

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
  constexpr std::array<int, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // A date without its year may be 2/29 of the leap year it will be given.
  if (month == 2 && (year == 0 || IsLeapYear(year))) return 29;
  return kDays[static_cast<size_t>(month - 1)];
}

// A run of digits and how many there were.
struct Number {
  int value = 0;
  size_t digits = 0;
};

// The numbers of "n sep n sep n" with an optional closing 日; nothing for any other text.
// The era's first year may be written 元.
std::optional<std::vector<Number>> ReadNumbers(std::u16string_view text) {
  std::vector<Number> numbers;
  numbers.reserve(3);
  size_t at = 0;
  while (true) {
    Number number;
    if (numbers.empty() && text.substr(at).starts_with(u"元")) {
      number = {1, 1};
      ++at;
    }
    while (at < text.size() && IsDigit(text[at]) && number.digits < 8) {
      number.value = number.value * 10 + (text[at] - u'0');
      ++number.digits;
      ++at;
    }
    if (number.digits == 0) return std::nullopt;
    numbers.push_back(number);
    if (at == text.size()) break;
    if (text[at] == u'日' && at + 1 == text.size()) break;
    if (!IsSeparator(text[at]) || numbers.size() == 3) return std::nullopt;
    ++at;
  }
  return numbers;
}

// Cards and banks often write the day of the week after the date: "10/14(水)" or, in the
// comparison form of "（水）", the same. It says nothing the date does not.
void RemoveWeekday(std::u16string& text) {
  constexpr std::u16string_view kWeekdays = u"日月火水木金土";
  const size_t size = text.size();
  if (size >= 3 && text[size - 3] == u'(' && kWeekdays.find(text[size - 2]) != kWeekdays.npos &&
      text[size - 1] == u')') {
    text.resize(size - 3);
  }
}

std::optional<StatementDate> Checked(int year, int month, int day) {
  if (month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) return std::nullopt;
  return StatementDate{year, month, day};
}

}  // namespace

std::optional<StatementDate> ReadStatementDate(std::u16string_view cell) {
  std::u16string text = ComparisonForm(cell);
  const size_t start = text.find_first_not_of(u' ');
  if (start == std::u16string::npos) return std::nullopt;
  text.erase(0, start);
  text.erase(std::min(text.find(u' '), text.size()));
  RemoveWeekday(text);

  const Era* era = nullptr;
  for (const Era& candidate : kEras) {
    if (text.starts_with(candidate.name)) {
      text.erase(0, candidate.name.size());
      era = &candidate;
    } else if (!text.empty() && text[0] == candidate.letter) {
      text.erase(0, 1);
      era = &candidate;
    }
    if (era) break;
  }

  const std::optional<std::vector<Number>> numbers = ReadNumbers(text);
  if (!numbers) return std::nullopt;
  const std::vector<Number>& n = *numbers;
  if (era) {
    if (n.size() != 3 || n[0].digits > 2 || n[0].value == 0) return std::nullopt;
    return Checked(era->firstYear + n[0].value - 1, n[1].value, n[2].value);
  }
  if (n.size() == 1) {
    if (n[0].digits != 8) return std::nullopt;
    const int v = n[0].value;
    // A year of four digits, as in the other forms; year 0 would read as none.
    if (v / 10000 < 1000) return std::nullopt;
    return Checked(v / 10000, v / 100 % 100, v % 100);
  }
  if (n.size() == 2) {
    if (n[0].digits > 2 || n[1].digits > 2) return std::nullopt;
    return Checked(0, n[0].value, n[1].value);
  }
  if (n[1].digits > 2 || n[2].digits > 2) return std::nullopt;
  if (n[0].digits == 4 && n[0].value >= 1000) return Checked(n[0].value, n[1].value, n[2].value);
  if (n[0].digits == 2) return Checked(2000 + n[0].value, n[1].value, n[2].value);
  return std::nullopt;
}

int YearBefore(const StatementDate& date, const StatementDate& latest) {
  const bool afterLatest =
      date.month > latest.month || (date.month == latest.month && date.day > latest.day);
  int year = afterLatest ? latest.year - 1 : latest.year;
  // 2/29 goes back to the last leap year.
  while (date.month == 2 && date.day == 29 && !IsLeapYear(year)) --year;
  return year;
}

std::u16string StoredDate(const StatementDate& date) {
  std::u16string year = TwoDigits(static_cast<int16_t>(date.year));
  while (year.size() < 4) year.insert(0, 1, u'0');
  return year + u"/" + TwoDigits(static_cast<int16_t>(date.month)) + u"/" +
         TwoDigits(static_cast<int16_t>(date.day));
}

}  // namespace velmora
