#include "core/import/layout_memory.h"

#include "core/encoding/cp932.h"
#include "core/files/line_file.h"

namespace velmora {

namespace {

std::u16string HeaderKey(const CsvRow& header) {
  std::u16string key;
  for (size_t at = 0; at < header.size(); ++at) {
    if (at > 0) key.push_back(u',');
    // A quoted header cell may hold a comma or a line break, which the line cannot.
    for (const char16_t c : header[at]) {
      key.push_back(c == u',' ? u'，' : (c == u'\r' || c == u'\n') ? u' ' : c);
    }
  }
  return key;
}

bool IsDigit(char16_t c) { return (c >= u'0' && c <= u'9') || (c >= u'０' && c <= u'９'); }

// Card companies name the statement's months in its header ("1月支払金額", "2月繰越残高"), so
// next month's statement of the same issuer differs from this one in those numbers alone:
// headers that differ only in their numbers are one header.
std::u16string HeaderShape(std::u16string_view key) {
  std::u16string shape;
  for (size_t at = 0; at < key.size(); ++at) {
    if (!IsDigit(key[at])) {
      shape.push_back(key[at]);
    } else if (at == 0 || !IsDigit(key[at - 1])) {
      shape.push_back(u'0');
    }
  }
  return shape;
}

std::optional<std::vector<ColumnRole>> ReadRoles(std::u16string_view names) {
  std::vector<ColumnRole> roles;
  while (true) {
    const size_t comma = names.find(u',');
    const std::u16string_view name = names.substr(0, comma);
    bool known = false;
    for (const ColumnRole role : kColumnRoles) {
      if (RoleName(role) == name) {
        roles.push_back(role);
        known = true;
      }
    }
    if (!known) return std::nullopt;
    if (comma == names.npos) return roles;
    names.remove_prefix(comma + 1);
  }
}

// The roles of a line and its header key; nothing for a line of no such form.
std::optional<std::pair<std::vector<ColumnRole>, std::u16string>> ReadLine(std::string_view line) {
  const std::u16string text = DecodeCp932(line);
  const size_t equals = text.find(u'=');
  if (equals == text.npos) return std::nullopt;
  std::optional<std::vector<ColumnRole>> roles =
      ReadRoles(std::u16string_view(text).substr(0, equals));
  if (!roles) return std::nullopt;
  return std::pair{std::move(*roles), text.substr(equals + 1)};
}

}  // namespace

std::u16string_view RoleName(ColumnRole role) {
  switch (role) {
    case ColumnRole::Date:
      return u"日付";
    case ColumnRole::Text:
      return u"内訳";
    case ColumnRole::Amount:
      return u"金額";
    case ColumnRole::Out:
      return u"支払";
    case ColumnRole::In:
      return u"入金";
    case ColumnRole::Ignore:
      break;
  }
  return u"無視";
}

std::optional<std::vector<ColumnRole>> FindRememberedRoles(std::string_view fileBytes,
                                                           const CsvRow& header) {
  const std::u16string shape = HeaderShape(HeaderKey(header));
  std::optional<std::vector<ColumnRole>> found;
  ForEachLine(fileBytes, [&](std::string_view line) {
    auto read = ReadLine(line);
    if (read && HeaderShape(read->second) == shape && read->first.size() == header.size()) {
      found = std::move(read->first);
    }
  });
  return found;
}

std::optional<std::string> RememberRoles(std::string_view fileBytes, const CsvRow& header,
                                         const std::vector<ColumnRole>& roles) {
  const std::u16string key = HeaderKey(header);
  std::u16string line;
  for (const ColumnRole role : roles) {
    if (!line.empty()) line.push_back(u',');
    line.append(RoleName(role));
  }
  std::optional<std::string> encoded = EncodeCp932(line + u"=" + key);
  if (!encoded) return std::nullopt;
  const std::u16string shape = HeaderShape(key);
  std::string bytes;
  ForEachLine(fileBytes, [&](std::string_view kept) {
    const auto read = ReadLine(kept);
    if (read && HeaderShape(read->second) == shape) return;
    bytes.append(kept).append("\r\n");
  });
  return bytes + *encoded + "\r\n";
}

}  // namespace velmora
