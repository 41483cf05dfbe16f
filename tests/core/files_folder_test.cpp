/*
 * Checks where the program keeps its files: in its own folder or in the user's configuration
 * folder. ChooseFilesFolder decides from facts handed to it, while PrepareFilesFolder finds those
 * facts on the disk and makes the configuration folder if it is chosen and missing. The
 * environment is passed in as values, so the tests work in temporary folders and leave the real
 * home alone.
 */
#include "core/program/files_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "support/temp_folder.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

// The environment holds XDG_CONFIG_HOME and then HOME; std::nullopt stands for a variable that is
// not set.
struct FolderCase {
  const char* what;
  bool installed;
  bool writable;
  ConfigurationEnvironment environment;
  fs::path expected;
};

TEST(ChooseFilesFolder, NextToAWritableCopyElseTheUsersConfigurationFolder) {
  const fs::path program = "/opt/velmora/bin";
  const ConfigurationEnvironment both{"/home/u/.cfg", "/home/u"};
  // The program's folder is taken if it is writable and not an installed one. Otherwise
  // XDG_CONFIG_HOME is tried, then .config under HOME, and a value that is empty or relative is
  // passed over: cfg with /home/u gives /home/u/.config/velmora. If neither serves, the program's
  // folder is the answer even where it cannot be written.
  const FolderCase cases[] = {
      {"a build folder or a portable copy", false, true, both, program},
      {"a copy in a folder it may not write", false, false, both, "/home/u/.cfg/velmora"},
      {"installed, run by the superuser", true, true, both, "/home/u/.cfg/velmora"},
      {"installed, XDG_CONFIG_HOME set", true, false, both, "/home/u/.cfg/velmora"},
      {"installed, only HOME", true, false, {std::nullopt, "/home/u"}, "/home/u/.config/velmora"},
      {"installed, XDG_CONFIG_HOME empty", true, false, {"", "/home/u"}, "/home/u/.config/velmora"},
      {"installed, XDG_CONFIG_HOME relative",
       true,
       false,
       {"cfg", "/home/u"},
       "/home/u/.config/velmora"},
      {"installed, no home at all", true, false, {std::nullopt, std::nullopt}, program},
      {"installed, a relative HOME", true, false, {std::nullopt, "u"}, program},
      {"the superuser without a home", true, true, {std::nullopt, std::nullopt}, program},
  };
  for (const FolderCase& c : cases) {
    EXPECT_EQ(ChooseFilesFolder({program, c.installed, c.writable}, c.environment), c.expected)
        << c.what;
  }
}

TEST(InstalledProgramFolders, AreThoseOfTheInstallAndOfThePackage) {
  const std::vector<fs::path> folders = InstalledProgramFolders();
  ASSERT_EQ(folders.size(), 2u);
  // A relative folder would mean another place with each folder the program is started from.
  EXPECT_TRUE(folders[0].is_absolute()) << folders[0];
  EXPECT_EQ(folders[1], fs::path("/usr/bin"));
}

// A folder the program may write stands for the installed one: the tests may run as root, who
// may write /usr/bin, and that is the case the rule is for.
TEST(PrepareFilesFolder, AnInstalledProgramKeepsItsFilesInTheHomeThoughItMayWriteItsFolder) {
  testing::TempFolder program;
  testing::TempFolder home;
  fs::create_directory(program / "bin");
  // The link has another path but leads to the same folder, so comparing the paths as text would
  // miss it.
  fs::create_directory_symlink(program / "bin", program / "link");
  const struct {
    const char* what;
    std::vector<fs::path> installed;
    fs::path expected;
  } cases[] = {
      {"installed there", {program / "bin"}, home / ".config" / "velmora"},
      {"installed there, named by a link", {program / "link"}, home / ".config" / "velmora"},
      {"installed in another folder", {"/usr/bin", program.path()}, program / "bin"},
      {"installed nowhere that exists", {program / "missing"}, program / "bin"},
  };
  // A listed folder counts only if it is the program's own: its parent does not, and one that does
  // not exist is passed over. The home is shared by the cases, so a configuration folder already
  // there must not sway the last two.
  for (const auto& c : cases) {
    EXPECT_EQ(
        PrepareFilesFolder(program / "bin", c.installed, {std::nullopt, home.path().string()}),
        c.expected)
        << c.what;
  }
}

TEST(PrepareFilesFolder, AWritableProgramFolderIsKeptAsItIs) {
  testing::TempFolder program;
  testing::TempFolder home;
  EXPECT_EQ(PrepareFilesFolder(program.path(), {"/usr/bin"}, {std::nullopt, home.path().string()}),
            program.path());
  // The configuration folder is not made when it is not used.
  EXPECT_FALSE(fs::exists(home / ".config"));
}

// A folder the program cannot write stands here for the system's: a missing one, since the
// tests may run as root, who may write anywhere.
TEST(PrepareFilesFolder, MakesTheMissingConfigurationFoldersForTheirOwnerAlone) {
  testing::TempFolder program;
  testing::TempFolder home;
  const fs::path folder =
      PrepareFilesFolder(program / "missing", {"/usr/bin"}, {std::nullopt, home.path().string()});
  EXPECT_EQ(folder, home / ".config" / "velmora");
  ASSERT_TRUE(fs::is_directory(folder));
  // Two levels are missing, .config and velmora, and both must be made with rights for the owner
  // only.
  EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all);
  EXPECT_EQ(fs::status(home / ".config").permissions(), fs::perms::owner_all);
}

TEST(PrepareFilesFolder, KeepsAnExistingConfigurationFolderAsItIs) {
  testing::TempFolder program;
  testing::TempFolder config;
  fs::create_directory(config / "velmora");
  // Rights of 750, unlike the 700 a new folder gets, so that a change to them would show.
  fs::permissions(config / "velmora",
                  fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
  // HOME names a folder that does not exist, since XDG_CONFIG_HOME alone must settle the choice.
  EXPECT_EQ(PrepareFilesFolder(program / "missing", {"/usr/bin"},
                               {config.path().string(), "/nonexistent"}),
            config / "velmora");
  EXPECT_EQ(fs::status(config / "velmora").permissions(),
            fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
}

}  // namespace
}  // namespace velmora
