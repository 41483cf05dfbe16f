/*
 * One table-driven test builds a ProgramFiles on a fixed folder and checks that each of the eight
 * paths it gives is that folder joined with a fixed file name, so a renamed file, which would
 * leave data already saved under the old name unread, fails here.
 */
#include "core/program/program_files.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace velmora {
namespace {

TEST(ProgramFilesTest, PutsEveryFileOfTheProgramInItsFilesFolder) {
  const ProgramFiles files("/home/user/.config/velmora");
  const struct {
    std::filesystem::path file;
    const char* expected;
  } cases[] = {
      {files.CategoryFile(), "/home/user/.config/velmora/vlmcode.ini"},
      {files.SettingsFile(), "/home/user/.config/velmora/vlm.ini"},
      {files.FixedEntriesFile(), "/home/user/.config/velmora/vlmfixed.ini"},
      {files.BudgetFile(), "/home/user/.config/velmora/vlmbudget.ini"},
      {files.JournalFile(), "/home/user/.config/velmora/vlm.journal"},
      {files.ImportLayoutsFile(), "/home/user/.config/velmora/vlmimport.ini"},
      {files.CategoryRulesFile(), "/home/user/.config/velmora/vlmrules.ini"},
      {files.BalanceFile(), "/home/user/.config/velmora/vlmbalance.ini"},
  };
  // Path equality compares the names only, so the folder need not exist.
  for (const auto& c : cases) EXPECT_EQ(c.file, std::filesystem::path(c.expected));
}

}  // namespace
}  // namespace velmora
