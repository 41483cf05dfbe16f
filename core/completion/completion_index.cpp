#include "core/completion/completion_index.h"

#include <algorithm>
#include <deque>
#include <optional>
#include <unordered_map>

#include "core/encoding/cp932.h"
#include "core/files/line_file.h"
#include "core/ledger/entry.h"

namespace velmora {

class CompletionIndex::Learner {
 public:
  // Whether the bytes learnt stay in place until Merge, or go once learnt and are copied.
  enum class Bytes { Stay, Go };

  explicit Learner(CompletionIndex& index, Bytes bytes = Bytes::Stay)
      : index_(index), copies_(bytes == Bytes::Go) {
    seen_.reserve(index.items_.size() + 1024);
    for (size_t i = 0; i < index.items_.size(); ++i) seen_.emplace(index.items_[i].description, i);
  }

  // Unless the bytes go, the views must stay valid until Merge: they point into the ledger or
  // the file's bytes.
  void Add(std::string_view description, std::string_view code) {
    if (description.empty()) return;
    const auto [at, added] = seen_.try_emplace(description, items_.size() + added_.size());
    if (added) {
      std::string_view kept = description;
      if (copies_) {
        // The key then points into a copy that stays, not into the bytes that go.
        kept = kept_.emplace_back(description);
        auto node = seen_.extract(at);
        node.key() = kept;
        seen_.insert(std::move(node));
      }
      added_.push_back({kept, std::string(code), 1});
      return;
    }
    if (at->second < items_.size()) {
      Item& item = items_[at->second];
      ++item.uses;
      item.code.assign(code);
    } else {
      Pending& pending = added_[at->second - items_.size()];
      ++pending.uses;
      pending.code = code;
    }
  }

  void Merge() {
    if (added_.empty()) return;
    // Sorted as views, which is cheaper than sorting the strings made of them.
    std::sort(added_.begin(), added_.end(),
              [](const Pending& a, const Pending& b) { return a.description < b.description; });
    items_.reserve(items_.size() + added_.size());
    const auto old = static_cast<std::ptrdiff_t>(items_.size());
    for (Pending& pending : added_) {
      items_.push_back({std::string(pending.description), std::move(pending.code), pending.uses});
    }
    std::inplace_merge(items_.begin(), items_.begin() + old, items_.end(), ByDescription);
    added_.clear();
  }

 private:
  struct Pending {
    std::string_view description;
    std::string code;
    uint32_t uses = 0;
  };

  static bool ByDescription(const Item& a, const Item& b) { return a.description < b.description; }

  CompletionIndex& index_;
  std::vector<Item>& items_ = index_.items_;
  bool copies_;
  // The copies of the descriptions added when the bytes go; a deque never moves them.
  std::deque<std::string> kept_;
  std::unordered_map<std::string_view, size_t> seen_;
  std::vector<Pending> added_;
};

void CompletionIndex::LearnLedgerBytes(std::string_view fileBytes) {
  Learner learner(*this);
  ForEachLine(fileBytes, [&learner](std::string_view line) {
    const EntryFieldBytes fields = CutEntryLine(line, FindEntryCommas(line));
    learner.Add(fields.description, fields.code);
  });
  learner.Merge();
}

void CompletionIndex::LearnLedgerBlocks(
    const std::function<void(const LearnBlock&)>& forEachBlock) {
  Learner learner(*this, Learner::Bytes::Go);
  forEachBlock([&learner](std::string_view wholeLines) {
    ForEachLine(wholeLines, [&learner](std::string_view line) {
      const EntryFieldBytes fields = CutEntryLine(line, FindEntryCommas(line));
      learner.Add(fields.description, fields.code);
    });
  });
  learner.Merge();
}

// Gives the place where the description is or would be inserted, so callers must test for the end
// and for equality.
std::vector<CompletionIndex::Item>::iterator CompletionIndex::Find(std::string_view description) {
  return std::lower_bound(
      items_.begin(), items_.end(), description,
      [](const Item& item, std::string_view text) { return item.description < text; });
}

void CompletionIndex::Learn(std::string_view description, std::string_view code) {
  if (description.empty()) return;
  const auto at = Find(description);
  if (at == items_.end() || at->description != description) {
    items_.insert(at, {std::string(description), std::string(code), 1});
    return;
  }
  ++at->uses;
  at->code.assign(code);
}

void CompletionIndex::Forget(std::string_view description) {
  const auto at = Find(description);
  if (at == items_.end() || at->description != description) return;
  // The item goes with its last use; until then it keeps the code last learned.
  if (--at->uses == 0) items_.erase(at);
}

std::vector<Suggestion> CompletionIndex::Suggest(std::u16string_view typed) const {
  // A mark of an invalid byte could pair with the next byte of a description, so a byte prefix
  // would no longer be a prefix of characters; nobody types one.
  const auto isSurrogate = [](char16_t c) { return c >= 0xD800 && c <= 0xDFFF; };
  if (typed.empty() || std::any_of(typed.begin(), typed.end(), isSurrogate)) return {};
  const std::optional<std::string> prefix = EncodeCp932(typed);
  if (!prefix) return {};
  // In byte order all descriptions with the prefix stand together, so the scan starts here and
  // ends at the first one without it.
  const auto first = std::lower_bound(
      items_.begin(), items_.end(), *prefix,
      [](const Item& item, const std::string& text) { return item.description < text; });
  // The best so far, most used first; a new item enters only when it beats the last.
  std::vector<const Item*> best;
  best.reserve(kMostSuggestions + 1);
  const auto moreUsed = [](const Item* a, const Item* b) { return a->uses > b->uses; };
  for (auto at = first; at != items_.end() && at->description.starts_with(*prefix); ++at) {
    // With ten held and the last used 3 times, another used 3 times is skipped, while one used 4
    // times pushes the last out.
    if (best.size() == kMostSuggestions && at->uses <= best.back()->uses) continue;
    // upper_bound places an item behind those with an equal count, which keeps them in byte order.
    best.insert(std::upper_bound(best.begin(), best.end(), &*at, moreUsed), &*at);
    if (best.size() > kMostSuggestions) best.pop_back();
  }
  std::vector<Suggestion> suggestions;
  suggestions.reserve(best.size());
  for (const Item* item : best) {
    suggestions.push_back({DecodeCp932(item->description), DecodeCp932(item->code)});
  }
  return suggestions;
}

}  // namespace velmora
