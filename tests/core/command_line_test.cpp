/*
 * Checks what the program does with its arguments, and the texts it prints for its version and
 * help. Each case of the table pairs an argument list with the request, file and complaint it must
 * give, and one loop compares all three. A request for help or the version wins over arguments
 * that would otherwise be refused, such as a second file.
 */
#include "core/program/command_line.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace velmora {
namespace {

using Request = CommandLine::Request;

struct CommandLineCase {
  std::vector<std::string> arguments;
  Request request;
  // No value when no file is to be opened, which also holds for a refused line that names files.
  std::optional<std::filesystem::path> file;
  // Empty except with Refuse. Of several unknown options it names the first, so -x -y complains of
  // -x.
  std::string complaint;
};

TEST(ParseCommandLine, TellsWhatTheArgumentsAskFor) {
  // Relative names come back joined to the working directory, so the expected paths are built from
  // it at run time. After -- even --help is a file name, and so is a lone -.
  const std::filesystem::path here = std::filesystem::current_path();
  const CommandLineCase cases[] = {
      {{}, Request::Run, std::nullopt, ""},
      {{"202612.vlm"}, Request::Run, here / "202612.vlm", ""},
      // A Linux name is bytes, UTF-8 or not: they reach the file as they are.
      {{"bad\xFF\xFE.vlm"}, Request::Run, here / "bad\xFF\xFE.vlm", ""},
      {{"/home/u/家計簿/202612.vlm"}, Request::Run, "/home/u/家計簿/202612.vlm", ""},
      {{"--help"}, Request::PrintHelp, std::nullopt, ""},
      {{"-h"}, Request::PrintHelp, std::nullopt, ""},
      {{"--version"}, Request::PrintVersion, std::nullopt, ""},
      // Before Qt has taken out its own options, --help and --version are still answered.
      {{"-platform", "offscreen", "--version"}, Request::PrintVersion, std::nullopt, ""},
      {{"a.vlm", "--help", "b.vlm"}, Request::PrintHelp, std::nullopt, ""},
      {{"--", "--help"}, Request::Run, here / "--help", ""},
      {{"--", "-x.vlm"}, Request::Run, here / "-x.vlm", ""},
      {{"-"}, Request::Run, here / "-", ""},
      {{"--verbose"}, Request::Refuse, std::nullopt, "不明なオプションです: --verbose"},
      {{"-x", "-y"}, Request::Refuse, std::nullopt, "不明なオプションです: -x"},
      {{"a.vlm", "b.vlm"}, Request::Refuse, std::nullopt, "開けるファイルは 1 つです"},
  };
  for (const CommandLineCase& c : cases) {
    const CommandLine line = ParseCommandLine(c.arguments);
    const std::string what = ::testing::PrintToString(c.arguments);
    EXPECT_EQ(line.request, c.request) << what;
    // By their bytes: path equality would compare them as names.
    EXPECT_EQ(line.file ? line.file->native() : "-none-", c.file ? c.file->native() : "-none-")
        << what;
    EXPECT_EQ(line.complaint, c.complaint) << what;
  }
}

TEST(CommandLineTexts, NameTheProgramItsVersionAndItsOptions) {
  // The text ends in its own line break and holds the version number, so a new version must change
  // this line too.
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
