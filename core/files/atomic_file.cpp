/*
 * Hands `content` to SaveFile as a single piece; every result other than Saved comes back as
 * false.
 */
#include "core/files/atomic_file.h"

#include "core/files/save_file.h"

namespace velmora {

bool WriteFileAtomically(const std::filesystem::path& target, std::string_view content) {
  return SaveFile::Save(target, [content](ByteSink& sink) { sink.Append(content); },
                        {.inPlace = true}) == SaveResult::Saved;
}

}  // namespace velmora
