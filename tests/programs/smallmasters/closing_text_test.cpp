// The closing-text program: the list, the entry screen with its checks,
// new texts, copies and deletes, and the printed list (golden files: one
// page and two pages).
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/console/console.h"
#include "platform/dos/clock.h"
#include "platform/dos/process.h"
#include "programs/smallmasters/closing_text_program.h"
#include "programs/smallmasters/print_cut_short.h"
#include "shared/mask/mask.h"
#include "shared/params/parameter_file.h"
#include "shared/params/parameter_numbers.h"
#include "shared/records/closing_text_file.h"
#include "shared/records/record_operations.h"
#include "support/data_directory.h"
#include "support/golden.h"
#include "support/module_resets.h"
#include "support/record_builders.h"
#include "support/record_calls.h"
#include "support/scenario.h"
#include "support/scoped_env.h"
#include "support/screen_text.h"
#include "support/temp_dir.h"

namespace programs::smallmasters::test {
namespace {

using records::ClosingTextRecord;
using testsupport::ScreenCells;

const testsupport::ModuleReset kClosingTextReset{testsupport::ResetStage::kProgram, ResetClosingTextProgram};

constexpr int kFirstRow = 6, kKindColumn = 2, kTextColumn = 14, kActiveColumn = 73;

class ClosingTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::console::UseHeadless();
    testsupport::ResetAllModules();
    dir_.Enter();
    ASSERT_TRUE(testsupport::PrepareDataDirectory(dir_.path(), {"QDMODAT"}));
    platform::dos::SetProgramDirectory(dir_.path() / "bin");
    ASSERT_TRUE(params::WriteParameter(params::kMainParameterFile, 3, "LISTE.TXT"));
    platform::dos::SetFixedTime({.year = 2024, .month = 3, .day = 15, .hour = 10});
  }
  void TearDown() override {
    platform::dos::ClearFixedTime();
    platform::dos::SetProgramDirectory({});
    testsupport::ResetAllModules();
  }
  static bool Run(const std::string& script) {
    platform::console::headless::ClearTones();
    return testsupport::RunScenario(RunClosingTextProgram, script);
  }
  static std::vector<ClosingTextRecord> Stored() {
    testsupport::ResetAllModules();
    return testsupport::StoredRecords<ClosingTextRecord>(records::ClosingTextUnit());
  }
  static std::size_t Beeps() { return platform::console::headless::Tones().size(); }
  std::string Print() {
    std::remove("LISTE.TXT");
    EXPECT_TRUE(Run("F5 Enter Esc"));
    return dir_.Read("LISTE.TXT");
  }

  testsupport::TempDir dir_;
  testsupport::ScopedEnv qvpath_{"QVPATH", nullptr};
};

TEST_F(ClosingTextTest, ListShowsTheTextsInKindAndNumberOrder) {
  testsupport::AddClosingText("RE", 2, "Zahlbar sofort ohne Abzug.");
  testsupport::AddClosingText("AB", 1, "Vielen Dank f\x81r Ihren Auftrag.");
  testsupport::AddClosingText("RE", 1, "Alter Text", false);
  EXPECT_FALSE(Run(""));
  EXPECT_EQ(ScreenCells(kFirstRow, kKindColumn, 2), "AB");
  EXPECT_EQ(ScreenCells(kFirstRow + 1, kTextColumn, 10), "Alter Text");
  EXPECT_EQ(ScreenCells(kFirstRow + 1, kActiveColumn, 1), "N");
  EXPECT_EQ(ScreenCells(kFirstRow + 2, kTextColumn, 7), "Zahlbar");
  EXPECT_NE(testsupport::Line(kFirstRow + 2).find("     2"), std::string::npos);
}

