#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// One description offered while the user types: the text and the category code last used
// with it.
struct Suggestion {
  std::u16string description;
  std::u16string code;
  bool operator==(const Suggestion&) const = default;
};

// The descriptions of earlier entries, for offering them while a description is typed. They
// are kept as their CP932 bytes: a typed text is a prefix of a description exactly when its
// bytes are a prefix of the description's bytes (a character ends where the text's last byte
// does, since no single-byte character is a lead byte), so a key press costs one encoding of
// the typed text and a binary search, not a decoding of every description.
class CompletionIndex {
 public:
  static constexpr size_t kMostSuggestions = 10;

  // Learns the entries of a ledger file's bytes in their order, so that a later entry's code
  // is the one last used (a line's description and code are cut at its commas as the ledger
  // reader cuts them).
  void LearnLedgerBytes(std::string_view fileBytes);
  // The same for a ledger file that arrives in blocks of whole lines, each valid only while it
  // is learnt, as LedgerFolder::Read hands them: `forEachBlock` calls the function it is given
  // with each block. What a block teaches is copied out of it.
  using LearnBlock = std::function<void(std::string_view wholeLines)>;
  void LearnLedgerBlocks(const std::function<void(const LearnBlock&)>& forEachBlock);
  // One entry put in or taken out of the ledger, as CP932 bytes.
  void Learn(std::string_view description, std::string_view code);
  void Forget(std::string_view description);

  // The descriptions that begin with `typed`, most used first (equal counts in the order of
  // their bytes), at most kMostSuggestions. Nothing for an empty text, one that CP932 cannot
  // hold, or one holding the mark of an invalid byte (see DecodeCp932).
  std::vector<Suggestion> Suggest(std::u16string_view typed) const;

  size_t size() const { return items_.size(); }

 private:
  struct Item {
    std::string description;
    std::string code;
    uint32_t uses = 0;
  };

  // Batches many entries: a hash of the descriptions seen, merged into items_ once.
  class Learner;

  std::vector<Item>::iterator Find(std::string_view description);

  std::vector<Item> items_;  // ascending by description bytes, each description once
};

}  // namespace velmora
