#include <gtest/gtest.h>

#include <QFile>

#include "support/file_bytes.h"
#include "support/temp_folder.h"
#include "ui/toolkit/qt_file_names.h"
#include "ui/toolkit/qt_text.h"

namespace velmora {
namespace {

// Qt's dialog names the file "bad\uFFFD\uFFFD.vlm"; the file the user chose is the one whose
// bytes are "bad\xFF\xFE.vlm".
TEST(QtFileNamesTest, AChosenNameThatIsNoUtf8ComesBackWithItsOwnBytes) {
  testing::TempFolder folder;
  const std::filesystem::path subfolder = folder / "a\xFE";
  std::filesystem::create_directory(subfolder);
  const std::filesystem::path file = subfolder / "bad\xFF\xFE.vlm";
  testing::WriteBytes(file, "2002/10/01,101,a,1\r\n");
  testing::WriteBytes(subfolder / "good.vlm", "");
  const auto qtName = [](const std::filesystem::path& path) {
    return QFile::decodeName(QByteArray::fromStdString(path.native()));
  };
  ASSERT_TRUE(qtName(file).contains(QChar(0xFFFD)));
  EXPECT_EQ(ToPath(FromQtFileName(qtName(file))).native(), file.native());
  EXPECT_EQ(ToPath(FromQtFileName(qtName(subfolder / "good.vlm"))).native(),
            (subfolder / "good.vlm").native());
  // A new name to save under, in a folder that is no UTF-8.
  EXPECT_EQ(ToPath(FromQtFileName(qtName(subfolder / "new.vlm"))).native(),
            (subfolder / "new.vlm").native());
  // What the dialog is started with, as Qt shows it.
  EXPECT_EQ(ToQtFileName(PathToQString(file)), qtName(file));
}

}  // namespace
}  // namespace velmora
