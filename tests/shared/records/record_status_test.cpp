/*
 * Puts a status line over the bottom screen row and checks what it shows, which keys it takes and
 * that the screen is the same afterwards. The line is gone when ShowRecordStatus returns, so an
 * idle handler copies the row while the box waits for its key. The fixture first fills that row
 * with a known character and attribute and keeps a copy of the whole screen to compare with.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/console/console.h"
#include "platform/cp437/cp437.h"
#include "shared/records/record_manager.h"

namespace {

namespace console = platform::console;
namespace headless = platform::console::headless;

std::string seenLine;
std::uint8_t seenAttrFirst = 0, seenAttrBehind = 0;

// Column 0 lies within the status line and column 60 behind it, so the two attributes show how far
// the colouring goes.
void CaptureBottomRow() {
  seenLine = headless::ScreenLine(24);
  seenAttrFirst = headless::AttributeAt(24, 0);
  seenAttrBehind = headless::AttributeAt(24, 60);
}

class StatusBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    console::UseHeadless();
    seenLine.clear();
    auto screen = console::Screen();
    for (int c = 0; c < console::kColumns; ++c) {
      // A cell is two bytes, the character and then its attribute. Row 24 therefore starts at byte
      // 24 * 80 * 2 = 3840.
      screen[static_cast<std::size_t>(24 * 80 + c) * 2] = 'x';
      screen[static_cast<std::size_t>(24 * 80 + c) * 2 + 1] = 0x1E;
    }
    console::SetIdleHandler(CaptureBottomRow, 10);
    before_.assign(screen.begin(), screen.end());
  }
  std::string before_;
};

// The rest of the row is blank while the line shows.
TEST_F(StatusBoxTest, ShowsTextAndNameCutTo42OverTheRowAndRestoresIt) {
  struct Case {
    std::int16_t status;
    std::string shown;  // UTF-8, up to column 42
  };
  // Code, text and name together get 42 columns. Status 4 needs 29 for code, text and blank plus
  // 12 for the name, 41 in all, and fits whole.
  const Case cases[] = {
      {4, "(4) Schlüssel nicht gefunden QDKB.000    "},
      {10, "(10) Fehler beim Ändern des Schlüsselwerte"},  // last letter and name cut
      {48, "(48) Invalid Alternate Sequence Definition"},  // exactly 42: no name left
      {57, "(57) QDKB.000    "},                           // a code without text
  };
  auto wholeRow = [](std::string shown) {  // blanks up to column 79
    std::size_t columns = 0;
    // Counts columns, not bytes: UTF-8 bytes of the form 10xxxxxx only continue a character, so
    // the two bytes of "ü" count once.
    for (char ch : shown) columns += (static_cast<unsigned char>(ch) & 0xC0) != 0x80;
    return shown + std::string(80 - columns, ' ');
  };
  for (const Case& c : cases) {
    headless::ClearTones();
    headless::SetScript("Idle A");
    records::ShowRecordStatus(c.status, "QDKB.000    ");
    EXPECT_EQ(seenLine, wholeRow(c.shown)) << c.status;
    EXPECT_EQ(seenAttrFirst, 0x0F);
    EXPECT_EQ(seenAttrBehind, 0x1E);  // the cells behind the line keep their attribute
    ASSERT_EQ(headless::Tones().size(), 1u);
    EXPECT_EQ(headless::Tones()[0].frequencyHz, 440);
    EXPECT_EQ(headless::Tones()[0].durationMs, 1000);
    auto screen = console::Screen();
    EXPECT_EQ(std::string(screen.begin(), screen.end()), before_) << c.status;
  }
}

TEST_F(StatusBoxTest, TheClosingKeyIsDroppedWholeAndTheNextKeyReachesTheProgram) {
  // On the PC a function key arrives as two codes. If only the first were dropped, the second
  // would be read below instead of "B".
  headless::SetScript("F3 B");
  records::ShowRecordStatus(2, "QDKU.000    ");
  EXPECT_EQ(headless::KeysLeft(), 1u);
  EXPECT_EQ(console::ReadRawKey(), 'B');
}

TEST_F(StatusBoxTest, TypedAheadKeysAreDroppedWithTheKey) {
  // X and Y are already waiting when the box comes up. One closes it, and the other must not reach
  // the program either.
  headless::SetScript("ahead:X ahead:Y B");
  records::ShowRecordStatus(2, "QDKU.000    ");
  EXPECT_EQ(console::ReadRawKey(), 'B');
}

TEST_F(StatusBoxTest, StatusZeroShowsNothingAndWaitsForNothing) {
  headless::SetScript("A");
  records::ShowRecordStatus(0, "QDKB.000    ");
  // The key is still there, so the call did not wait.
  EXPECT_EQ(headless::KeysLeft(), 1u);
  EXPECT_TRUE(headless::Tones().empty());
  auto screen = console::Screen();
  EXPECT_EQ(std::string(screen.begin(), screen.end()), before_);
}

TEST(StatusTextTest, TextsAreCp437) {
  // The expected text is converted because "ü" is two bytes in UTF-8 but the single byte 0x81 in
  // CP437.
  EXPECT_EQ(records::RecordStatusText(6), platform::cp437::FromUtf8("(6) Ungültige Schlüsselnummer"));
  EXPECT_EQ(records::RecordStatusText(99), "(99) Demo Error");
  // A code without a text gives just the number in brackets, with its sign.
  EXPECT_EQ(records::RecordStatusText(-3), "(-3)");
}

}  // namespace
