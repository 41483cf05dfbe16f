#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// One change to the ledger in memory as the journal keeps it: what the user did, so that
// replaying the records on the file they started from gives the ledger the user last saw.
enum class JournalKind : uint8_t {
  Base = 1,  // the file the changes start from (`path`; empty for a new ledger)
  Add,       // an entry stored as `line`, with its category name `name`
  Modify,    // the entry at `index` replaced by `line` and `name`
  Delete,    // the entry at `index` removed
  Rename,    // the ledger now belongs to `path`, which has not been written yet
  Undo,
  Redo,
  AddAll,  // `index` entries, their lines in `line` and names in `name`, each ended by "\n"
  Saved,   // `path` is about to be replaced by the content of fingerprint `disk`
  Import,  // as AddAll, of a statement's rows
};

struct JournalRecord {
  JournalKind kind = JournalKind::Base;
  uint64_t index = 0;  // 0-based position in display order
  std::string line;    // CP932 bytes, without a line break
  std::u16string name;
  std::string path;  // the file system's bytes of the path
  // The record's place in its journal, the base being 0, so that a record lost in between
  // (a write that failed) ends what is read there. Nothing in a journal of an earlier
  // version, whose records carry no number and nothing of what follows.
  std::optional<uint64_t> number;
  std::string old;   // Modify, Delete: the entry's line before the change
  std::string disk;  // Base, Saved: the file's fingerprint as the journal keeps it; may be empty

  friend bool operator==(const JournalRecord&, const JournalRecord&) = default;
};

// A record framed for the journal file: its length, a checksum and its fields, so that a
// record cut short by a crash or damaged on disk is recognised as such.
std::string EncodeJournalRecord(const JournalRecord& record);

// The record at the start of `bytes` and how many bytes it takes; nothing when the bytes hold
// no whole, undamaged record there.
struct DecodedRecord {
  JournalRecord record;
  size_t size = 0;
};
std::optional<DecodedRecord> DecodeJournalRecord(std::string_view bytes);

}  // namespace velmora
