/*
 * Carries paths between the text Qt shows and the form PathToQString gives. Coming from Qt, a path
 * without U+FFFD is simply encoded again, while one with it is rebuilt part by part from the left,
 * because a damaged name can only be looked up in the real folder already found for the parts
 * before it. Going to Qt is a plain decoding and reads no folder.
 */
#include "ui/toolkit/qt_file_names.h"

#include <QFile>
#include <QStringList>
#include <filesystem>
#include <optional>
#include <system_error>

#include "ui/toolkit/qt_text.h"

namespace velmora {
namespace {

constexpr QChar kReplacement(0xFFFD);

std::filesystem::path QtPart(const QString& part) {
  const QByteArray bytes = QFile::encodeName(part);
  return std::filesystem::path(std::string(bytes.constData(), static_cast<size_t>(bytes.size())));
}

// The entry of `folder` whose name Qt decodes to `part`; nothing when there is none.
std::optional<std::filesystem::path> NameDecodedAs(const std::filesystem::path& folder,
                                                   const QString& part) {
  // With the error_code forms a missing or unreadable folder does not throw; the loop ends and the
  // part counts as not found.
  std::error_code error;
  for (std::filesystem::directory_iterator entries(folder, error), end; !error && entries != end;
       entries.increment(error)) {
    if (QFile::decodeName(QByteArray::fromStdString(entries->path().filename().native())) == part) {
      return entries->path().filename();
    }
  }
  return std::nullopt;
}

}  // namespace

QString FromQtFileName(const QString& qtPath) {
  if (!qtPath.contains(kReplacement)) return PathToQString(QtPart(qtPath));
  const QStringList parts = qtPath.split(QLatin1Char('/'));
  // Splitting "/a/b" gives "", "a" and "b", so an empty first part stands for the root.
  std::filesystem::path path = parts.front().isEmpty() ? "/" : QtPart(parts.front());
  for (qsizetype i = 1; i < parts.size(); ++i) {
    if (parts[i].isEmpty()) continue;
    const std::optional<std::filesystem::path> found =
        parts[i].contains(kReplacement) ? NameDecodedAs(path, parts[i]) : std::nullopt;
    path /= found ? *found : QtPart(parts[i]);
  }
  return PathToQString(path);
}

QString ToQtFileName(const QString& path) {
  return QFile::decodeName(QByteArray::fromStdString(ToPath(path).native()));
}

}  // namespace velmora
