#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace velmora::bench {

// A category code file of `count` categories (income first, then expenditure), CP932, CR LF.
std::string MakeCategoryFile(size_t count);

// A ledger of `lines` entries of one month in date order, with Japanese descriptions and
// codes from MakeCategoryFile(categories), CP932, CR LF: about 31 bytes a line.
std::string MakeLedgerFile(size_t lines, size_t categories);

// The lines of a file (each ended by CR LF) in a fixed random order: a ledger whose entries
// were typed in any order.
std::string ShuffledLines(const std::string& file);

// Writes `content` to `file` and returns the path.
std::filesystem::path WriteSample(const std::filesystem::path& file, const std::string& content);

}  // namespace velmora::bench
