/*
 * Checks the Japanese texts that a proxy over QFileSystemModel gives for size, type and date,
 * first as model data and then as they appear in Qt's own file dialog. Both tests build a real
 * folder with fixed modification times, then wait, because the file system model reads folders in
 * the background and its rows arrive through the event loop. The dialog test runs once for each
 * font set, since a text that fits its column in one font may be cut short in another.
 */
#include <gtest/gtest.h>
#include <sys/time.h>

#include <QDateTime>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardPaths>
#include <QTreeView>
#include <filesystem>
#include <string>

#include "support/file_bytes.h"
#include "support/program_fonts.h"
#include "support/shown_text.h"
#include "support/temp_folder.h"
#include "support/wait_until.h"
#include "ui/toolkit/japanese_file_columns.h"

namespace velmora::testing {
namespace {

// Sets access and modification time alike, in whole seconds. The assertion can only leave this
// helper, not the calling test, though the test is still marked as failed.
void SetModified(const std::filesystem::path& file, const QDateTime& when) {
  const timeval times[2] = {{when.toSecsSinceEpoch(), 0}, {when.toSecsSinceEpoch(), 0}};
  ASSERT_EQ(utimes(file.c_str(), times), 0);
}

TEST(JapaneseFileColumns, AFolderAndFilesReadInJapanese) {
  TempFolder folder;
  std::filesystem::create_directory(folder / "2026");
  WriteBytes(folder / "empty.vlm", "");
  WriteBytes(folder / "202612.vlm", std::string(1536, 'x'));
  const QDateTime when(QDate(2027, 1, 3), QTime(9, 30));
  // The times are set after everything is created, since creating or writing an entry would stamp
  // it with the present time again.
  SetModified(folder / "2026", when);
  SetModified(folder / "empty.vlm", when);
  SetModified(folder / "202612.vlm", when);

  QFileSystemModel files;
  const QModelIndex root = files.setRootPath(QString::fromStdString(folder.path().string()));
  ASSERT_TRUE(WaitUntil([&] { return files.rowCount(root) == 3; }));
  JapaneseFileColumns columns;
  columns.setSourceModel(&files);
  // Looks the file up by path in the source model and maps that index through the proxy, so the
  // checks don't depend on the order of the rows.
  const auto shown = [&](const char* name, int column) {
    const QModelIndex source = files.index(QString::fromStdString((folder / name).string()));
    return columns.mapFromSource(source.siblingAtColumn(column)).data().toString();
  };
  EXPECT_EQ(shown("2026", 1), QString());
  EXPECT_EQ(shown("2026", 2), QStringLiteral("フォルダー"));
  EXPECT_EQ(shown("2026", 3), QStringLiteral("2027/01/03 09:30"));
  EXPECT_EQ(shown("empty.vlm", 1), QStringLiteral("0 バイト"));
  // 1536 bytes are 1.5 times 1024.
  EXPECT_EQ(shown("202612.vlm", 1), QStringLiteral("1.5 KB"));
  EXPECT_EQ(shown("202612.vlm", 3), QStringLiteral("2027/01/03 09:30"));
  // The name column is the model's own.
  EXPECT_EQ(shown("202612.vlm", 0), QStringLiteral("202612.vlm"));
}

class JapaneseFileColumnsFontsTest : public ::testing::TestWithParam<FontSet> {};

// Qt's dialog, in its detail view, shows a folder's type and date and a file's size whole in
// either font.
TEST_P(JapaneseFileColumnsFontsTest, TheDialogShowsSizesTypesAndDatesWhole) {
  const auto fonts = UseFonts(GetParam());
  TempFolder folder;
  // The dialog starts as Qt makes it, not with a header that an earlier dialog left in the
  // user's settings.
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                     QString::fromStdString((folder / "settings").string()));
  // QSettings paths hold for the whole process, so the guard puts the usual one back on every way
  // out, including a failed assertion, before other tests run.
  const auto restore = qScopeGuard([] {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
  });
  std::filesystem::create_directory(folder / "2026");
  SetModified(folder / "2026", QDateTime(QDate(2027, 1, 3), QTime(9, 30)));
  WriteBytes(folder / "202612.vlm", std::string(251, 'x'));
  QFileDialog dialog;
  // A native dialog would have neither the tree view looked up below nor a use for the proxy
  // model.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setProxyModel(new JapaneseFileColumns(&dialog));
  FitJapaneseFileColumns(dialog);
  dialog.setViewMode(QFileDialog::Detail);
  dialog.setDirectory(QString::fromStdString(folder.path().string()));
  dialog.show();
  const auto& details = *dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
  ASSERT_TRUE(WaitUntil([&] { return details.model()->rowCount(details.rootIndex()) == 2; }));
  // The folder comes first.
  const auto shown = [&](int row, int column) {
    return ShownText(details, details.model()->index(row, column, details.rootIndex()));
  };
  // Asked repeatedly, because the column widths may settle only after the rows have arrived. On
  // failure the message gives the texts as shown at the end, so a shortened one can be seen.
  EXPECT_TRUE(WaitUntil([&] {
    return shown(0, 2) == QStringLiteral("フォルダー") &&
           shown(0, 3) == QStringLiteral("2027/01/03 09:30") &&
           shown(1, 1) == QStringLiteral("251 バイト");
  })) << shown(0, 2).toStdString()
      << " " << shown(0, 3).toStdString() << " " << shown(1, 1).toStdString();
}

// The lambda names each run after its font set instead of a bare number; the names must be unique
// and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Fonts, JapaneseFileColumnsFontsTest,
                         ::testing::Values(FontSet::Program, FontSet::Fallback),
                         [](const auto& info) { return std::string(FontSetName(info.param)); });

}  // namespace
}  // namespace velmora::testing
