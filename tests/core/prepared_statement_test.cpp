/*
 * Checks that PrepareStatement turns the bytes of a card CSV or a QIF statement into a preview of
 * entries, and that ReadImportSetting gathers what such a preview starts from: rules, history and
 * default categories. The first test fills the setting by hand, while the second has it read from
 * files in a temporary folder.
 */
#include "core/import/prepared_statement.h"

#include <gtest/gtest.h>

#include "core/import/layout_memory.h"
#include "support/cp932_text.h"
#include "support/file_bytes.h"
#include "support/temp_folder.h"

namespace velmora {
namespace {

using testing::Cp932;
using testing::WriteBytes;

const CategoryTable kTable =
    ParseCategoryTable(Cp932(u"001,給料\r\n002,賞与\r\n101,食費\r\n105,交通費\r\n"));

const std::string kCard = Cp932(
    u"ご利用日,ご利用店名,ご利用金額\r\n"
    u"2026/10/30,ＪＲ東日本,180\r\n"
    u"2026/10/31,ﾏﾙｴﾂ,2180\r\n");

TEST(PrepareStatement, ReadsEachShapeWithItsLayoutAndPreview) {
  testing::TempFolder folder;
  const Ledger open;
  const TargetLedgers targets(folder / "202610.vlm", open, LedgerFolder(folder.path()));
  ImportSetting setting;
  setting.defaults = {u"101", u"001"};
  const CsvRow header = {u"ご利用日", u"ご利用店名", u"ご利用金額"};
  // The amounts remembered as the column to ignore, so no row reads.
  const std::string memory =
      RememberRoles("", header, {ColumnRole::Date, ColumnRole::Text, ColumnRole::Ignore}).value();
  const struct {
    std::string bytes;
    std::string memory;
    bool qif;
    bool remembered;
    size_t entries;
    size_t unreadable;
  } cases[] = {
      {kCard, "", false, false, 2, 0},
      {kCard, memory, false, true, 0, 2},
      {"!Type:Bank\r\nD2026/10/25\r\nT-180\r\nPJR\r\n^\r\nT-5\r\n^\r\n", "", true, false, 1, 0},
  };
  for (const auto& c : cases) {
    // The card alone gives both rows; with its amount column remembered as ignored, both become
    // unreadable. The second QIF record has an amount but no date: it gives no entry, yet is not
    // counted as unreadable.
    const PreparedStatement prepared =
        PrepareStatement(c.bytes, StatementEncoding::Automatic, c.memory, setting, targets, kTable);
    EXPECT_EQ(prepared.named.has_value(), c.qif);
    EXPECT_EQ(prepared.rows.empty(), c.qif);
    EXPECT_EQ(prepared.remembered, c.remembered);
    EXPECT_EQ(prepared.preview.rows.size(), c.entries);
    EXPECT_EQ(prepared.preview.unreadableRows.size(), c.unreadable);
    if (c.entries > 0) {
      // The setting holds no rule or history, so payments get the default code 101, although the
      // card writes its amounts without a minus sign.
      EXPECT_EQ(prepared.preview.rows[0].code, u"101");
    }
  }
}

TEST(ReadImportSetting, TakesTheRulesTheHistoryAndTheOfferedDefaults) {
  testing::TempFolder folder;
  WriteBytes(folder / "vlmrules.ini", Cp932(u"ＪＲ,105\r\n"));
  WriteBytes(folder / "202609.vlm", Cp932(u"2026/09/03,101,ﾏﾙｴﾂ,2180\r\n"));
  const ImportSetting setting = ReadImportSetting(
      ProgramFiles(folder.path()), LedgerFolder(folder.path()), {2026, 10}, {2026, 11}, kTable);
  ASSERT_EQ(setting.rules.size(), 1u);
  EXPECT_EQ(setting.rules[0].code, u"105");
  // The file holds the name in half-width kana and it is asked for in full width, so the two forms
  // have to count as one.
  EXPECT_EQ(setting.history.MostFrequent(u"マルエツ", false), u"101");
  // Nothing is remembered yet, so the first expenditure and the first income of kTable are
  // offered.
  EXPECT_EQ(setting.defaults.out, u"101");
  EXPECT_EQ(setting.defaults.in, u"001");
  EXPECT_EQ(setting.yearReference, (LedgerMonth{2026, 11}));

  // The defaults remembered from the last import are offered again.
  WriteBytes(folder / "vlmimport.ini", Cp932(u"既定の支払=105\r\n"));
  EXPECT_EQ(ReadImportSetting(ProgramFiles(folder.path()), LedgerFolder(folder.path()), {2026, 10},
                              {2026, 11}, kTable)
                .defaults.out,
            u"105");

  testing::TempFolder empty;
  const ImportSetting none = ReadImportSetting(
      ProgramFiles(empty.path()), LedgerFolder(empty.path()), {2026, 10}, {2026, 11}, kTable);
  // A folder without any of these files is no failure.
  EXPECT_TRUE(none.rules.empty());
}

}  // namespace
}  // namespace velmora
