#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "core/ledger/entry.h"

namespace velmora {

// The main list's order: ascending by the date text, compared code unit by code unit, with
// entries of equal dates kept in the order they were put into the list.

bool IsInDateOrder(const std::vector<Entry>& entries);

// Stable: entries of equal dates keep their order.
void SortByDate(std::vector<Entry>& entries);

// Where an entry dated `date` stands when it is put into `sorted` at the 0-based position
// `wanted` and the whole is then stably sorted by date: `wanted` moved into the run of the
// entries of that date. A `wanted` at the end places it after every entry of its date.
size_t DatedPosition(const std::vector<Entry>& sorted, std::u16string_view date, size_t wanted);

}  // namespace velmora
