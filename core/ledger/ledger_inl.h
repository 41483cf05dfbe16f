#pragma once

#include <algorithm>

namespace velmora {

template <typename AppendPiece>
void Ledger::ForEachFilePiece(AppendPiece&& append) const {
  constexpr std::string_view kBreak = "\r\n";
  const std::string_view loaded = *loaded_;
  const auto followedByBreak = [&loaded, kBreak](uint64_t end) {
    return loaded.substr(std::min<uint64_t>(end, loaded.size()), kBreak.size()) == kBreak;
  };
  for (size_t i = 0; i < records_.size();) {
    const uint64_t start = records_[i].offset;
    uint64_t end = start + records_[i].length;
    if ((start & kAdded) != 0 || !followedByBreak(end)) {
      append(BytesAt(start, records_[i].length));
      append(kBreak);
      ++i;
      continue;
    }
    // [start, end) ends in a line whose break follows it in the loaded bytes.
    for (++i; i < records_.size() && records_[i].offset == end + kBreak.size() &&
              followedByBreak(records_[i].offset + records_[i].length);
         ++i) {
      end = records_[i].offset + records_[i].length;
    }
    append(loaded.substr(start, end + kBreak.size() - start));
  }
}

}  // namespace velmora
