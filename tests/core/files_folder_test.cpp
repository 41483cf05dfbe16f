/*
 * Checks where the program keeps its files. ChooseFilesFolder is tested as a plain decision on
 * made-up paths, with writability passed in as a flag; PrepareFilesFolder is tested on temporary
 * folders, where it finds out writability itself and creates the chosen folder if needed.
 */
#include "core/program/files_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/temp_folder.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

struct FolderCase {
  const char* what;
  bool writable;
  // Holds XDG_CONFIG_HOME and then HOME, each of which may be unset.
  ConfigurationEnvironment environment;
  fs::path expected;
};

TEST(ChooseFilesFolder, NextToAWritableProgramElseTheUsersConfigurationFolder) {
  const fs::path program = "/opt/velmora/bin";
  // The rules apply in turn: a writable program folder wins, then XDG_CONFIG_HOME, then .config
  // under HOME. An empty or relative value counts as unset, and if neither variable is usable the
  // program folder is returned although it cannot be written.
  const FolderCase cases[] = {
      {"a build folder or a portable copy", true, {"/home/u/.cfg", "/home/u"}, program},
      {"installed, XDG_CONFIG_HOME set",
       false,
       {"/home/u/.cfg", "/home/u"},
       "/home/u/.cfg/velmora"},
      {"installed, only HOME", false, {std::nullopt, "/home/u"}, "/home/u/.config/velmora"},
      {"installed, XDG_CONFIG_HOME empty", false, {"", "/home/u"}, "/home/u/.config/velmora"},
      {"installed, XDG_CONFIG_HOME relative", false, {"cfg", "/home/u"}, "/home/u/.config/velmora"},
      {"installed, no home at all", false, {std::nullopt, std::nullopt}, program},
      {"installed, a relative HOME", false, {std::nullopt, "u"}, program},
  };
  for (const FolderCase& c : cases) {
    EXPECT_EQ(ChooseFilesFolder(program, c.writable, c.environment), c.expected) << c.what;
  }
}

TEST(PrepareFilesFolder, AWritableProgramFolderIsKeptAsItIs) {
  testing::TempFolder program;
  testing::TempFolder home;
  EXPECT_EQ(PrepareFilesFolder(program.path(), {std::nullopt, home.path().string()}),
            program.path());
  // Choosing the program folder must leave no trace in the home folder.
  EXPECT_FALSE(fs::exists(home / ".config"));
}

// A folder the program cannot write stands here for the system's: a missing one, since the
// tests may run as root, who may write anywhere.
TEST(PrepareFilesFolder, MakesTheMissingConfigurationFoldersForTheirOwnerAlone) {
  testing::TempFolder program;
  testing::TempFolder home;
  const fs::path folder =
      PrepareFilesFolder(program / "missing", {std::nullopt, home.path().string()});
  // Two levels have to be created here, as the temporary home starts without .config.
  EXPECT_EQ(folder, home / ".config" / "velmora");
  // The permissions below mean nothing unless the folder exists, so the test stops here if it does
  // not.
  ASSERT_TRUE(fs::is_directory(folder));
  EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all);
  EXPECT_EQ(fs::status(home / ".config").permissions(), fs::perms::owner_all);
}

TEST(PrepareFilesFolder, KeepsAnExistingConfigurationFolderAsItIs) {
  testing::TempFolder program;
  testing::TempFolder config;
  fs::create_directory(config / "velmora");
  // Group access sets this folder apart from the owner-only mode given to new ones, so a reset of
  // the permissions would show in the last check.
  fs::permissions(config / "velmora",
                  fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
  // XDG_CONFIG_HOME is usable, so the HOME that does not exist must not be touched.
  EXPECT_EQ(PrepareFilesFolder(program / "missing", {config.path().string(), "/nonexistent"}),
            config / "velmora");
  EXPECT_EQ(fs::status(config / "velmora").permissions(),
            fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
}

}  // namespace
}  // namespace velmora
