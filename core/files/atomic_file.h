#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

#include "core/files/byte_sink.h"
#include "core/files/file_fingerprint.h"

namespace velmora {

// Writes the content that `writeContent` appends to the sink as the file at `target`. A
// symbolic link is followed, so the file it points to gets the content and the link stays.
// The content goes to a temporary file in the target's folder, is flushed and fsynced and the
// temporary file renamed over the target; the replacement keeps the old file's permissions
// (without set-user-ID and set-group-ID) and, for the superuser, its owner and group, while a
// new file gets the permissions the umask gives. Temporary files that a save of the same file
// left behind when it was killed are removed first. On false the old file is untouched and no
// temporary file is left behind.
//
// Where no temporary file may be made in the folder but the file itself may be written, the
// file is written in place and fsynced instead: then a failure or a crash while it is written
// leaves the new bytes up to that point followed by the rest of the old ones.
//
// `beforeReplacing`, when given, runs just before the new content takes the old one's place,
// once it is durable; when it returns false the old file stays and so does the result false.
// A ledger's backup is made there: its rename then goes to the disk with the file's own, in
// one flush of the folder, and not with the content's flush.
//
// `written`, when given, gets the fingerprint of the new file, taken from the file as written
// rather than looked up again by its name; nothing where it could not be read. Its content is
// known to `beforeReplacing` already (the status then is the temporary file's), except for a
// file written in place.
bool WriteFileAtomically(const std::filesystem::path& target,
                         const std::function<void(ByteSink&)>& writeContent,
                         const std::function<bool()>& beforeReplacing = {},
                         std::optional<FileFingerprint>* written = nullptr);

bool WriteFileAtomically(const std::filesystem::path& target, std::string_view content);

}  // namespace velmora
