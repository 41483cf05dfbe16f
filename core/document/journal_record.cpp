/*
 * Turns journal records into bytes and back. Encoding lays the fields out as a payload, then puts
 * its size and checksum in front; decoding checks that frame before it looks at any field. Both
 * directions must keep the same field order and widths, since the bytes carry no field names.
 * Input that does not decode gives nothing, not a partly filled record.
 */
#include "core/document/journal_record.h"

namespace velmora {
namespace {

// Length and checksum, each four bytes, little-endian.
constexpr size_t kHeaderSize = 8;
// No record is near this; a length above it is damage, not a record to wait for.
constexpr uint32_t kLargestPayload = 64u << 20;

// 32-bit FNV-1a, whose multiplication is meant to wrap. The result is stored in journals, so
// another algorithm would make existing records fail their check.
uint32_t Checksum(std::string_view bytes) {
  uint32_t hash = 0x811c9dc5u;
  for (const char byte : bytes) {
    hash ^= static_cast<unsigned char>(byte);
    hash *= 0x01000193u;
  }
  return hash;
}

// Low byte first whatever the machine's own order: 0x1234 in two bytes becomes 34 12.
void PutNumber(std::string& out, uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

void PutText(std::string& out, std::string_view text) {
  PutNumber(out, text.size(), 4);
  out.append(text);
}

class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}

  std::optional<uint64_t> Number(int bytes) {
    if (bytes_.size() < static_cast<size_t>(bytes)) return std::nullopt;
    uint64_t value = 0;
    for (int i = 0; i < bytes; ++i)
      value |= uint64_t{static_cast<unsigned char>(bytes_[static_cast<size_t>(i)])} << (8 * i);
    bytes_.remove_prefix(static_cast<size_t>(bytes));
    return value;
  }
  std::optional<std::string_view> Text() {
    const std::optional<uint64_t> size = Number(4);
    // The size is held against what is left after its own four bytes, before anything is cut out.
    if (!size || *size > bytes_.size()) return std::nullopt;
    const std::string_view text = bytes_.substr(0, *size);
    bytes_.remove_prefix(*size);
    return text;
  }
  bool AtEnd() const { return bytes_.empty(); }

 private:
  std::string_view bytes_;
};

std::optional<JournalRecord> DecodePayload(std::string_view payload) {
  Reader reader(payload);
  const std::optional<uint64_t> kind = reader.Number(1);
  const std::optional<uint64_t> index = reader.Number(8);
  const std::optional<std::string_view> line = reader.Text();
  const std::optional<std::string_view> name = reader.Text();
  const std::optional<std::string_view> path = reader.Text();
  // Reading goes on after a failed field, so all are checked here before any value is used.
  if (!kind || !index || !line || !name || !path) return std::nullopt;
  std::optional<uint64_t> number;
  std::optional<std::string_view> old;
  std::optional<std::string_view> disk;
  // Bytes left after the path mean the numbered layout: its three fields must then be whole and
  // end the payload exactly.
  if (!reader.AtEnd()) {
    number = reader.Number(8);
    old = reader.Text();
    disk = reader.Text();
    if (!number || !old || !disk || !reader.AtEnd()) return std::nullopt;
  }
  // Checked before the cast, so that no value outside the enumeration gets through; an odd name
  // size cannot be whole two-byte units.
  if (*kind < static_cast<uint64_t>(JournalKind::Base) ||
      *kind > static_cast<uint64_t>(JournalKind::Import) || name->size() % 2 != 0) {
    return std::nullopt;
  }
  JournalRecord record;
  record.kind = static_cast<JournalKind>(*kind);
  record.index = *index;
  record.line = *line;
  for (size_t i = 0; i < name->size(); i += 2) {
    record.name.push_back(static_cast<char16_t>(static_cast<unsigned char>((*name)[i]) |
                                                static_cast<unsigned char>((*name)[i + 1]) << 8));
  }
  record.path = *path;
  record.number = number;
  if (old) record.old = *old;
  if (disk) record.disk = *disk;
  return record;
}

}  // namespace

std::string EncodeJournalRecord(const JournalRecord& record) {
  std::string payload;
  PutNumber(payload, static_cast<uint8_t>(record.kind), 1);
  PutNumber(payload, record.index, 8);
  PutText(payload, record.line);
  std::string name;
  // The name's length prefix counts bytes, not units: three units are stored as 6.
  for (const char16_t unit : record.name) PutNumber(name, unit, 2);
  PutText(payload, name);
  PutText(payload, record.path);
  // A record without a number is one of an earlier version, written as it was.
  if (record.number) {
    PutNumber(payload, *record.number, 8);
    PutText(payload, record.old);
    PutText(payload, record.disk);
  }
  std::string framed;
  framed.reserve(kHeaderSize + payload.size());
  PutNumber(framed, payload.size(), 4);
  PutNumber(framed, Checksum(payload), 4);
  framed.append(payload);
  return framed;
}

std::optional<DecodedRecord> DecodeJournalRecord(std::string_view bytes) {
  Reader header(bytes);
  const std::optional<uint64_t> size = header.Number(4);
  const std::optional<uint64_t> checksum = header.Number(4);
  // Both header reads succeeded by the time of the subtraction, so it cannot wrap. With 20 bytes
  // and a size of 13, 12 < 13 refuses the record.
  if (!size || !checksum || *size > kLargestPayload || bytes.size() - kHeaderSize < *size) {
    return std::nullopt;
  }
  const std::string_view payload = bytes.substr(kHeaderSize, *size);
  if (Checksum(payload) != *checksum) return std::nullopt;
  std::optional<JournalRecord> record = DecodePayload(payload);
  if (!record) return std::nullopt;
  // The header counts too, so a 30-byte payload gives 38, where a following record would start.
  return DecodedRecord{std::move(*record), kHeaderSize + *size};
}

}  // namespace velmora