// F3: a new text starts active; each check refuses with a beep and puts
// the cursor into its field, nothing is written until all are right.
TEST_F(ClosingTextTest, NewTextIsCheckedFieldByField) {
  testsupport::AddClosingText("RE", 1, "Erster Text");
  struct Case {
    const char* keys;
    std::size_t beeps;
  };
  // Kind XY, then number 0 and -5, then a blank active mark (a full kind
  // moves on to the number by itself).
  const Case cases[] = {
      {"F3 \"XY3\" F2", 1},
      {"F3 \"LS0\" F2", 1},
      {"F3 \"LS-5\" F2", 1},
      {"F3 \"LS3\" Enter Enter Ctrl-E Enter", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    EXPECT_FALSE(Run(std::string(c.keys) + " Esc"));
    EXPECT_EQ(Beeps(), c.beeps);
    EXPECT_EQ(Stored().size(), 1u);
  }
  // Lower case kind turns upper case; Aktiv stays J; Enter in Aktiv saves.
  EXPECT_FALSE(Run("F3 \"ls1\" Enter \"Ware erhalten:\" Enter Enter"));
  const std::vector<ClosingTextRecord> stored = Stored();
  ASSERT_EQ(stored.size(), 2u);
  EXPECT_EQ(stored[0].Text(ClosingTextRecord::kKind), "LS");
  EXPECT_EQ(stored[0].Get(ClosingTextRecord::kNumber), 1);
  EXPECT_EQ(stored[0].Text(ClosingTextRecord::kActive), "J ");
  EXPECT_EQ(stored[0].Text(ClosingTextRecord::kText).substr(0, 14), "Ware erhalten:");
}

// Enter changes a text; F4 copies it (the same key is refused by the file,
// the screen stays); F8 deletes.
TEST_F(ClosingTextTest, ChangeCopyAndDelete) {
  testsupport::AddClosingText("RE", 1, "Zahlbar sofort.");
  EXPECT_FALSE(Run("Enter Enter Enter Enter \"N\" F2"));
  EXPECT_EQ(Stored()[0].Text(ClosingTextRecord::kActive), "N ");
  EXPECT_FALSE(Run("F4 F2 x"));
  EXPECT_TRUE(testsupport::ScreenContains("RE, AB, LS, BE, AN"));
  EXPECT_EQ(Stored().size(), 1u);
  EXPECT_FALSE(Run("F4 Enter \"2\" F2"));
  ASSERT_EQ(Stored().size(), 2u);
  EXPECT_EQ(Stored()[1].Get(ClosingTextRecord::kNumber), 2);
  EXPECT_EQ(Stored()[1].Text(ClosingTextRecord::kText).substr(0, 15), "Zahlbar sofort.");
  EXPECT_FALSE(Run("Enter F8 Enter x"));
  EXPECT_EQ(Stored().size(), 1u);
}

// F8 deletes only a stored text: on a new text or a copy (of the stored
// one) it asks nothing and the source stays.
TEST_F(ClosingTextTest, F8OnANewTextOrACopyAsksNothing) {
  testsupport::AddClosingText("RE", 1, "Zahlbar sofort.");
  for (const char* keys : {"F3 F8 x", "F4 F8 x"}) {
    SCOPED_TRACE(keys);
    EXPECT_FALSE(Run(keys));
    EXPECT_FALSE(testsupport::ScreenContains("schen?"));
    EXPECT_TRUE(testsupport::ScreenContains("RE, AB, LS, BE, AN"));
    EXPECT_EQ(Stored().size(), 1u);
  }
}

TEST_F(ClosingTextTest, EmptyFileOffersANewText) {
  EXPECT_TRUE(Run("x"));
  EXPECT_FALSE(Run("F3"));
  EXPECT_TRUE(testsupport::ScreenContains("RE, AB, LS, BE, AN"));
}

TEST_F(ClosingTextTest, PrintedListOnePageAndTwoPages) {
  testsupport::AddClosingText("RE", 1, "Zahlbar innerhalb von 14 Tagen ohne Abzug.");
  testsupport::AddClosingText("AB", 1, "Wir danken f\x81r Ihren Auftrag.", false);
  testsupport::ExpectGolden("programs/smallmasters/golden/closing_texts_small.txt", Print());
  // 57 texts: the first page holds 56, the 57th is on page 2.
  std::vector<ClosingTextRecord> more;
  for (int i = 2; i <= 56; ++i) {
    ClosingTextRecord rec;
    rec.Clear();
    rec.SetText(ClosingTextRecord::kKind, "RE");
    rec.Set(ClosingTextRecord::kNumber, i);
    rec.SetText(ClosingTextRecord::kText, "Textzeile " + std::to_string(i));
    rec.SetText(ClosingTextRecord::kActive, "J ");
    more.push_back(rec);
  }
  testsupport::StoreRecords(records::ClosingTextUnit(), more);
  testsupport::ExpectGolden("programs/smallmasters/golden/closing_texts_two_pages.txt", Print());
}

// The text line fills its screen row: the hardcopy prints it whole.
TEST_F(ClosingTextTest, HardcopyPrintsTheWholeTextLine) {
  const std::string text = "Zahlbar innerhalb von 14 Tagen ohne Abzug; danach berechnen wir Verzugszinsen.";
  testsupport::AddClosingText("RE", 1, (text + "!!").c_str());
  std::remove("LISTE.TXT");
  EXPECT_FALSE(Run("Enter F5 Enter"));
  EXPECT_NE(dir_.Read("LISTE.TXT").find(text + "!!\r\n"), std::string::npos) << dir_.Read("LISTE.TXT");
}

// A read that fails during the print is shown and ends the list where it
// stands; one that fails at the first text is no empty list.
TEST_F(ClosingTextTest, PrintCutShortShowsTheStatus) {
  for (int i = 1; i <= 3; ++i) testsupport::AddClosingText("RE", i, ("Text " + std::to_string(i)).c_str());
  ExpectPrintCutShort(Run, dir_, "Text 1", "Text 2");
}

TEST_F(ClosingTextTest, PrintedListOfAnEmptyFile) {
  testsupport::ResetAllModules();
  ASSERT_EQ(mask::OpenMaskFile("QDMODAT.MSK"), mask::kMaskFileOpened);
  ASSERT_TRUE(records::ClosingTextUnit().OpenFile());
  ClosingTexts().listOutputName = "LISTE.TXT";
  platform::console::headless::SetScript("Enter");
  PrintClosingTextList();
  EXPECT_EQ(dir_.Read("LISTE.TXT"), "Keine Eintr\x84ge gefunden \r\n\x0C\r\n");
}

}  // namespace
}  // namespace programs::smallmasters::test
