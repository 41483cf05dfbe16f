/*
 * Sorts the arguments into files and options in one pass, then settles the request. Help and
 * version return from inside the loop, so they win even over a wrong option before them, while a
 * complaint waits until every argument has been seen. The texts to print are built here as well,
 * for the caller to write out.
 */
#include "core/program/command_line.h"

#include "core/program/version_numbers.h"

namespace velmora {

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  CommandLine line;
  std::vector<std::string> files;
  bool optionsEnded = false;
  for (const std::string& argument : arguments) {
    // A lone "-" counts as a file name, not as an option.
    if (optionsEnded || argument.empty() || argument.front() != '-' || argument == "-") {
      files.push_back(argument);
    } else if (argument == "--") {
      optionsEnded = true;
    } else if (argument == "--help" || argument == "-h") {
      return {CommandLine::Request::PrintHelp, std::nullopt, {}};
    } else if (argument == "--version") {
      return {CommandLine::Request::PrintVersion, std::nullopt, {}};
    } else if (line.complaint.empty()) {
      line.complaint = "不明なオプションです: " + argument;
    }
  }
  // An unknown option is reported in preference to too many files.
  if (line.complaint.empty() && files.size() > 1) line.complaint = "開けるファイルは 1 つです";
  if (!line.complaint.empty()) {
    line.request = CommandLine::Request::Refuse;
  } else if (!files.empty()) {
    line.file = std::filesystem::absolute(std::filesystem::path(files.front()));
  }
  return line;
}

std::string HelpText() {
  return "使い方: velmora [ファイル]\n"
         "家計簿 Velmora を起動します。ファイルを指定すると、起動後にその帳簿ファイル (*.vlm) を"
         "開きます。\n"
         "\n"
         "  -h, --help     この説明を表示して終了します\n"
         "      --version  バージョンを表示して終了します\n";
}

std::string VersionLine() { return "Velmora " + VersionText(ProgramVersion()) + "\n"; }

}  // namespace velmora
