/*
 * Checks how program arguments become one request, with a file to open or a complaint where one
 * applies, and pins the exact help and version texts. Parsing takes a plain list of strings, so
 * the cases need no running application.
 */
#include "core/program/command_line.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace velmora {
namespace {

using Request = CommandLine::Request;

// One row of the table below; the complaint is empty unless the request is refused.
struct CommandLineCase {
  std::vector<std::string> arguments;
  Request request;
  std::optional<std::string> file;
  std::string complaint;
};

// A help or version option wins wherever it stands, even beside an unknown option or two files.
// After "--" everything is a file name, so "--help" can be opened as one, and a lone "-" is a file
// name too. Of several unknown options the complaint names the first.
TEST(ParseCommandLine, TellsWhatTheArgumentsAskFor) {
  const CommandLineCase cases[] = {
      {{}, Request::Run, std::nullopt, ""},
      {{"202612.vlm"}, Request::Run, "202612.vlm", ""},
      {{"/home/u/家計簿/202612.vlm"}, Request::Run, "/home/u/家計簿/202612.vlm", ""},
      {{"--help"}, Request::PrintHelp, std::nullopt, ""},
      {{"-h"}, Request::PrintHelp, std::nullopt, ""},
      {{"--version"}, Request::PrintVersion, std::nullopt, ""},
      // Before Qt has taken out its own options, --help and --version are still answered.
      {{"-platform", "offscreen", "--version"}, Request::PrintVersion, std::nullopt, ""},
      {{"a.vlm", "--help", "b.vlm"}, Request::PrintHelp, std::nullopt, ""},
      {{"--", "--help"}, Request::Run, "--help", ""},
      {{"--", "-x.vlm"}, Request::Run, "-x.vlm", ""},
      {{"-"}, Request::Run, "-", ""},
      {{"--verbose"}, Request::Refuse, std::nullopt, "不明なオプションです: --verbose"},
      {{"-x", "-y"}, Request::Refuse, std::nullopt, "不明なオプションです: -x"},
      {{"a.vlm", "b.vlm"}, Request::Refuse, std::nullopt, "開けるファイルは 1 つです"},
  };
  for (const CommandLineCase& c : cases) {
    const CommandLine line = ParseCommandLine(c.arguments);
    const std::string what = ::testing::PrintToString(c.arguments);
    EXPECT_EQ(line.request, c.request) << what;
    EXPECT_EQ(line.file, c.file) << what;
    EXPECT_EQ(line.complaint, c.complaint) << what;
  }
}

// The texts are compared whole, so a new version number or option has to be entered here as well.
TEST(CommandLineTexts, NameTheProgramItsVersionAndItsOptions) {
  EXPECT_EQ(VersionLine(), "Velmora 1.0.3\n");
  EXPECT_EQ(HelpText(),
            "使い方: velmora [ファイル]\n"
            "家計簿 Velmora を起動します。ファイルを指定すると、起動後にその帳簿ファイル (*.vlm) "
            "を開きます。\n"
            "\n"
            "  -h, --help     この説明を表示して終了します\n"
            "      --version  バージョンを表示して終了します\n");
}

}  // namespace
}  // namespace velmora
