#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace velmora {

// The amount of a statement's cell as Japanese statements write it: "2310", "3,850",
// "1,200円", "¥1,200" or "￥1,200", full-width digits, and a leading "+" or a leading minus
// as "-", "−", "▲" or "△", or a trailing minus as some banks write it ("1,234-"). A ledger
// holds whole yen, and a Japanese statement never groups digits with ".", so an amount with a
// fraction ("12.5", "1.234") is no amount rather than a rounded one; only the empty fraction
// ".0" or ".00" that exporting programs write after every amount ("1200.00") is left aside.
// Nothing for an empty cell, a cell that is no amount, or one outside the signed 32-bit
// range of the ledger's amounts.
std::optional<int32_t> ReadStatementAmount(std::u16string_view cell);

}  // namespace velmora
