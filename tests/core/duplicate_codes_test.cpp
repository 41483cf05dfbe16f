// CP932 gives some characters two codes (the NEC and IBM extensions: ≒ is 81 E0 and 87 90,
// ⅰ is FA 40 and EE EF). A save writes the lines the user did not touch with their own bytes,
// whichever code they hold and whatever happened to the ledger in between; only a line the
// user edits is encoded anew.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/document/journal.h"
#include "core/document/ledger_document.h"
#include "core/encoding/cp932.h"
#include "support/file_bytes.h"
#include "support/temp_folder.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::WriteBytes;

// Every one- or two-byte code that decodes to one character which another code decodes to
// as well, as the decoder has them.
std::vector<std::string> CodesSharingTheirCharacter() {
  std::map<char16_t, std::vector<std::string>> codesOf;
  for (int first = 0; first < 0x100; ++first) {
    for (int second = -1; second < 0x100; ++second) {
      std::string code(1, static_cast<char>(first));
      if (second >= 0) code.push_back(static_cast<char>(second));
      const std::u16string text = DecodeCp932(code);
      // A byte CP932 does not use decodes to a mark of its own, never shared.
      if (text.size() == 1 && (text[0] < 0xDC80 || text[0] > 0xDCFF)) {
        codesOf[text[0]].push_back(code);
      }
    }
  }
  std::vector<std::string> shared;
  for (const auto& [character, codes] : codesOf) {
    if (codes.size() > 1) shared.insert(shared.end(), codes.begin(), codes.end());
  }
  return shared;
}

// One entry for each code, all of one date.
std::string EveryCodeLines() {
  std::string lines;
  for (const std::string& code : CodesSharingTheirCharacter()) {
    lines += "2026/12/01,101," + code + ",1\r\n";
  }
  return lines;
}

CategoryTable Table() {
  CategoryTable table;
  table.categories = {{u"101", u"食費"}};
  return table;
}

TEST(DuplicateCodes, TheDecoderGivesTheKnownSharedCodes) {
  const std::vector<std::string> codes = CodesSharingTheirCharacter();
  EXPECT_EQ(codes.size(), 794u);
  for (const char* code : {"\xED\x85", "\xFA\xA1", "\x87\x90", "\x81\xE0", "\xEE\xEF", "\xFA\x40",
                           "\xFA\x54", "\x81\xCA"}) {
    EXPECT_NE(std::find(codes.begin(), codes.end(), code), codes.end()) << code;
  }
}

class DuplicateCodesDocumentTest : public ::testing::Test {
 protected:
  testing::TempFolder folder;
  fs::path ledger = folder / "led.vlm";
  fs::path journal = folder / "vlm.journal";
  // A later entry first, so that the first entry put in sorts the ledger.
  const std::string late = "2026/12/31,101,z,9\r\n";
  const std::string file = late + EveryCodeLines();
  // An entry the user typed, between the two dates.
  const std::string typed = "2026/12/15,101,n,5";

  void SetUp() override { WriteBytes(ledger, file); }

  void SaveAndExpect(LedgerDocument& document, const std::string& bytes) {
    ASSERT_EQ(document.Save(SaveChoices{}), DocumentSave::Saved);
    EXPECT_TRUE(ReadBytes(ledger) == bytes);
  }
};

TEST_F(DuplicateCodesDocumentTest, ALoadAndSaveKeepsEveryCode) {
  LedgerDocument document;
  ASSERT_TRUE(document.Open(ledger, Table()));
  SaveAndExpect(document, file);
}

TEST_F(DuplicateCodesDocumentTest, TheSortOfTheFirstAddKeepsEveryCode) {
  LedgerDocument document;
  ASSERT_TRUE(document.Open(ledger, Table()));
  document.Add(typed, u"食費");
  SaveAndExpect(document, EveryCodeLines() + typed + "\r\n" + late);
  document.Undo();
  SaveAndExpect(document, file);
}

TEST_F(DuplicateCodesDocumentTest, ARecoveryKeepsEveryCode) {
  {
    LedgerDocument document;
    document.AttachJournal(Journal::Claim(journal).journal);
    ASSERT_TRUE(document.Open(ledger, Table()));
    document.Add(typed, u"食費");
  }
  LedgerDocument recovered;
  recovered.Recover(ReadJournal(journal), Table());
  SaveAndExpect(recovered, EveryCodeLines() + typed + "\r\n" + late);
}

TEST_F(DuplicateCodesDocumentTest, AnEditedLineTakesTheCodeOfTypedText) {
  LedgerDocument document;
  ASSERT_TRUE(document.Open(ledger, Table()));
  // ≒ typed: the code the program writes for it, put after the others by its date.
  document.Modify(0, EncodeCp932(u"2026/12/31,101,≒,9").value(), u"食費");
  SaveAndExpect(document, EveryCodeLines() + "2026/12/31,101,\x81\xE0,9\r\n");
}

}  // namespace
}  // namespace velmora
