#pragma once

#include <compare>
#include <filesystem>
#include <optional>
#include <string>

namespace velmora {

inline constexpr int kMonthsInYear = 12;

// The month a ledger of a folder of months holds, named by its file yyyymm.vlm: 202612.vlm
// holds December 2026. The year has four digits, so it runs from 0000 to 9999.
struct LedgerMonth {
  int year = 0;
  int month = 1;  // 1 to 12

  // The month a ledger file's name gives: six digits and the extension .vlm in any letter
  // case, since a ledger copied from Windows may be 202612.VLM. Nothing for any other name:
  // 202613.vlm, 2026-12.vlm, 202612.vlm.bak, 家計.vlm.
  static std::optional<LedgerMonth> FromFileName(const std::filesystem::path& file);

  // The name the program gives the month's ledger, in small letters: "202612.vlm".
  std::string FileName() const;

  // The month before and the month after; nothing beyond 0000/01 and 9999/12.
  std::optional<LedgerMonth> Previous() const;
  std::optional<LedgerMonth> Next() const;

  friend auto operator<=>(const LedgerMonth&, const LedgerMonth&) = default;
};

}  // namespace velmora
