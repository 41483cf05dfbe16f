#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

// What the arguments after the program's name ask for.
struct CommandLine {
  enum class Request { Run, PrintHelp, PrintVersion, Refuse };
  Request request = Request::Run;
  // With Run: the ledger to open in place of the automatic load, with the argument's bytes as
  // they are (a Linux name need not be UTF-8), made absolute: it is recorded as the last
  // ledger, which must stay right from any later working folder.
  std::optional<std::filesystem::path> file;
  // With Refuse: what was wrong, for the error stream.
  std::string complaint;
};

// --help and --version win wherever they stand before "--", so that they can be answered
// before the window system's own options are known; after "--" every argument is a file.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

std::string HelpText();
// The name and version, as `velmora --version` prints them.
std::string VersionLine();

}  // namespace velmora
