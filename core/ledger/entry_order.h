#pragma once

#include <cstddef>
#include <string_view>

#include "core/ledger/ledger.h"

namespace velmora {

// The main list's order: ascending by the date, compared byte by byte on its CP932 bytes
// (for the digits and slashes of a date the same as comparing its characters), with entries
// of equal dates kept in the order they were put into the list.

bool IsInDateOrder(const Ledger& ledger);
// Whether the entry at `at` keeps the date order with its neighbours: for an entry just put
// into a ledger in date order, whether the whole still is.
bool InDateOrderAround(const Ledger& ledger, size_t at);

// Stable: entries of equal dates keep their order. The result is the reordering applied.
Permutation SortByDate(Ledger& ledger);

// The reordering that takes `order` back.
Permutation Inverse(const Permutation& order);
// Where the entry at `before` stands once `order` is applied.
size_t PositionAfter(const Permutation& order, size_t before);

// Where an entry dated `date` (its CP932 bytes) stands when it is put into `sorted` at the
// 0-based position `wanted` and the whole is then stably sorted by date: `wanted` moved into
// the run of the entries of that date. A `wanted` at the end places it after every entry of
// its date.
size_t DatedPosition(const Ledger& sorted, std::string_view date, size_t wanted);

}  // namespace velmora
