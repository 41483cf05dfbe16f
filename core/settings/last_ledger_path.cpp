#include "core/settings/last_ledger_path.h"

#include <optional>
#include <string>
#include <string_view>

#include "core/encoding/cp932.h"
#include "core/text/escaped_utf8.h"

namespace velmora {
namespace {

constexpr std::u16string_view kPath = u"Path";
constexpr std::u16string_view kCp932Key = u"LastSaveFile";
constexpr std::u16string_view kUtf8Key = u"LastSaveFileUtf8";

// The bytes StoreLastLedgerPath writes in "LastSaveFile" for `path`: none when CP932 cannot
// hold it or it holds a line break (whose bytes never occur inside a CP932 character).
std::string Cp932KeyBytes(std::u16string_view path) {
  std::optional<std::string> bytes = EncodeCp932(path);
  if (!bytes || bytes->find('\r') != std::string::npos || bytes->find('\n') != std::string::npos) {
    return {};
  }
  return std::move(*bytes);
}

// True when "LastSaveFile" holding `cp932Bytes` reads as what StoreLastLedgerPath wrote there
// for `path`. Other bytes than the ones written may read as the same text where CP932 has two
// forms of one character.
bool HoldsStoredPath(std::string_view cp932Bytes, std::u16string_view path) {
  const std::string stored = Cp932KeyBytes(path);
  return cp932Bytes == stored || DecodeCp932(cp932Bytes) == DecodeCp932(stored);
}

}  // namespace

std::u16string ReadLastLedgerPath(const ProfileFile& profile) {
  const std::string_view cp932Bytes = profile.GetBytes(kPath, kCp932Key).value_or("");
  if (const std::optional<std::string_view> escaped = profile.GetBytes(kPath, kUtf8Key)) {
    std::optional<std::u16string> path = UnescapeUtf8(*escaped);
    if (path && HoldsStoredPath(cp932Bytes, *path)) return std::move(*path);
  }
  return DecodeCp932(cp932Bytes);
}

void StoreLastLedgerPath(ProfileFile& profile, std::u16string_view path) {
  // The profile refuses what CP932 cannot hold.
  if (!profile.Set(kPath, kCp932Key, path)) profile.Set(kPath, kCp932Key, u"");
  profile.Set(kPath, kUtf8Key, EscapeAsUtf8(path));
}

}  // namespace velmora
