#pragma once

#include <QString>
#include <filesystem>
#include <string>
#include <string_view>

namespace velmora {

// The core keeps text as UTF-16 and paths as std::filesystem::path; the windows keep QString.

inline QString ToQString(std::u16string_view text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::u16string ToU16String(const QString& text) { return text.toStdU16String(); }

inline std::filesystem::path ToPath(const QString& path) {
  const QByteArray utf8 = path.toUtf8();
  return std::filesystem::path(std::u8string(reinterpret_cast<const char8_t*>(utf8.constData()),
                                             static_cast<size_t>(utf8.size())));
}

// Not an overload of ToQString: a std::u16string converts to a path as readily as to a view.
inline QString PathToQString(const std::filesystem::path& path) {
  const std::u8string utf8 = path.u8string();
  return QString::fromUtf8(reinterpret_cast<const char*>(utf8.data()),
                           static_cast<qsizetype>(utf8.size()));
}

}  // namespace velmora
