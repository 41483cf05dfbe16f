#pragma once

namespace velmora {

// How writing one of the program's files ended. On anything but Saved the old file is whole.
enum class SaveOutcome {
  Saved,
  Unencodable,  // the text holds a character that the file's encoding cannot represent
  WriteFailed,  // the file could not be created, written, flushed or renamed into place
};

}  // namespace velmora
