#pragma once

#include <algorithm>

namespace velmora {

// Inline: a load adds a million records.
inline void Ledger::AddRecord(uint64_t place, std::string_view line, uint32_t name) {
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
  const std::string_view loaded = *loaded_;
  const auto followedByBreak = [&loaded, kBreak](uint64_t end) {
    return loaded.substr(std::min<uint64_t>(end, loaded.size()), kBreak.size()) == kBreak;
  };
  for (size_t i = 0; i < records_.size();) {
    const uint64_t start = records_[i].Place();
    uint64_t end = start + LengthOf(records_[i]);
    if ((start & kAdded) != 0 || !followedByBreak(end)) {
      append(BytesAt(start, LengthOf(records_[i])));
      append(kBreak);
      ++i;
      continue;
    }
    // [start, end) ends in a line whose break follows it in the loaded bytes.
    for (++i; i < records_.size() && records_[i].Place() == end + kBreak.size() &&
              followedByBreak(records_[i].Place() + LengthOf(records_[i]));
         ++i) {
      end = records_[i].Place() + LengthOf(records_[i]);
    }
    append(loaded.substr(start, end + kBreak.size() - start));
  }
}

}  // namespace velmora
