/*
 * Follows a statement from its CSV text to the preview: rows are read, their layout is guessed,
 * and each is compared with the ledger of its own month. One month comes from disk and the other
 * from the open document.
 */
#include "core/import/import_preview.h"

#include <gtest/gtest.h>

#include "support/cp932_text.h"
#include "support/file_bytes.h"
#include "support/temp_folder.h"

namespace velmora {
namespace {

using testing::Cp932;
using testing::WriteBytes;

TEST(PreviewImport, ChecksEachRowAgainstTheLedgerItGoesTo) {
  testing::TempFolder folder;
  // October is on disk; November is open, with an entry not saved yet.
  WriteBytes(folder / "202610.vlm", Cp932(u"2026/10/30,105,ＪＲ東日本,180\r\n"));
  Ledger november = Ledger::Parse(Cp932(u"2026/11/02,107,書店　ひかり堂,2310\r\n"), {});
  // This entry exists only in memory, so the Similar verdict below shows that the open ledger is
  // used instead of its file.
  november.Insert(1, Cp932(u"2026/11/03,101,スーパー,4820"), u"");
  const TargetLedgers targets(folder / "202611.vlm", november, LedgerFolder(folder.path()));

  const std::vector<CsvRow> rows = ReadCsvRows(
      u"ご利用日,ご利用店名,ご利用金額\r\n"
      u"2026/10/30,ＪＲ東日本,180\r\n"
      u"2026/10/31,ＪＲ東日本,180\r\n"
      u"2026/11/02,書店 ひかり堂,2310\r\n"
      u"2026/11/04,ﾏﾙｴﾂ,4820\r\n"
      u"合計,,7490\r\n");
  ImportSetting setting;
  setting.defaults = {u"112", u"001"};
  const ImportPreview preview = PreviewImport(rows, GuessLayout(rows), setting, targets);
  const struct {
    RowVerdict verdict;
    bool ticked;
  } expected[] = {
      {RowVerdict::Duplicate, false},
      {RowVerdict::New, true},
      {RowVerdict::Duplicate, false},
      {RowVerdict::Similar, false},
  };
  ASSERT_EQ(preview.rows.size(), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(preview.rows[i].verdict, expected[i].verdict) << i;
    EXPECT_EQ(preview.rows[i].ticked, expected[i].ticked) << i;
  }
  EXPECT_EQ(preview.rows[1].code, u"112");
  EXPECT_EQ(preview.unreadableRows, std::vector<size_t>{5});
}

}  // namespace
}  // namespace velmora
