#pragma once

#include <QString>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/encoding/path_text.h"

namespace velmora {

// The core keeps text as UTF-16 and paths as std::filesystem::path; the windows keep QString.

inline QString ToQString(std::u16string_view text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::u16string ToU16String(const QString& text) { return text.toStdU16String(); }

// A path keeps its own bytes through its QString, even those that are no UTF-8 (see PathText).
inline std::filesystem::path ToPath(const QString& path) { return TextPath(ToU16String(path)); }

// Not an overload of ToQString: a std::u16string converts to a path as readily as to a view.
inline QString PathToQString(const std::filesystem::path& path) {
  return ToQString(PathText(path));
}

}  // namespace velmora
