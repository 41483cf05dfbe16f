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
};

struct JournalRecord {
  JournalKind kind = JournalKind::Base;
  uint64_t index = 0;  // 0-based position in display order
  std::string line;    // CP932 bytes, without a line break
  std::u16string name;
  std::string path;  // the file system's bytes of the path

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
