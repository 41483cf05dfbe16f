// Files and paths as a hostile tester picks them: each row makes the smallest fixture that
// shows one fault, and checks what the program does with it. None may hang, grow without
// bound or lose a byte.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/categories/category_file.h"
#include "core/categories/category_table.h"
#include "core/files/atomic_file.h"
#include "core/ledger/ledger_file.h"
#include "core/ledger/shown_field.h"
#include "core/reports/category_shares.h"
#include "core/reports/daily_balance.h"
#include "core/reports/monthly_summary.h"
#include "core/settings/placement_fit.h"
#include "core/settings/settings_file.h"
#include "support/file_bytes.h"
#include "support/temp_folder.h"
#include "support/unprivileged.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

// A readable category file, so that a report which fails with it can only have failed because of
// the ledger. Nothing looks at the names in it.
constexpr char kCodes[] = "001,給料\r\n101,食費\r\n";

// Lists hidden files as well, so a temporary file left behind by a save shows up in the
// comparison. The order of a directory iterator is unspecified, hence the sort.
std::vector<std::string> Entries(const fs::path& folder) {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// Returns the permission bits with set-user-ID, set-group-ID and sticky, without the file type. It
// uses EXPECT because ASSERT cannot be used in a function that returns a value; if stat fails, the
// zeroed status gives 0. Links are followed.
mode_t Mode(const fs::path& file) {
  struct stat status {};
  EXPECT_EQ(::stat(file.c_str(), &status), 0);
  return status.st_mode & 07777;
}

// A failed ASSERT leaves only this helper; the row that called it goes on.
void MakeFifo(const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); }

// Saves a ledger of one line; the writer adds the line break, so "new" ends up as "new\r\n" on
// disk. With the default options no backup is made, and a write in place is reported as needed
// instead of being done.
SaveResult SaveLedger(const fs::path& file, std::string_view line,
                      const SaveFile::Options& options = {}) {
  Ledger ledger;
  ledger.Insert(0, line, u"");
  return WriteLedgerFile(file, ledger, options);
}

// One row of the table below. The lambdas capture nothing, which is what lets them convert to a
// plain function pointer. The name becomes part of the GoogleTest name, so it must be unique and
// made of ASCII letters and digits.
struct HostileCase {
  const char* name;
  void (*run)(const TempFolder& folder);
};

