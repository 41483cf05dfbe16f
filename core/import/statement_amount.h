#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace velmora {

// The amount of a statement's cell as Japanese statements write it: "2310", "3,850",
// "1,200円", "¥1,200" or "￥1,200", full-width digits, and a leading "+" or a leading minus
// as "-", "−", "▲" or "△"; a fraction is rounded half to even. Nothing for an empty cell, a
// cell that is no amount, or one outside the signed 32-bit range of the ledger's amounts.
std::optional<int32_t> ReadStatementAmount(std::u16string_view cell);

}  // namespace velmora
