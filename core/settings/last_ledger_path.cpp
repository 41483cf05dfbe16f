#include "core/settings/last_ledger_path.h"

#include <optional>

#include "core/encoding/cp932.h"
#include "core/text/escaped_utf8.h"

namespace velmora {
namespace {

constexpr std::u16string_view kPath = u"Path";
constexpr std::u16string_view kCp932Key = u"LastSaveFile";
constexpr std::u16string_view kUtf8Key = u"LastSaveFileUtf8";

// What "LastSaveFile" reads back as once StoreLastLedgerPath has stored `path`.
std::u16string Cp932KeyValue(std::u16string_view path) {
  if (path.find_first_of(u"\r\n") != std::u16string_view::npos) return {};
  const std::optional<std::string> bytes = EncodeCp932(path);
  return bytes ? DecodeCp932(*bytes) : std::u16string();
}

}  // namespace

std::u16string ReadLastLedgerPath(const ProfileFile& profile) {
  std::u16string cp932Path = profile.Get(kPath, kCp932Key).value_or(u"");
  const std::optional<std::u16string> escaped = profile.Get(kPath, kUtf8Key);
  if (!escaped) return cp932Path;
  std::optional<std::u16string> path = UnescapeUtf8(*escaped);
  if (!path || Cp932KeyValue(*path) != cp932Path) return cp932Path;
  return std::move(*path);
}

void StoreLastLedgerPath(ProfileFile& profile, std::u16string_view path) {
  // The profile refuses what CP932 cannot hold.
  if (!profile.Set(kPath, kCp932Key, path)) profile.Set(kPath, kCp932Key, u"");
  profile.Set(kPath, kUtf8Key, EscapeAsUtf8(path));
}

}  // namespace velmora
