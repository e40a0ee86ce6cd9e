/*
 * Feeds scripted keys to the keyboard layer and checks the codes that come out, together with the
 * cursor, the tones and the letter case of single characters. GetKey takes pending keys first and
 * then the keyboard, folds extended scan codes through MapExtendedKey and lets the hook change the
 * result. The waiting functions are tested by the key that GetKey returns after them, which shows
 * exactly how far they read.
 */
#include "mask_fixture.h"

namespace masktest {
namespace {

namespace headless = platform::console::headless;

// Every row of the key table, with a scan code from each end of each range.
TEST(MapExtendedKey, FoldsScanCodesIntoKeyCodes) {
  // Each range is shifted by its own amount: scan codes 10h to 19h by 90h, so 15h gives A5h, and
  // 1Eh to 26h by 8Ch, so 23h gives AFh.
  struct Case {
    std::uint8_t scan, code;
  };
  const Case cases[] = {
      {0x0F, 0x0F}, {0x10, 0xA0}, {0x15, 0xA5}, {0x19, 0xA9}, {0x1E, 0xAA}, {0x23, 0xAF}, {0x25, 0xB1},
      {0x26, 0xB2}, {0x2C, 0xB3}, {0x32, 0xB9}, {0x3B, 0xBA}, {0x44, 0xC3}, {0x47, 0xC6}, {0x48, 0xC7},
      {0x49, 0xC8}, {0x4B, 0xC9}, {0x4D, 0xCA}, {0x4F, 0xCB}, {0x50, 0xCC}, {0x51, 0xCD}, {0x52, 0xCE},
      {0x53, 0xCF}, {0x54, 0xD0}, {0x5D, 0xD9}, {0x5E, 0xDA}, {0x67, 0xE3}, {0x68, 0xE4}, {0x71, 0xED},
      {0x73, 0xEE}, {0x74, 0xEF}, {0x75, 0xF0}, {0x76, 0xF1}, {0x77, 0xF2}, {0x78, 0xF3}, {0x81, 0xFC},
      {0x82, 0xFD}, {0x83, 0xFE}, {0x84, 0xFF},
      // Outside every range: the scan code itself.
      {0x03, 0x03}, {0x1A, 0x1A}, {0x2B, 0x2B}, {0x45, 0x45}, {0x4A, 0x4A}, {0x4C, 0x4C}, {0x4E, 0x4E},
      {0x72, 0x72}, {0x85, 0x85}, {0xFF, 0xFF},
  };
  // The scan code is widened to int because a uint8_t would be printed as a character.
  for (const Case& c : cases) EXPECT_EQ(mask::MapExtendedKey(c.scan), c.code) << std::hex << int{c.scan};
}

class KeysTest : public MaskTest {};

TEST_F(KeysTest, GetKeyMapsExtendedKeysAndHidesTheCursorAtTheTopLeft) {
  // Ctrl-PgUp has scan code 84h and is mapped to FFh, while the letter ä is the ordinary character
  // 84h and must come through unmapped.
  headless::SetScript("F1 Ctrl-PgUp Shift-Tab Ctrl-2 \"ä\" Enter");
  mask::GotoRowCol(5, 5);
  mask::SetNormalCursor();
  EXPECT_EQ(mask::GetKey(), 0xBA);
  // Starting at 1 shows that the zeros below were really written by GetRowCol.
  std::int16_t row = 1, column = 1;
  mask::GetRowCol(row, column);
  EXPECT_EQ(row, 0);
  EXPECT_EQ(column, 0);
  std::uint8_t start = 0, end = 0;
  platform::console::GetCursorShape(start, end);
  EXPECT_EQ(start, 6 | 0x20);
  EXPECT_EQ(mask::GetKey(), 0xFF);
  EXPECT_EQ(mask::GetKey(), 0x0F);
  EXPECT_EQ(mask::GetKey(), 0x03);
  EXPECT_EQ(mask::GetKey(), 0x84);
  EXPECT_EQ(mask::GetKey(), 13);
}

TEST_F(KeysTest, PendingKeysComeFirstAndAreNotMappedAgain) {
  // The length is given because the string begins with a zero byte. That zero marks CBh as an
  // extended key that is already a key code, so it comes back as it is.
  mask::PendingKeys() = std::string("\0\xCB ", 3);
  headless::SetScript("\"x\"");
  EXPECT_EQ(mask::GetKey(), 0xCB);
  EXPECT_EQ(mask::GetKey(), ' ');
  EXPECT_EQ(mask::GetKey(), 'x');

  // A lone 0 takes the next keyboard byte as a scan code and maps it
  // (44h, the letter D, is the scan code of F10).
  mask::PendingKeys() = std::string(1, '\0');
  headless::SetScript("\"D\"");
  EXPECT_EQ(mask::GetKey(), 0xC3);
}

void AltHToZero(mask::KeyCode& key) {
  if (key == mask::key::kAltH) key = 0;
}

TEST_F(KeysTest, HookMayChangeTheKey) {
  mask::KeyHook() = AltHToZero;
  headless::SetScript("Alt-H Alt-K");
  EXPECT_EQ(mask::GetKey(), 0);
  EXPECT_EQ(mask::GetKey(), 0xB1);
  mask::KeyHook() = nullptr;  // no hook at all behaves as PassKeyUnchanged
  headless::SetScript("Alt-H");
  EXPECT_EQ(mask::GetKey(), 0xAF);
}

TEST_F(KeysTest, PollKeyLooksAtTheKeyboardOnly) {
  mask::PendingKeys() = "a";
  headless::SetScript("F2");
  mask::KeyCode key = 77;
  // F2 is in the script but not typed ahead, and the pending "a" does not count, so PollKey
  // reports nothing and leaves the key at 77.
  EXPECT_FALSE(mask::PollKey(key));
  EXPECT_EQ(key, 77);
  headless::SetScript("ahead:F2");
  ASSERT_TRUE(mask::PollKey(key));
  EXPECT_EQ(key, 'a') << "GetKey takes the pending key first";
}

TEST_F(KeysTest, FlushKeyboardDropsTypedAheadKeys) {
  headless::SetScript("ahead:F2 ahead:F3 F4");
  mask::FlushKeyboard();
  EXPECT_EQ(mask::GetKey(), 0xBD);
}

TEST_F(KeysTest, AwaitEnterOrEscTellsTheTwoApartAndReadsKeysTypedAhead) {
  struct Case {
    const char* script;
    bool enter;
    mask::KeyCode next;
  };
  // Other keys are skipped until Enter or Esc. A typed-ahead Enter counts here, so in the first
  // case x is still unread.
  for (const Case& c : {Case{"ahead:Enter x y", true, 'x'}, Case{"ahead:F2 ahead:Esc y", false, 'y'},
                        Case{"x F2 Enter y", true, 'y'}}) {
    headless::SetScript(c.script);
    EXPECT_EQ(mask::AwaitEnterOrEsc(), c.enter) << c.script;
    EXPECT_EQ(mask::GetKey(), c.next) << c.script;
  }
}

TEST_F(KeysTest, WaitForEnterOrEscDropsTypedAheadKeysAndEndsOnEither) {
  // The typed-ahead Enter or Esc is thrown away first; if it counted, the next key would be x and
  // not y.
  for (const char* script : {"ahead:Enter x F2 Enter y", "ahead:Esc x F2 Esc y"}) {
    headless::SetScript(script);
    mask::WaitForEnterOrEsc();
    EXPECT_EQ(mask::GetKey(), 'y') << script;
  }
}

TEST_F(KeysTest, WaitForAnyKeyDropsTypedAheadKeysAndEndsOnTheNext) {
  headless::SetScript("ahead:Enter x y");
  mask::WaitForAnyKey();
  EXPECT_EQ(mask::GetKey(), 'y');
}

// Zero or less selects BeepFrequency, 220 Hz until it is changed, while the duration comes from
// BeepDuration for each tone.
TEST_F(KeysTest, BeepUsesTheDefaultFrequencyForZeroOrLess) {
  mask::Beep(-5);
  mask::Beep(440);
  mask::BeepFrequency() = 880;
  mask::BeepDuration() = 50;
  mask::Beep(0);
  const auto tones = headless::Tones();
  ASSERT_EQ(tones.size(), 3u);
  EXPECT_EQ(tones[0].frequencyHz, 220);
  EXPECT_EQ(tones[0].durationMs, 200);
  EXPECT_EQ(tones[1].frequencyHz, 440);
  EXPECT_EQ(tones[1].durationMs, 200);
  EXPECT_EQ(tones[2].frequencyHz, 880);
  EXPECT_EQ(tones[2].durationMs, 50);
}

TEST_F(KeysTest, CursorShapes) {
  std::uint8_t start = 0, end = 0;
  mask::SetInsertCursor();
  platform::console::GetCursorShape(start, end);
  EXPECT_EQ(start, 4);
  EXPECT_EQ(end, 7);
  mask::HideCursor();
  platform::console::GetCursorShape(start, end);
  // Hiding sets bit 20h in the start line and keeps the shape; choosing a shape again clears the
  // bit.
  EXPECT_EQ(start, 4 | 0x20);
  EXPECT_EQ(end, 7);
  mask::SetNormalCursor();
  platform::console::GetCursorShape(start, end);
  EXPECT_EQ(start, 6);
  EXPECT_EQ(end, 7);
}

TEST(CaseOfCharacters, CodePagePairsOnly) {
  EXPECT_EQ(mask::UpCaseChar(0xE1), 0xE1);  // ß
  EXPECT_EQ(mask::UpCaseChar(0x84), 0x8E);
  EXPECT_EQ(mask::LowCaseChar(0x9A), 0x81);
  EXPECT_EQ(mask::LowCaseChar('Q'), 'q');
}

}  // namespace
}  // namespace masktest
