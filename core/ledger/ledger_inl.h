/*
 * Packs an added entry's place, length and name into one 64-bit record, and walks the records to
 * produce the file's pieces.
 */
#pragma once

#include <algorithm>

namespace velmora {

// Inline: a load adds a million records.
inline void Ledger::AddRecord(uint64_t place, std::string_view line, uint32_t name) {
  // A line of 70,000 bytes keeps 65,535 here and its true length in longLengths_; one of exactly
  // 65,535 goes there too, since LengthOf looks aside on that value.
  const uint64_t length = std::min<uint64_t>(line.size(), Record::kLengthAside);
  if (length == Record::kLengthAside) longLengths_[place] = static_cast<uint32_t>(line.size());
  const uint64_t nameBits = std::min<uint64_t>(name, Record::kNameAside);
  if (nameBits == Record::kNameAside) farNames_[place] = name;
  records_.push_back({place << (Record::kLengthBits + Record::kNameBits) |
                      length << Record::kNameBits | nameBits});
}

template <typename AppendPiece>
void Ledger::ForEachFilePiece(AppendPiece&& append) const {
  constexpr std::string_view kBreak = "\r\n";
  for (size_t i = 0; i < records_.size(); ++i) {
    append(LineBytes(i));
    append(kBreak);
  }
}

}  // namespace velmora
