/*
 * Hands out the constants of program_version.h as one value, and writes such a value as text
 * joined by dots.
 */
#include "core/program/version_numbers.h"

#include "program_version.h"

namespace velmora {

VersionNumbers ProgramVersion() {
  return {kProgramVersionMajor, kProgramVersionMinor, kProgramVersionRevision};
}

std::string VersionText(const VersionNumbers& version) {
  return std::to_string(version.major) + "." + std::to_string(version.minor) + "." +
         std::to_string(version.revision);
}

}  // namespace velmora