const HostileCase kCases[] = {
    {"SaveThroughASymlinkWritesItsTargetAndKeepsTheLink",
     [](const TempFolder& folder) {
       WriteBytes(folder / "real.vlm", "old\r\n");
       // The target is relative and resolves against the folder of the link, not the working
       // directory of the test.
       fs::create_symlink("real.vlm", folder / "link.vlm");
       ASSERT_EQ(SaveLedger(folder / "link.vlm", "new"), SaveResult::Saved);
       // symlink_status looks at the link itself; status would follow it and report a regular
       // file.
       EXPECT_TRUE(fs::is_symlink(fs::symlink_status(folder / "link.vlm")));
       EXPECT_EQ(ReadBytes(folder / "real.vlm"), "new\r\n");
       EXPECT_EQ(Entries(folder.path()), (std::vector<std::string>{"link.vlm", "real.vlm"}));
     }},
    {"SaveThroughADanglingSymlinkCreatesItsTarget",
     [](const TempFolder& folder) {
       fs::create_directory(folder / "sub");
       // The target does not exist yet, but its folder does. The save has to follow the link and
       // create the file in sub, not put a regular file where the link is.
       fs::create_symlink("sub/new.vlm", folder / "link.vlm");
       ASSERT_EQ(SaveLedger(folder / "link.vlm", "new"), SaveResult::Saved);
       EXPECT_TRUE(fs::is_symlink(fs::symlink_status(folder / "link.vlm")));
       EXPECT_EQ(ReadBytes(folder / "sub" / "new.vlm"), "new\r\n");
     }},
    {"SaveOfAHardLinkedLedgerLeavesTheOtherNameWithTheOldBytes",
     [](const TempFolder& folder) {
       WriteBytes(folder / "a.vlm", "old\r\n");
       fs::create_hard_link(folder / "a.vlm", folder / "b.vlm");
       // The save puts a new file under the name a.vlm instead of writing into the old one. The
       // old inode lives on as b.vlm with its bytes, and the link count of a.vlm falls to 1.
       ASSERT_EQ(SaveLedger(folder / "a.vlm", "new"), SaveResult::Saved);
       EXPECT_EQ(ReadBytes(folder / "a.vlm"), "new\r\n");
       EXPECT_EQ(ReadBytes(folder / "b.vlm"), "old\r\n");
       EXPECT_EQ(fs::hard_link_count(folder / "a.vlm"), 1u);
     }},
    {"ANewFileGetsThePermissionsTheUmaskGives",
     [](const TempFolder& folder) {
       // The umask belongs to the whole process, so it is restored before any ASSERT can leave the
       // lambda. umask returns the mask it replaces, which also shows that the save left 027 in
       // place. A mode of 0666 without the bits of 027 is 0640.
       const mode_t before = ::umask(027);
       const SaveResult saved = SaveLedger(folder / "new.vlm", "a");
       const mode_t during = ::umask(before);
       ASSERT_EQ(saved, SaveResult::Saved);
       EXPECT_EQ(during, 027u);
       EXPECT_EQ(Mode(folder / "new.vlm"), 0640u);
     }},
    {"TheOldModeIsKeptWithoutSetUserAndSetGroupId",
     [](const TempFolder& folder) {
       WriteBytes(folder / "l.vlm", "old\r\n");
       // 07754 is 0754 with set-user-ID, set-group-ID and sticky. The save drops the first two and
       // keeps the third, which leaves 01754.
       ASSERT_EQ(::chmod((folder / "l.vlm").c_str(), 07754), 0);
       ASSERT_EQ(SaveLedger(folder / "l.vlm", "new"), SaveResult::Saved);
       EXPECT_EQ(Mode(folder / "l.vlm"), 01754u);
     }},
    {"RootKeepsTheOldOwnerAndGroup",
     [](const TempFolder& folder) {
       // Without root the chown below would fail, so the row is skipped. The two ids are bare
       // numbers and need no account on the machine.
       if (::geteuid() != 0) GTEST_SKIP() << "only the superuser may give a file away";
       WriteBytes(folder / "l.vlm", "old\r\n");
       ASSERT_EQ(::chown((folder / "l.vlm").c_str(), 1234, 5678), 0);
       ASSERT_EQ(SaveLedger(folder / "l.vlm", "new"), SaveResult::Saved);
       struct stat status {};
       ASSERT_EQ(::stat((folder / "l.vlm").c_str(), &status), 0);
       EXPECT_EQ(status.st_uid, 1234u);
       EXPECT_EQ(status.st_gid, 5678u);
     }},
    {"TheNextSaveRemovesWhatAKilledSaveOfTheSameFileLeft",
     [](const TempFolder& folder) {
       // The first group of hex digits belongs to the ledger's file name and the second differs
       // from save to save. Only a name that matches the whole form, with the group of the ledger
       // being saved, may be removed. Renaming 202610.vlm in this row would therefore need another
       // first group in these names.
       const std::vector<std::string> kept = {
           ".202610.vlm.Ab12Cd",                                // another program's form
           ".~velmora.3e55d86bbe281a73.0123456789abcdef.tmp",   // another ledger's
           ".~velmora.227ea7e4a5f971eb.0123456789ABCDEF.tmp",   // not quite the form
           ".~velmora.227ea7e4a5f971eb.0123456789abcdef.tmp~",  //
           ".~velmora.227ea7e4a5f971eb.fedcba9876543210.tmp",   // a save still writing
           "202610.vlm",
       };
       for (const std::string& name : kept) WriteBytes(folder / name, "kept");
       // Two leftovers of earlier saves of this ledger, with no lock on them; both must be gone
       // afterwards.
       WriteBytes(folder / ".~velmora.227ea7e4a5f971eb.0123456789abcdef.tmp", "left\r\n");
       WriteBytes(folder / ".~velmora.227ea7e4a5f971eb.00000000ffffffff.tmp", "left\r\n");
       // A lock on the temporary file marks a save still at work. flock belongs to the open file
       // description, so this lock also stands against another open of the file within the same
       // process. It must be held until SaveLedger returns, and closing the descriptor releases
       // it.
       const int writing =
           ::open((folder / ".~velmora.227ea7e4a5f971eb.fedcba9876543210.tmp").c_str(), O_RDONLY);
       ASSERT_EQ(::flock(writing, LOCK_EX), 0);
       const SaveResult saved = SaveLedger(folder / "202610.vlm", "new");
       ::close(writing);
       ASSERT_EQ(saved, SaveResult::Saved);
       std::vector<std::string> expected = kept;
       std::sort(expected.begin(), expected.end());
       EXPECT_EQ(Entries(folder.path()), expected);
       EXPECT_EQ(ReadBytes(folder / "202610.vlm"), "new\r\n");
     }},
    {"AFileNameOf255BytesOpensAndSaves",
     [](const TempFolder& folder) {
       // 251 letters and the four of ".vlm" make 255 bytes, the longest name common Linux file
       // systems take. A temporary name built by adding to the ledger's name would not fit.
       const std::string name = std::string(251, 'a') + ".vlm";
       WriteBytes(folder / name, "old\r\n");
       ASSERT_TRUE(ReadLedgerFile(folder / name, {}));
       ASSERT_EQ(SaveLedger(folder / name, "new"), SaveResult::Saved);
       // The second save runs over the result of the first, and the folder must still hold just
       // the one file.
       ASSERT_EQ(SaveLedger(folder / name, "newer"), SaveResult::Saved);
       EXPECT_EQ(ReadBytes(folder / name), "newer\r\n");
       EXPECT_EQ(Entries(folder.path()), std::vector<std::string>{name});
     }},
    {"AWritableLedgerInAFolderNobodyMayWriteIsWrittenInPlace",
     [](const TempFolder& folder) {
       const fs::path shared = folder / "shared";
       fs::create_directory(shared);
       // The old content is longer than the new, so the write in place must also cut the file: 26
       // bytes become 5.
       WriteBytes(shared / "l.vlm", "a much longer old ledger\r\n");
       WriteBytes(shared / "read-only.vlm", "old\r\n");
       ASSERT_EQ(::chmod((shared / "l.vlm").c_str(), 0666), 0);
       ASSERT_EQ(::chmod((shared / "read-only.vlm").c_str(), 0444), 0);
       // The folder loses its write permission last, since the files have to be created in it
       // first. From then on an unprivileged user can neither add a file nor rename one over the
       // ledger.
       ASSERT_EQ(::chmod(shared.c_str(), 0555), 0);
       // Only where the caller allows it: a crash on the way would leave a torn file.
       EXPECT_TRUE(testing::RunUnprivileged([&] {
         return SaveLedger(shared / "l.vlm", "newer") == SaveResult::NeedsInPlaceWrite &&
                ReadBytes(shared / "l.vlm") == "a much longer old ledger\r\n" &&
                SaveLedger(shared / "l.vlm", "new", {.inPlace = true}) == SaveResult::Saved &&
                SaveLedger(shared / "read-only.vlm", "new", {.inPlace = true}) ==
                    SaveResult::ReadOnly &&
                SaveLedger(shared / "new.vlm", "new", {.inPlace = true}) == SaveResult::Failed;
       }));
       EXPECT_EQ(ReadBytes(shared / "l.vlm"), "new\r\n");
       EXPECT_EQ(ReadBytes(shared / "read-only.vlm"), "old\r\n");
       EXPECT_EQ(Entries(shared), (std::vector<std::string>{"l.vlm", "read-only.vlm"}));
     }},
    {"InAFolderNobodyMayWriteABackupIsKeptOnlyInAWritableBackup",
     [](const TempFolder& folder) {
       const fs::path shared = folder / "shared";
       fs::create_directory(shared);
       WriteBytes(shared / "l.vlm", "old\r\n");
       WriteBytes(shared / "k.vlm", "old\r\n");
       WriteBytes(shared / "k.vlm.bak", "older\r\n");
       // 0666 lets the unprivileged user write into each of these files, though not create others
       // beside them.
       for (const char* name : {"l.vlm", "k.vlm", "k.vlm.bak"}) {
         ASSERT_EQ(::chmod((shared / name).c_str(), 0666), 0);
       }
       ASSERT_EQ(::chmod(shared.c_str(), 0555), 0);
       // No question comes for a write in place that could keep no backup.
       EXPECT_TRUE(testing::RunUnprivileged([&] {
         return SaveLedger(shared / "l.vlm", "new", {.backup = true}) == SaveResult::BackupFailed &&
                SaveLedger(shared / "k.vlm", "new", {.backup = true}) ==
                    SaveResult::NeedsInPlaceWrite &&
                SaveLedger(shared / "k.vlm", "new", {.backup = true, .inPlace = true}) ==
                    SaveResult::Saved;
       }));
       EXPECT_EQ(ReadBytes(shared / "l.vlm"), "old\r\n");
       EXPECT_EQ(ReadBytes(shared / "k.vlm"), "new\r\n");
       EXPECT_EQ(ReadBytes(shared / "k.vlm.bak"), "old\r\n");
     }},
    {"AFifoAsLedgerIsRefusedAtOnceAndNeverReplaced",
     [](const TempFolder& folder) {
       // Opening a FIFO for reading normally waits for a writer, and none comes here. A reader
       // that did not refuse it would hang the test, directly or through the link.
       MakeFifo(folder / "l.vlm");
       fs::create_symlink("l.vlm", folder / "link.vlm");
       EXPECT_FALSE(ReadLedgerFile(folder / "l.vlm", {}));
       EXPECT_FALSE(ReadLedgerFile(folder / "link.vlm", {}));
       EXPECT_EQ(SaveLedger(folder / "l.vlm", "new"), SaveResult::Failed);
       // Renaming a finished file over the FIFO would succeed, so the save must look at the type
       // of its target first.
       EXPECT_TRUE(fs::is_fifo(folder / "l.vlm"));
     }},
    {"AFifoAsCategoryFileGivesNoCategoriesAndNoRowsToEdit",
     [](const TempFolder& folder) {
       MakeFifo(folder / "vlmcode.ini");
       // Loading for display falls back to an empty table, while reading for an edit gives no
       // value. Otherwise an editor could start from nothing and save that over the path.
       EXPECT_TRUE(LoadCategoryTable(folder / "vlmcode.ini").categories.empty());
       EXPECT_FALSE(ReadCategoryRowsForUpdate(folder / "vlmcode.ini"));
       EXPECT_EQ(WriteCategoryRows(folder / "vlmcode.ini", {}), SaveOutcome::WriteFailed);
       EXPECT_TRUE(fs::is_fifo(folder / "vlmcode.ini"));
     }},
    {"AFifoAsSettingsFileGivesTheDefaultsAndIsNeverReplaced",
     [](const TempFolder& folder) {
       MakeFifo(folder / "vlm.ini");
       const Settings settings = LoadSettingsFile(folder / "vlm.ini");
       // The defaults are told apart by one setting that is on and one that is off.
       EXPECT_TRUE(settings.checkSave);
       EXPECT_FALSE(settings.autoOpen);
       EXPECT_EQ(SaveSettingsFile(folder / "vlm.ini", settings), SaveOutcome::WriteFailed);
       EXPECT_TRUE(fs::is_fifo(folder / "vlm.ini"));
     }},
    {"AFifoChosenForAReportIsAReadFailure",
     [](const TempFolder& folder) {
       WriteBytes(folder / "vlmcode.ini", kCodes);
       MakeFifo(folder / "l.vlm");
       // All three reports read the ledger on their own paths, so each is tried; the category file
       // is fine.
       EXPECT_EQ(Summarize(folder / "vlmcode.ini", folder / "l.vlm").stage,
                 MonthlySummary::Stage::Failed);
       EXPECT_FALSE(ReadDailySums(folder / "l.vlm"));
       EXPECT_FALSE(ComputeShares(folder / "vlmcode.ini", folder / "l.vlm"));
     }},
    {"ADeviceIsNoFileToRead",
     [](const TempFolder& folder) {
       // /dev/zero has no end, so reading until the end of the file would take memory without
       // limit. It is tried by its own path and behind a link with an ordinary ledger name.
       fs::create_symlink("/dev/zero", folder / "zero.vlm");
       EXPECT_FALSE(ReadLedgerFile("/dev/zero", {}));
       EXPECT_FALSE(ReadLedgerFile(folder / "zero.vlm", {}));
       EXPECT_TRUE(LoadCategoryTable("/dev/zero").categories.empty());
       EXPECT_FALSE(ReadDailySums("/dev/zero"));
       EXPECT_FALSE(ProfileFile::Read("/dev/zero"));
     }},
    {"ALineOf10MegabytesIsSavedByteForByteAndShownCut",
     [](const TempFolder& folder) {
       std::string description;
       // Two bytes a character, 5,000,000 times, make the 10 megabytes.
       for (int i = 0; i < 5'000'000; ++i) description += "\x88\x9f";  // 亜
       const std::string file = "2026/10/01,101," + description + ",500\r\n";
       WriteBytes(folder / "l.vlm", file);
       const std::optional<Ledger> ledger = ReadLedgerFile(folder / "l.vlm", {});
       ASSERT_TRUE(ledger);
       ASSERT_EQ(ledger->size(), 1u);
       // The field is cut for display after 300 characters with an ellipsis added, while the
       // ledger keeps all its bytes. The short amount after the long field shows that the line
       // still splits correctly.
       EXPECT_EQ(ShownField(ledger->FieldBytes(0).description), std::u16string(300, u'亜') + u"…");
       EXPECT_EQ(ShownField(ledger->FieldBytes(0).amount), u"500");
       ASSERT_EQ(WriteLedgerFile(folder / "copy.vlm", *ledger), SaveResult::Saved);
       // EXPECT_TRUE on the comparison keeps 10 megabytes of text out of the message if it fails.
       EXPECT_TRUE(ReadBytes(folder / "copy.vlm") == file);
     }},
    {"ACategoryFileThatIsThereButUnreadableGivesNoRowsToEdit",
     [](const TempFolder& folder) {
       // A folder under the file's name exists but cannot be read as a file. It gives no value,
       // whereas a missing file gives an empty list that can be edited and saved.
       fs::create_directory(folder / "vlmcode.ini");
       EXPECT_FALSE(ReadCategoryRowsForUpdate(folder / "vlmcode.ini"));
       const std::optional<std::vector<CategoryRow>> none =
           ReadCategoryRowsForUpdate(folder / "missing.ini");
       ASSERT_TRUE(none);
       EXPECT_TRUE(none->empty());
     }},
    {"ALedgerPathCp932CannotHoldComesBackAndEmptiesTheOldKey",
     [](const TempFolder& folder) {
       Settings settings;
       settings.autoOpen = true;
       // CP932 has no é, so the path goes into LastSaveFileUtf8, where é becomes its two UTF-8
       // bytes in percent form, %C3%A9. LastSaveFile is left empty so that it cannot name a
       // different file.
       settings.lastSaveFile = u"/home/u/caf\u00e9/202610.vlm";
       ASSERT_EQ(SaveSettingsFile(folder / "vlm.ini", settings), SaveOutcome::Saved);
       // Comparing the whole file also fixes the order of sections and keys and the values of the
       // settings not touched here.
       EXPECT_EQ(ReadBytes(folder / "vlm.ini"),
                 "[Setting]\r\nCheckSave=True\r\nAutoOpen=True\r\nNonMsg=False\r\n"
                 "SaveWindowSize=False\r\nBackup=True\r\n[Path]\r\nLastSaveFile=\r\n"
                 "LastSaveFileUtf8=/home/u/caf%C3%A9/202610.vlm\r\n[Adjust]\r\nTop=0\r\n"
                 "Left=0\r\nWidth=8775\r\nHeight=5475\r\nWindowState=0\r\n");
       EXPECT_EQ(LoadSettingsFile(folder / "vlm.ini").lastSaveFile,
                 u"/home/u/caf\u00e9/202610.vlm");
     }},
    {"ACraftedPlacementIsFittedToTheScreen",
     [](const TempFolder&) {
       // The width and height are the largest 32-bit signed number, and both come down to the size
       // of the only screen.
       const WindowPlacement fitted = FitPlacementToScreens(
           {0, 0, 2147483647, 2147483647, WindowState::Normal}, {{0, 0, 28800, 16200}}, 0);
       EXPECT_EQ(fitted.width, 28800);
       EXPECT_EQ(fitted.height, 16200);
     }},
};

class HostileFiles : public ::testing::TestWithParam<HostileCase> {};

TEST_P(HostileFiles, AreHandledWithoutHangOrLoss) {
  // Each row is a test of its own with a fresh folder, so no row sees the files of another.
  TempFolder folder;
  GetParam().run(folder);
}

// Names each test after its row instead of its index, so a single row can be picked with a filter.
INSTANTIATE_TEST_SUITE_P(Cases, HostileFiles, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<HostileCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace velmora
