/*
 * Runs the one-line message and its marks against the headless console: a script of keys goes in,
 * and the returned answer, the keys left over and the screen cells are checked. The last mark in
 * the text decides how the line ends: at once, on a key of the set or on Enter. A line that ends
 * by a key puts the row back, so a test that must see the answer cell lets the script run out and
 * catches the exception.
 */
#include "mask_fixture.h"

namespace masktest {
namespace {

namespace headless = platform::console::headless;

const mask::CharSet kJN = mask::CharSetOf("JN");

class MessageLineTest : public MaskTest {
 protected:
  std::uint8_t Ask(const char* text, std::uint8_t answer = 'J', std::int16_t row = 20) {
    return mask::ShowMessageLine(row, 10, 0x4F, answer, kJN, text);
  }
};

// The answer cell shows the current answer; what the row showed comes back.
struct AnswerCase {
  const char* text;
  const char* keys;
  // May lie outside the set; Enter is then ignored until a key of the set has been typed.
  std::uint8_t defaultAnswer;
  std::uint8_t answer;
};

TEST_F(MessageLineTest, AnswerMarks) {
  const AnswerCase cases[] = {
      {" Speichern (J/N) ? $ ", "\"n\"", 'J', 'N'},           // a key of the set ends "$" at once
      {" Speichern (J/N) ? $ ", "Enter", 'J', 'J'},           // Enter takes the default
      {" Speichern (J/N) ? $ ", "Esc \"x\" F1 Enter", 'J', 'J'},  // other keys change nothing
      {" Speichern (J/N) ? # ", "\"n\" Enter", 'J', 'N'},     // "#" waits for Enter
      {" Speichern (J/N) ? # ", "\"n\" \"j\" Enter", 'J', 'J'},
      {" Speichern (J/N) ? # ", "Enter \"n\" Enter", 'X', 'N'},  // default outside the set
      {" Speichern (J/N) ? $ ", "Enter \"j\"", 'X', 'J'},
      {"# first $ last ", "\"N\"", 'J', 'N'},                 // the last mark counts
  };
  for (const AnswerCase& c : cases) {
    mask::WriteText(20, 0, 0x07, mask::FillString('=', 80));
    headless::SetScript(c.keys);
    EXPECT_EQ(Ask(c.text, c.defaultAnswer), c.answer) << c.text << " / " << c.keys;
    // No key may be left: a "#" line that ended at "n" would leave Enter unread.
    EXPECT_EQ(headless::KeysLeft(), 0u) << c.text << " / " << c.keys;
    EXPECT_EQ(Row(20), std::string(80, '=')) << c.text;
    // Column 12 lies under the text, which was drawn in 4Fh, so 07h shows that attributes come
    // back too.
    EXPECT_EQ(Attr(20, 12), 0x07);
  }
}

TEST_F(MessageLineTest, AnswerCellShowsTheCurrentAnswerWithTheCursorOnIt) {
  // The wait goes on after "n"; the screen is looked at when the script
  // runs out.
  headless::SetScript("\"n\"");
  // The exception leaves the line standing. The mark is at index 9 of the text, so "N" and the
  // cursor are in column 10 + 9 = 19.
  EXPECT_THROW(Ask(" Frage ? # "), platform::console::ScriptExhausted);
  EXPECT_EQ(mask::ReadScreenText(20, 10, 11), " Frage ? N ");
  EXPECT_EQ(Attr(20, 10), 0x4F);
  std::int16_t row = 0, column = 0;
  mask::GetRowCol(row, column);
  EXPECT_EQ(row, 20);
  EXPECT_EQ(column, 19);
}

TEST_F(MessageLineTest, AtMarkShowsAndReturnsAtOnce) {
  EXPECT_EQ(mask::ShowMessageLine(24, 0, 0x8F, 'J', kJN, "Fertig @"), 'J');
  EXPECT_EQ(Row(24).substr(0, 8), "Fertig @");
  EXPECT_EQ(Attr(24, 0), 0x8F);
}

TEST_F(MessageLineTest, NoMarkWaitsForAKeyAndLeavesItUnread) {
  mask::WriteText(24, 0, 0x07, mask::FillString('=', 80));
  for (const char* text : {"Bitte eine Taste", "#Mark in column 0"}) {
    headless::SetScript("F3");
    EXPECT_EQ(mask::ShowMessageLine(24, 0, 0x70, 'J', kJN, text), 'J');
    EXPECT_EQ(Row(24), std::string(80, '=')) << text;
    mask::KeyCode key = 0;
    EXPECT_TRUE(mask::PollKey(key)) << "the key is still waiting";
    EXPECT_EQ(key, mask::key::kF3) << text;
  }
}

TEST_F(MessageLineTest, EscapesTakeNoColumnForTheMark) {
  headless::SetScript("\"n\"");
  // FFh and the attribute after it fill no cell: the mark is at byte index 4 of the text but
  // stands in column 10 + 2 = 12.
  EXPECT_EQ(mask::ShowMessageLine(20, 10, 0x07, 'J', kJN, "ab\xFF\x4F$"), 'N');
  headless::SetScript("\"n\"");
  EXPECT_THROW(mask::ShowMessageLine(20, 10, 0x07, 'J', kJN, "ab\xFF\x4F#"), platform::console::ScriptExhausted);
  EXPECT_EQ(Char(20, 12), 'N');
  EXPECT_EQ(Attr(20, 12), 0x4F);
}

TEST_F(MessageLineTest, OffTheScreenShowsNothing) {
  const std::string row24 = Row(24);
  EXPECT_EQ(mask::ShowMessageLine(25, 0, 0x07, 'J', kJN, "Text $"), 'J');
  EXPECT_EQ(mask::ShowMessageLine(5, -1, 0x07, 'J', kJN, "Text $"), 'J');
  EXPECT_EQ(mask::ShowMessageLine(5, 0, 0x07, 'J', kJN, ""), 'J');
  EXPECT_EQ(mask::LastMaskError(), 0);
  EXPECT_EQ(Row(24), row24);
  EXPECT_EQ(Row(5), std::string(80, ' '));
}

TEST_F(MessageLineTest, TooLongShowsTm0001AndTheTextUpToColumn79) {
  // The mark past column 79 is not used: the line waits for any key.
  headless::SetScript("Esc");
  // Ten digits fill columns 70 to 79, and the "$" would fall on column 70 + 13 = 83.
  EXPECT_EQ(mask::ShowMessageLine(10, 70, 0x07, 'J', kJN, "0123456789 ? $"), 'J');
  EXPECT_EQ(mask::LastMaskError(), 1);
  EXPECT_EQ(Row(24).substr(0, 7), "TM0001@");
  EXPECT_EQ(mask::GetKey(), mask::key::kEsc);

  // Here "@" in column 78 still counts, so no key is needed; "fgh" is cut off, not carried into
  // row 11.
  mask::ShowMessageLine(10, 75, 0x07, 'J', kJN, "abc@efgh");
  EXPECT_EQ(Row(10).substr(75), "abc@e");
  EXPECT_EQ(Row(11), std::string(80, ' '));
}

TEST_F(MessageLineTest, MaskErrorsGoToRow24AndLastMaskError) {
  mask::ShowMaskError(5);
  EXPECT_EQ(Row(24).substr(0, 8), "TM0005@ ");
  EXPECT_EQ(Attr(24, 6), 0x8F);
  EXPECT_EQ(mask::LastMaskError(), 5);
}

}  // namespace
}  // namespace masktest
