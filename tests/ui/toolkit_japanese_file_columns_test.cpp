#include <gtest/gtest.h>
#include <sys/time.h>

#include <QDateTime>
#include <QFileSystemModel>
#include <filesystem>
#include <string>

#include "support/file_bytes.h"
#include "support/temp_folder.h"
#include "support/wait_until.h"
#include "ui/toolkit/japanese_file_columns.h"

namespace velmora::testing {
namespace {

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
  SetModified(folder / "2026", when);
  SetModified(folder / "empty.vlm", when);
  SetModified(folder / "202612.vlm", when);

  QFileSystemModel files;
  const QModelIndex root = files.setRootPath(QString::fromStdString(folder.path().string()));
  ASSERT_TRUE(WaitUntil([&] { return files.rowCount(root) == 3; }));
  JapaneseFileColumns columns;
  columns.setSourceModel(&files);
  const auto shown = [&](const char* name, int column) {
    const QModelIndex source = files.index(QString::fromStdString((folder / name).string()));
    return columns.mapFromSource(source.siblingAtColumn(column)).data().toString();
  };
  EXPECT_EQ(shown("2026", 1), QString());
  EXPECT_EQ(shown("2026", 2), QStringLiteral("フォルダー"));
  EXPECT_EQ(shown("2026", 3), QStringLiteral("2027/01/03 09:30"));
  EXPECT_EQ(shown("empty.vlm", 1), QStringLiteral("0 バイト"));
  EXPECT_EQ(shown("202612.vlm", 1), QStringLiteral("1.5 KB"));
  EXPECT_EQ(shown("202612.vlm", 3), QStringLiteral("2027/01/03 09:30"));
  // The name column is the model's own.
  EXPECT_EQ(shown("202612.vlm", 0), QStringLiteral("202612.vlm"));
}

}  // namespace
}  // namespace velmora::testing
