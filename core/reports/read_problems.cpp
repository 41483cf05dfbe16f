/*
 * Words the Japanese messages that tell the user which ledgers or small program files could not be
 * read or summed. The year's messages are gathered from its summary in a fixed order: the code
 * file, absent or unreadable months, malformed lines, then the balance carried over. The budget,
 * rules and balance files share one helper and differ only in kind and name. An empty list means
 * that there is nothing to tell.
 */
#include "core/reports/read_problems.h"

#include "core/encoding/path_text.h"
#include "core/files/small_file.h"
#include "core/folder/ledger_month.h"
#include "core/program/program_files.h"
#include "core/text/ascii_text.h"

namespace velmora {
namespace {

// Only the last path component is shown, so messages name no folder.
std::u16string FileName(const std::filesystem::path& file) { return PathText(file.filename()); }

// The program's file names are plain ASCII.
std::u16string ProgramFileName(std::string_view name) { return {name.begin(), name.end()}; }

// What the user is told of one of the program's small files, its kind ("予算ファイル") before
// its name: that it was not read (no `unreadLines`; `state` tells why), or the numbers of its
// lines that do not read.
std::vector<std::u16string> DescribeSmallFileProblems(std::u16string_view kind,
                                                      std::string_view name,
                                                      const std::vector<int>* unreadLines,
                                                      SmallFileState state) {
  const std::u16string prefix = std::u16string(kind) + u" ";
  // The state counts only when there are no line numbers to look at; each state but TooLarge,
  // Missing included, gets the general message below.
  if (!unreadLines && state == SmallFileState::TooLarge) return {prefix + TooLargeText(name)};
  const std::u16string file = prefix + ProgramFileName(name);
  if (!unreadLines) return {file + u" を読めませんでした。"};
  // An empty vector, unlike a null pointer, means that the file was read and no line was refused.
  if (unreadLines->empty()) return {};
  std::u16string lines;
  for (const int line : *unreadLines) {
    if (!lines.empty()) lines += u", ";
    lines += DecimalText(line);
  }
  return {file + u" の " + lines + u" 行目を読めないため無視しました。"};
}

}  // namespace

std::u16string CodeFileMissingText() {
  return u"区分コードファイル " + ProgramFileName(kCategoryFileName) + u" がありません。";
}

std::u16string UnreadableLedgerText(const std::filesystem::path& file) {
  return FileName(file) + u" を読めませんでした。";
}

std::u16string LineRefusalText(const LineRefusal& refusal) {
  std::u16string reason;
  switch (refusal.problem) {
    case LineProblem::Date:
      reason = u"日付を読めません。";
      break;
    case LineProblem::Code:
      reason = u"区分コードを読めません。";
      break;
    case LineProblem::Amount:
      reason = u"金額を数値として読めません。";
      break;
    case LineProblem::SumOutOfRange:
      reason = u"合計が扱える金額の範囲を超えます。";
      break;
  }
  return DecimalText(refusal.line) + u" 行目: " + reason;
}

std::u16string UnknownCarryOverText(const std::filesystem::path& file) {
  return FileName(file) + u" を集計できないため、繰越はわかりません。";
}

std::u16string UnknownBalanceAfterAmountText() {
  return u"金額を数値として読めない記帳があるため、ここからの残高はわかりません。";
}

std::vector<std::u16string> DescribeYearProblems(const YearlySummary& summary) {
  std::vector<std::u16string> problems;
  if (summary.codeFileMissing) problems.push_back(CodeFileMissingText());
  const std::vector<std::filesystem::path> unreadable = summary.UnreadableFiles();
  // An unreadable file shows that the year does have files, so saying there are none would
  // contradict the messages that follow.
  if (summary.monthsRead == 0 && unreadable.empty()) {
    problems.push_back(u"このフォルダには " + DecimalText(summary.year) + u" 年の家計簿ファイル (" +
                       FileName(LedgerMonth{summary.year, 1}.FileName()) + u"～" +
                       FileName(LedgerMonth{summary.year, kMonthsInYear}.FileName()) +
                       u") がありません。");
  }
  for (const std::filesystem::path& file : unreadable) {
    problems.push_back(UnreadableLedgerText(file) + u"この月は集計に含めていません。");
  }
  for (const YearlyMonth* month : summary.MonthsWithMalformedLines()) {
    problems.push_back(FileName(month->file) + u" に家計簿の形でない行が " +
                       DecimalText(month->malformedLines) +
                       u" 行あります (別の文字コードのファイルかもしれません)。");
  }
  // Every balance after the first month that could not be summed is unknown for that month's
  // file, which may lie in a year before.
  if (summary.carryOvers) {
    for (const MonthCarryOver& month : *summary.carryOvers) {
      // A month's opening balance is looked at before its closing one, so the earliest unknown
      // balance names the file. The return leaves both loops after one message, which means a
      // check added below this block would be skipped whenever a balance is unknown.
      for (const CarryOver* carried : {&month.carriedIn, &month.carriedOut}) {
        if (carried->amount) continue;
        problems.push_back(UnknownCarryOverText(carried->unreadableFile));
        return problems;
      }
    }
  }
  return problems;
}

std::vector<std::u16string> DescribeBudgetProblems(const std::optional<BudgetFile>& file,
                                                   SmallFileState state) {
  // The pointer reaches into the caller's object and is used only during the call; a missing
  // object becomes null, which the helper takes as not read.
  return DescribeSmallFileProblems(u"予算ファイル", kBudgetFileName,
                                   file ? &file->unreadLines : nullptr, state);
}

std::vector<std::u16string> DescribeRulesProblems(const std::optional<ImportRulesFile>& file,
                                                  SmallFileState state) {
  return DescribeSmallFileProblems(u"取り込み規則ファイル", kCategoryRulesFileName,
                                   file ? &file->unreadLines : nullptr, state);
}

// Without a BalanceFile there is exactly one message, whatever the state; with one, the state is
// ignored and only its refused lines count.
std::vector<std::u16string> DescribeBalanceProblems(const std::optional<BalanceFile>& file,
                                                    SmallFileState state) {
  return DescribeSmallFileProblems(u"残高ファイル", kBalanceFileName,
                                   file ? &file->unreadLines : nullptr, state);
}

}  // namespace velmora
