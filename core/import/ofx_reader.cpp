#include "core/import/ofx_reader.h"

#include <libofx/libofx.h>

#include <cmath>
#include <cstdint>
#include <ctime>
#include <mutex>

#include "core/import/statement_encoding.h"
#include "core/text/comparison_form.h"

namespace velmora {

namespace {

// libofx prints what it parses to the console unless told not to; its switches are global.
void QuietLibofx() {
  static std::once_flag once;
  std::call_once(once, [] {
    for (int* flag : {&ofx_PARSER_msg, &ofx_DEBUG_msg, &ofx_DEBUG1_msg, &ofx_DEBUG2_msg,
                      &ofx_DEBUG3_msg, &ofx_DEBUG4_msg, &ofx_DEBUG5_msg, &ofx_STATUS_msg,
                      &ofx_INFO_msg, &ofx_WARNING_msg, &ofx_ERROR_msg}) {
      *flag = 0;
    }
  });
}

std::u16string TextOf(const char* field, int valid) {
  if (!valid) return {};
  // libofx gives UTF-8 where it could convert the file's charset, the bytes as they were
  // otherwise.
  return DecodeStatement(field, StatementEncoding::Automatic).text;
}

struct Reading {
  NamedEntries entries;
  size_t transactions = 0;
};

int TakeTransaction(const OfxTransactionData data, void* context) {
  Reading& reading = *static_cast<Reading*>(context);
  const size_t row = reading.transactions++;
  // A ledger holds whole yen: an amount with a fraction is no entry rather than a rounded one.
  const double whole =
      data.amount_valid && std::trunc(data.amount) == data.amount ? data.amount : NAN;
  if (!data.date_posted_valid || !(std::fabs(whole) <= INT32_MAX)) {
    ++reading.entries.unreadable;
    return 0;
  }
  const time_t posted = data.date_posted;
  std::tm day{};
  if (!localtime_r(&posted, &day)) {
    ++reading.entries.unreadable;
    return 0;
  }
  const StatementDate date{day.tm_year + 1900, day.tm_mon + 1, day.tm_mday};
  // The ledger writes a year in four digits; a date posted outside them is no row.
  if (date.year < 1000 || date.year > 9999) {
    ++reading.entries.unreadable;
    return 0;
  }
  const auto amount = static_cast<int32_t>(whole);
  // On a card a credit is a refund, which lowers its category's spending.
  const bool card = data.account_ptr && data.account_ptr->account_type_valid &&
                    data.account_ptr->account_type == OfxAccountData::OFX_CREDITCARD;
  StatementEntry entry{
      row, date,
      JoinedDescription(TextOf(data.name, data.name_valid), TextOf(data.memo, data.memo_valid)),
      card ? -amount : (amount < 0 ? -amount : amount), !card && amount >= 0};
  reading.entries.entries.push_back({std::move(entry), {}});
  return 0;
}

}  // namespace

bool LooksLikeOfx(std::string_view bytes) {
  const std::u16string head =
      ComparisonForm(DecodeStatement(bytes.substr(0, 1024), StatementEncoding::Automatic).text);
  return head.find(u"ofxheader") != std::u16string::npos ||
         head.find(u"<ofx>") != std::u16string::npos;
}

std::optional<NamedEntries> ReadOfx(const std::filesystem::path& file) {
  QuietLibofx();
  Reading reading;
  LibofxContextPtr context = libofx_get_new_context();
  ofx_set_transaction_cb(context, TakeTransaction, &reading);
  const int result = libofx_proc_file(context, file.c_str(), AUTODETECT);
  libofx_free_context(context);
  if (result != 0 && reading.transactions == 0) return std::nullopt;
  return std::move(reading.entries);
}

}  // namespace velmora
