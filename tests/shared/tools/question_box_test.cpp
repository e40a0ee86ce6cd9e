// The J/N question and the message box on the headless console, with the
// pop-up masks every program's mask file has.
#include <gtest/gtest.h>

#include <string>

#include "platform/console/console.h"
#include "shared/mask/mask.h"
#include "shared/tools/question_box.h"
#include "support/mask_text.h"
#include "support/temp_dir.h"

namespace {

namespace console = platform::console;
namespace headless = platform::console::headless;

// The screen rows (CP437) while the box waits for a key.
std::vector<std::string> seen;
// Runs as the idle handler. Each call replaces the rows of the one before, so after the box has
// closed, seen holds the last idle moment while it was open.
void CaptureScreen() {
  seen.clear();
  for (std::int16_t row = 0; row < console::kRows; ++row) seen.push_back(mask::ReadScreenText(row, 0, 80));
}

// A copy of the screen, so that the state before a box can be compared with the state after it.
std::string ScreenBytes() {
  auto screen = console::Screen();
  return std::string(screen.begin(), screen.end());
}

class QuestionBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    console::UseHeadless();
    mask::ResetMaskModule();
    dir_.Enter();
    ASSERT_TRUE(testsupport::WriteMaskFile(dir_, "TEST.mask",
                                           "include common/palette.inc\n"
                                           "include common/popups.inc\n"
                                           "include common/delete.inc\n",
                                           "TEST.MSK"));
    ASSERT_EQ(mask::OpenMaskFile("TEST.MSK"), 0);
    // Gives the screen some content, so that a box which fails to restore what it covered is
    // noticed.
    mask::WriteText(3, 0, 0x1E, "the program's own screen");
    console::SetIdleHandler(CaptureScreen, 10);
    seen.clear();
  }
  void TearDown() override { mask::ResetMaskModule(); }

  testsupport::TempDir dir_;
};

TEST_F(QuestionBoxTest, AnswersByTheSelectionConfirmedWithEnter) {
  struct Case {
    char defaultAnswer;
    const char* keys;
    bool answer;
  };
  // Letters, arrows and Tab only move the selection, and Enter takes it: from 'J', N goes to no,
  // Tab back to yes, and the answer is true. Esc is no even with yes selected, a default other
  // than J or N starts on no, and x and F3 change nothing.
  const Case cases[] = {
      {'N', "Enter", false},       {'J', "Enter", true},        {'J', "J Esc", false},
      {'J', "N Tab Enter", true},  {'N', "j Enter", true},      {'J', "n Enter", false},
      {'N', "Right Enter", true},  {'J', "Down Enter", false},  {'J', "Up Enter", false},
      {'J', "x F3 Enter", true},   {'x', "Enter", false},       {'N', "Space Space Enter", false},
  };
  for (const Case& c : cases) {
    const std::string before = ScreenBytes();
    headless::SetScript(c.keys);
    EXPECT_EQ(tools::AskYesNo(8, c.defaultAnswer), c.answer) << c.defaultAnswer << " " << c.keys;
    // No key left means the box stayed open up to the last key of the script.
    EXPECT_EQ(headless::KeysLeft(), 0u) << c.keys;
    EXPECT_EQ(ScreenBytes(), before) << c.keys;
  }
}

TEST_F(QuestionBoxTest, ShowsBothChoicesInTheQuestionMask) {
  // Idle lets CaptureScreen run before Esc closes the box; without it there would be no rows to
  // look at.
  headless::SetScript("Idle Esc");
  EXPECT_FALSE(tools::AskYesNo(8, 'J'));
  ASSERT_EQ(seen.size(), 25u);
  // 0x94 is the o with two dots in CP437; the rows hold screen bytes, not UTF-8.
  EXPECT_NE(seen[11].find("Datensatz l\x94schen?"), std::string::npos);
  EXPECT_EQ(seen[14].substr(29, 4), " Ja ");
  EXPECT_EQ(seen[14].substr(47, 4), "Nein");
}

TEST_F(QuestionBoxTest, MessageBoxDropsTypedAheadKeysAndWaitsForOne) {
  const std::string before = ScreenBytes();
  headless::SetScript("ahead:A Idle B C");
  tools::ShowMessageMask(6, "QDKB.000    and more");
  EXPECT_EQ(headless::KeysLeft(), 1u);  // A dropped, B closed the box
  EXPECT_EQ(headless::Tones().size(), 1u);
  EXPECT_EQ(ScreenBytes(), before);
  ASSERT_EQ(seen.size(), 25u);
  // Only the first 12 characters of the name are shown: "QDKB.000" and its four blanks, then the
  // mask's own blank before "kann". The words after them are cut off.
  EXPECT_NE(seen[11].find("Die Datei QDKB.000     kann"), std::string::npos) << seen[11];
}

}  // namespace
