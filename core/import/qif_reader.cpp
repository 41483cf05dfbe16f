/*
 * Turns QIF text into entries in one pass over its lines. ReadQif gathers the fields of one record
 * at a time and hands it to Finish at a "^", at the next "!" header or at the end of the text;
 * Finish adds entries or counts what could not be read. The latest header decides whether records
 * are kept at all. Dates that do not start with the year are rewritten year first, so that
 * ReadStatementDate alone judges the calendar.
 */
#include "core/import/qif_reader.h"

#include <optional>

#include "core/import/statement_amount.h"
#include "core/import/statement_date.h"
#include "core/text/comparison_form.h"

namespace velmora {

namespace {

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// The numbers of a date and the separators between them: "10/14'26" gives 10, 14, 26.
std::optional<StatementDate> ReadQifDate(std::u16string_view text) {
  // A year first is the Japanese and ISO order, which the statement reader knows.
  size_t lead = 0;
  while (lead < text.size() && IsDigit(text[lead])) ++lead;
  if (lead == 4 || lead == 8) return ReadStatementDate(text);
  int numbers[3] = {0, 0, 0};
  size_t digits[3] = {0, 0, 0};
  char16_t separator = 0;
  size_t part = 0;
  // Blanks are passed over, so a padded "1/ 5' 6" reads as 1, 5, 6 and becomes 2006/01/05.
  for (const char16_t c : text) {
    if (IsDigit(c)) {
      if (digits[part] == 4) return std::nullopt;
      numbers[part] = numbers[part] * 10 + (c - u'0');
      ++digits[part];
    } else if ((c == u'/' || c == u'-' || c == u'.' || c == u'\'') && part < 2 && digits[part]) {
      // The first separator alone settles the order: 10/14'26 is month first, 14.10.2026 day
      // first.
      if (part == 0) separator = c;
      ++part;
    } else if (c != u' ') {
      return std::nullopt;
    }
  }
  if (part != 2 || digits[2] == 0) return std::nullopt;
  // Two-digit years are this century's; European exports write day.month.year.
  const int year = digits[2] <= 2 ? 2000 + numbers[2] : numbers[2];
  const bool dayFirst = separator == u'.';
  const int month = dayFirst ? numbers[1] : numbers[0];
  const int day = dayFirst ? numbers[0] : numbers[1];
  const std::u16string stored = StoredDate({year, month, day});
  // The statement reader checks the calendar.
  return ReadStatementDate(stored);
}

struct Split {
  std::u16string category;
  std::u16string memo;
  std::optional<int32_t> amount;
};

// One record, between two "^" lines.
struct Record {
  std::optional<StatementDate> date;
  bool dated = false;
  std::optional<int32_t> amount;
  std::u16string payee, memo, category;
  std::vector<Split> splits;
};

StatementEntry EntryOf(size_t row, const StatementDate& date, std::u16string description,
                       int32_t amount) {
  // Money out is negative in QIF; the least amount has no opposite.
  return {row, date, std::move(description), amount < 0 ? -amount : amount, amount >= 0};
}

void Finish(const Record& record, size_t row, NamedEntries& reading) {
  // Without a date the whole record counts once as unreadable, however many splits it has.
  if (!record.date) {
    ++reading.unreadable;
    return;
  }
  if (record.splits.empty()) {
    if (!record.amount || *record.amount == INT32_MIN) {
      ++reading.unreadable;
      return;
    }
    reading.entries.push_back(
        {EntryOf(row, *record.date, JoinedDescription(record.payee, record.memo), *record.amount),
         record.category});
    return;
  }
  // Splits replace the record's own amount and category: T-1500 with splits of -1000 and -500
  // gives entries of 1000 and 500, both with the same row. An unreadable split is counted alone
  // and the others stay.
  for (const Split& split : record.splits) {
    if (!split.amount || *split.amount == INT32_MIN) {
      ++reading.unreadable;
      continue;
    }
    const std::u16string memo = split.memo.empty() ? record.memo : split.memo;
    reading.entries.push_back(
        {EntryOf(row, *record.date, JoinedDescription(record.payee, memo), *split.amount),
         split.category});
  }
}

// The whole folded line must match, so a header such as "!Account" gives false and ReadQif skips
// the records up to the next header.
bool TakesType(std::u16string_view header) {
  const std::u16string folded = ComparisonForm(header);
  return folded == u"!type:bank" || folded == u"!type:cash" || folded == u"!type:ccard";
}

}  // namespace

bool LooksLikeQif(std::u16string_view text) {
  const size_t start = text.find_first_not_of(u" \r\n");
  if (start == text.npos) return false;
  const std::u16string folded = ComparisonForm(text.substr(start, 8));
  return folded.starts_with(u"!type:") || folded.starts_with(u"!account") ||
         folded.starts_with(u"!option");
}

NamedEntries ReadQif(std::u16string_view text) {
  NamedEntries reading;
  bool taken = false;
  Record record;
  // Set by D, T, U and P only: a record with nothing but other lines is dropped without being
  // counted as unreadable.
  bool open = false;
  // Counts the "^" lines, those of skipped sections included.
  size_t row = 0;
  size_t at = 0;
  while (at <= text.size()) {
    const size_t end = std::min(text.find_first_of(u"\r\n", at), text.size());
    const std::u16string_view line = text.substr(at, end - at);
    at = end + 1;
    if (end < text.size() && text[end] == u'\r' && at < text.size() && text[at] == u'\n') ++at;
    if (line.empty()) {
      if (end == text.size()) break;
      continue;
    }
    const std::u16string value(line.substr(1));
    switch (line[0]) {
      case u'!':
        if (open && taken) Finish(record, row, reading);
        record = {};
        open = false;
        taken = TakesType(line);
        break;
      case u'^':
        if (open && taken) Finish(record, row, reading);
        record = {};
        open = false;
        ++row;
        break;
      case u'D':
        record.date = ReadQifDate(value);
        open = true;
        break;
      case u'T':
      case u'U':
        // The first amount that reads is kept: a U after a T does not replace it, yet can stand in
        // for a T that did not read.
        if (!record.amount) record.amount = ReadStatementAmount(value);
        open = true;
        break;
      case u'P':
        record.payee = value;
        open = true;
        break;
      case u'M':
        record.memo = value;
        break;
      case u'L':
        // "[口座]" is a transfer to another account, no category.
        if (!value.starts_with(u'[')) record.category = value;
        break;
      case u'S':
        record.splits.push_back({value.starts_with(u'[') ? std::u16string() : value, {}, {}});
        break;
      case u'E':
        // E and $ belong to the latest S line; before one they are ignored.
        if (!record.splits.empty()) record.splits.back().memo = value;
        break;
      case u'$':
        if (!record.splits.empty()) record.splits.back().amount = ReadStatementAmount(value);
        break;
      default:
        break;
    }
    if (end == text.size()) break;
  }
  // The last record may lack its "^".
  if (open && taken) Finish(record, row, reading);
  return reading;
}

}  // namespace velmora
