#pragma once

#include <string>

namespace velmora {

struct VersionNumbers {
  int major = 0;
  int minor = 0;
  int revision = 0;
};

// The version of this build of the program.
VersionNumbers ProgramVersion();

// "major.minor.revision" in plain decimal digits: 1.0.3, never the padded 1.00.0003.
std::string VersionText(const VersionNumbers& version);

}  // namespace velmora
