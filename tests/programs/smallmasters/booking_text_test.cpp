// The booking-text program: the list with its jump by letter, the entry
// screen and the printed list (golden files: one page, two pages, empty).
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/console/console.h"
#include "platform/dos/process.h"
#include "programs/smallmasters/booking_text_program.h"
#include "programs/smallmasters/print_cut_short.h"
#include "shared/mask/mask.h"
#include "shared/params/parameter_file.h"
#include "shared/params/parameter_numbers.h"
#include "shared/records/booking_text_file.h"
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

using records::BookingTextRecord;
using testsupport::Line;
using testsupport::ScreenCells;

const testsupport::ModuleReset kBookingTextReset{testsupport::ResetStage::kProgram, ResetBookingTextProgram};

constexpr int kFirstRow = 6, kLabelColumn = 3, kTextColumn = 11;

class BookingTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::console::UseHeadless();
    testsupport::ResetAllModules();
    dir_.Enter();
    ASSERT_TRUE(testsupport::PrepareDataDirectory(dir_.path(), {"QDMODBT"}));
    platform::dos::SetProgramDirectory(dir_.path() / "bin");
    ASSERT_TRUE(params::WriteParameter(params::kMainParameterFile, 3, "LISTE.TXT"));
  }
  void TearDown() override {
    platform::dos::SetProgramDirectory({});
    testsupport::ResetAllModules();
  }
  static bool Run(const std::string& script) {
    platform::console::headless::ClearTones();
    return testsupport::RunScenario(RunBookingTextProgram, script);
  }
  static std::vector<BookingTextRecord> Stored() {
    testsupport::ResetAllModules();
    return testsupport::StoredRecords<BookingTextRecord>(records::BookingTextUnit());
  }
  std::string Print() {
    std::remove("LISTE.TXT");
    EXPECT_TRUE(Run("F5 Enter Esc"));
    return dir_.Read("LISTE.TXT");
  }

  testsupport::TempDir dir_;
  testsupport::ScopedEnv qvpath_{"QVPATH", nullptr};
};

TEST_F(BookingTextTest, ListShowsTheLettersAndJumpsByLetter) {
  for (const char letter : std::string("ABKMNZ")) testsupport::AddBookingText(letter, ("Text " + std::string(1, letter)).c_str());
  EXPECT_FALSE(Run(""));
  EXPECT_EQ(ScreenCells(kFirstRow, kLabelColumn, 6), "Alt-A ");
  EXPECT_EQ(ScreenCells(kFirstRow, kTextColumn, 6), "Text A");
  // "m" jumps to M; "l" (no proposal) to the next letter after it.
  for (const char* key : {"m", "l"}) {
    SCOPED_TRACE(key);
    EXPECT_FALSE(Run(std::string("\"") + key + "\" Enter"));
    EXPECT_NE(Line(11).find(": M"), std::string::npos) << Line(11);
    EXPECT_NE(Line(13).find("Text M"), std::string::npos) << Line(13);
  }
}

// Enter in the text saves at once; the row shows the new text; a blank
// letter is refused with a beep.
TEST_F(BookingTextTest, EntryScreenChangesAProposal) {
  testsupport::AddBookingText('B', "Bankgebühren");
  EXPECT_FALSE(Run("Enter Ctrl-E \"Bankspesen\" Enter"));
  EXPECT_EQ(ScreenCells(kFirstRow, kTextColumn, 10), "Bankspesen");
  EXPECT_EQ(Stored()[0].Text(BookingTextRecord::kText).substr(0, 10), "Bankspesen");
  EXPECT_FALSE(Run("Enter Up Ctrl-E F2"));
  EXPECT_EQ(platform::console::headless::Tones().size(), 1u);
  EXPECT_EQ(Stored()[0].Text(BookingTextRecord::kLetter), "B ");
  // Another letter moves the proposal there.
  EXPECT_FALSE(Run("Enter Up Ctrl-E \"c\" F2"));
  EXPECT_EQ(Stored()[0].Text(BookingTextRecord::kLetter), "C ");
}

TEST_F(BookingTextTest, EmptyFileEndsOnAnyKeyButF3) {
  EXPECT_FALSE(Run("F3"));
  EXPECT_TRUE(testsupport::ScreenContains("keine Buchungstexte"));
  EXPECT_TRUE(Run("F3 Esc"));
}

// Every page of the list ends with the page end and a line end.
TEST_F(BookingTextTest, PrintedListSmallAndTwoPages) {
  for (const char letter : std::string("ABC")) testsupport::AddBookingText(letter, ("Vorschlag " + std::string(1, letter)).c_str());
  testsupport::ExpectGolden("programs/smallmasters/golden/booking_texts_small.txt", Print());
  // 57 proposals (keys of two characters): the 57th is on page 2.
  std::vector<BookingTextRecord> more;
  for (int i = 0; i < 54; ++i) {
    BookingTextRecord rec;
    rec.Clear();
    const char key[] = {static_cast<char>('D' + i / 10), static_cast<char>('0' + i % 10)};
    rec.SetText(BookingTextRecord::kLetter, std::string_view(key, 2));
    rec.SetText(BookingTextRecord::kText, "Vorschlag " + std::to_string(i + 4));
    more.push_back(rec);
  }
  testsupport::StoreRecords(records::BookingTextUnit(), more);
  testsupport::ExpectGolden("programs/smallmasters/golden/booking_texts_two_pages.txt", Print());
}

// A read that fails during the print is shown and ends the list where it
// stands; one that fails at the first text is no empty list.
TEST_F(BookingTextTest, PrintCutShortShowsTheStatus) {
  for (const char letter : std::string("ABC")) testsupport::AddBookingText(letter, "Text");
  ExpectPrintCutShort(Run, dir_, "Alt-A", "Alt-B");
}

// The list of an empty file (the program itself ends on the empty list).
TEST_F(BookingTextTest, PrintedListOfAnEmptyFile) {
  testsupport::ResetAllModules();
  ASSERT_EQ(mask::OpenMaskFile("QDMODBT.MSK"), mask::kMaskFileOpened);
  ASSERT_TRUE(records::BookingTextUnit().OpenFile());
  BookingTexts().listOutputName = "LISTE.TXT";
  platform::console::headless::SetScript("Enter");
  PrintBookingTextList();
  EXPECT_EQ(dir_.Read("LISTE.TXT"), "Keine Eintr\x84ge gefunden \r\n\x0C\r\n");
}

}  // namespace
}  // namespace programs::smallmasters::test
