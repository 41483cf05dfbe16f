/*
 * Looks at the entry itself; a failed look yields false instead of throwing.
 */
#include "core/files/entry_exists.h"

#include <system_error>

namespace velmora {

bool EntryExists(const std::filesystem::path& file) {
  std::error_code ignored;
  return std::filesystem::exists(std::filesystem::symlink_status(file, ignored));
}

}  // namespace velmora
