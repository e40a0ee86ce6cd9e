/*
 * Runs the field editors on scripted keys and checks what they leave behind: the cells, the
 * cursor, the tones and the key code returned. A test shows a field, fills its cells, sets the
 * script and starts the editor that suits the field's type. The editor changes the cells key by
 * key, and on a leaving key it checks and rewrites numbers and checks dates and times before it
 * returns. Esc leaves even if the content is not valid. The script, the tones, the pending keys
 * and the settings are shared state outside the editors, so they have to be set before a run.
 */
#include <string>

#include "platform/dos/clock.h"
#include "shared/mask/fields/fields_fixture.h"
#include "shared/mask/keys.h"
#include "shared/mask/settings.h"

namespace fieldstest {
namespace {

namespace ft = mask::fieldtype;
namespace key = mask::key;

// Edit is for scripts whose keys end the field, EditUntilScriptEnds for a look at the field before
// the work done on leaving, such as moving a number to the right edge.
class EditorTest : public FieldsTest {
 protected:
  // Shows one field, sets its cells and runs its editor on the script.
  mask::KeyCode Edit(const fmt::FieldDef& def, const std::string& cells, const std::string& script) {
    ShowFields({def});
    SetCells(1, cells);
    // The script needs a key that ends the field, or a last cell that does so when typed.
    // Otherwise the editor asks for a further key and ScriptExhausted ends the test.
    headless::SetScript(script);
    return Run();
  }
  // Puts the cursor on the first cell and picks the editor by type; whatever is no date, time or
  // text goes to the number editor. It works on the definition of the shown field 1, so a test can
  // change the settings of that field between ShowFields and Run.
  static mask::KeyCode Run() {
    const fmt::FieldDef& d = DefOf(1);
    mask::GotoRowCol(d.row, d.column);
    if (d.type == ft::kDate6 || d.type == ft::kDate8) return mask::EditDateField(d);
    if (d.type == ft::kTime4 || d.type == ft::kTime6) return mask::EditTimeField(d);
    if (d.type == ft::kText || d.type == ft::kUpperText || d.type == ft::kLowerText) return mask::EditTextField(d);
    return mask::EditNumberField(d);
  }
  // Runs the editor until the script is used up, for a look at the field
  // while it is being edited.
  void EditUntilScriptEnds(const fmt::FieldDef& def, const std::string& cells, const std::string& script) {
    ShowFields({def});
    SetCells(1, cells);
    headless::SetScript(script);
    // The exception breaks off the editor in the middle of its work, so cells and cursor stay as
    // the last key left them. A script that ends the field throws nothing and fails here.
    EXPECT_THROW(Run(), platform::console::ScriptExhausted);
  }
};

const fmt::FieldDef kText10 = Def(1, ft::kText, 10, 0, kInput | kBeep);

// Both cells and after are written out to the full ten characters of kText10, so that blanks are
// compared too.
struct TextCase {
  const char* name;
  std::string cells, script, after;
  int cursor;  // offset from the first cell when the script ends
};

class TextKeys : public EditorTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(TextKeys, ChangeTheCellsAndTheCursor) {
  const TextCase& c = GetParam();
  EditUntilScriptEnds(kText10, c.cells, c.script);
  EXPECT_EQ(Cells(1), c.after);
  EXPECT_EQ(CursorOffset(1), c.cursor);
}

// Ctrl-E blanks from the cursor to the end, Ctrl-A from the start up to and including the cursor
// cell: at offset 3 the D goes as well. End first goes behind the text, offset 2 for "AB", and
// from there to the last cell, offset 9. In a blank field the place behind the text is the start,
// where the cursor already stands, so one End is enough. Inserting into a full field pushes out
// the last character.
INSTANTIATE_TEST_SUITE_P(
    Editing, TextKeys,
    ::testing::Values(
        TextCase{"Overwrite", "          ", "\"ABC\"", "ABC       ", 3},
        TextCase{"InsertAtHome", "          ", "\"ABC\" Home Ins \"X\"", "XABC      ", 1},
        TextCase{"InsertLosesTheLastCell", "ABCDEFGHIJ", "Ins \"X\"", "XABCDEFGHI", 1},
        TextCase{"CtrlEBlanksToTheEnd", "ABCDEFGH  ", "Right Right Ctrl-E", "AB        ", 2},
        TextCase{"CtrlABlanksToTheStart", "ABCDEFGH  ", "Right Right Right Ctrl-A", "    EFGH  ", 3},
        TextCase{"CtrlBackspaceBlanksAll", "ABCDEFGH  ", "Right Right Ctrl-Backspace", "          ", 0},
        TextCase{"DelPullsTheRestLeft", "ABCDEF    ", "Right Del", "ACDEF     ", 1},
        TextCase{"BackspaceDeletesLeft", "ABCDEF    ", "Right Right Backspace", "ACDEF     ", 1},
        TextCase{"BackspaceAtTheStartDoesNothing", "ABC       ", "Backspace", "ABC       ", 0},
        TextCase{"EndAfterTheText", "AB        ", "End", "AB        ", 2},
        TextCase{"EndTwiceToTheLastCell", "AB        ", "End End", "AB        ", 9},
        TextCase{"EndOfABlankFieldFromItsStart", "          ", "End", "          ", 9},
        TextCase{"EndOfAFullField", "ABCDEFGHIJ", "End", "ABCDEFGHIJ", 9},
        TextCase{"HomeAfterEnd", "AB        ", "End Home", "AB        ", 0},
        TextCase{"LeftStopsAtTheStart", "          ", "Left", "          ", 0},
        TextCase{"RightStopsAtTheEnd", "          ", "End Right", "          ", 9}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditorTest, TabAndShiftTabJumpTenColumnsAndLeaveAtTheEnds) {
  const fmt::FieldDef wide = Def(1, ft::kText, 30);
  EditUntilScriptEnds(wide, "", "Tab");
  EXPECT_EQ(CursorOffset(1), 10);
  // Two tabs and five steps lead to offset 25. Ten more would be 35, past the last cell at 29, so
  // the field is left downwards.
  EXPECT_EQ(Edit(wide, "", "Tab Tab Right Right Right Right Right Tab"), key::kDown);  // from F + 25
  EditUntilScriptEnds(wide, "", "Tab Right Right Right Right Right Shift-Tab");
  EXPECT_EQ(CursorOffset(1), 5);
  EXPECT_EQ(Edit(wide, "", "Tab Shift-Tab"), key::kUp);  // F + 10 - 10 is not past F
  // With kStay a jump past either end stops at the last or first cell instead of leaving: the
  // third tab would reach 30 and stops at 29.
  EditUntilScriptEnds(Def(1, ft::kText, 30, 0, kInput | kStay), "", "Tab Tab Tab");
  EXPECT_EQ(CursorOffset(1), 29);
  EditUntilScriptEnds(Def(1, ft::kText, 30, 0, kInput | kStay), "", "Tab Shift-Tab");
  EXPECT_EQ(CursorOffset(1), 0);
}

TEST_F(EditorTest, TypingTheLastCellLeavesOrStays) {
  // The script has no leaving key: typing the third and last cell returns kDown by itself.
  EXPECT_EQ(Edit(Def(1, ft::kText, 3), "", "\"ABC\""), key::kDown);
  EXPECT_EQ(Cells(1), "ABC");
  // With kStay the cursor remains on the last cell after the C, so the D overwrites it.
  EXPECT_EQ(Edit(Def(1, ft::kText, 3, 0, kInput | kStay), "", "\"ABCD\" Enter"), key::kEnter);
  EXPECT_EQ(Cells(1), "ABD");
}

// The editor returns the code of the key that ended the field, so its caller can tell the keys
// apart. Each script runs on a freshly shown field.
TEST_F(EditorTest, KeysThatEndTheField) {
  for (const auto& [script, expected] : std::vector<std::pair<std::string, mask::KeyCode>>{
           {"Enter", key::kEnter}, {"Esc", key::kEsc}, {"Ctrl-Enter", key::kCtrlEnter},
           {"F1", key::kF1}, {"Shift-F3", 0xD2}, {"Up", key::kUp}, {"Down", key::kDown},
           {"PgUp", key::kPgUp}, {"PgDn", key::kPgDn}, {"Ctrl-Left", key::kCtrlLeft},
           {"Ctrl-Right", key::kCtrlRight}, {"Alt-K", key::kAltK}, {"Ctrl-PgUp", key::kCtrlPgUp}}) {
    EXPECT_EQ(Edit(kText10, "", script), expected) << script;
  }
}

TEST_F(EditorTest, ControlBytesAreExitKeysOrRefusedButNeverTyped) {
  // Neither Ctrl-B nor Ctrl-R is an exit key here, so both are refused with a tone and the C lands
  // directly after the A.
  EXPECT_EQ(Edit(kText10, "", "\"A\" Ctrl-B \"C\" Ctrl-R Enter"), key::kEnter);
  EXPECT_EQ(Cells(1), "AC        ");
  EXPECT_EQ(BeepCount(), 2u);
  // Once byte 2 is in the exit set, the same Ctrl-B ends the field and comes back as its own code,
  // 2.
  mask::ExitKeys() = mask::CharSetOf("\x02");
  EXPECT_EQ(Edit(kText10, "", "\"A\" Ctrl-B"), 2);
  EXPECT_EQ(Cells(1), "A         ");
}

TEST_F(EditorTest, PendingKeysComeFirstWithExtendedKeysAlreadyMapped) {
  ShowFields({kText10});
  // A zero byte announces an extended key, and the byte after it is already the mapped key code.
  // "Meier" is typed, Home goes back to the first cell and X overwrites the M. The zero is added
  // as a single character because a string literal would end at it.
  mask::PendingKeys() = std::string("Meier") + '\0' + static_cast<char>(key::kHome) + "X";
  headless::SetScript("Enter");
  EXPECT_EQ(Run(), key::kEnter);
  EXPECT_EQ(Cells(1), "Xeier     ");
  EXPECT_TRUE(mask::PendingKeys().empty());
}

TEST_F(EditorTest, CaseOfTypedLetters) {
  Edit(Def(1, ft::kUpperText, 8), "", "\"müller\" Enter");
  EXPECT_EQ(Cells(1), "M\x9aLLER  ");
  // The script and the screen line are UTF-8, while the cells hold one code page byte per
  // character. Eight cells are therefore nine bytes here, as the umlaut takes two.
  EXPECT_EQ(headless::ScreenLine(2).substr(10, 9), "MÜLLER  ");
  Edit(Def(1, ft::kLowerText, 8), "", "\"ÜBER\" Enter");
  EXPECT_EQ(Cells(1), "\x81" "ber    ");
}

TEST_F(EditorTest, CharacterFilter) {
  ShowFields({Def(1, ft::kText, 6, 0, kInput | kBeep)});
  // The filter can be set only for a field that is already shown, so this test calls ShowFields
  // and Run itself instead of Edit.
  mask::SetFieldChars(1, mask::CharSetOf("0123456789"));
  headless::SetScript("\"1a2 34\" Home Del Ctrl-E Enter");
  EXPECT_EQ(Run(), key::kEnter);
  EXPECT_EQ(Cells(1), "      ");  // Del refused (no blank in the filter), Ctrl-E blanks
  EXPECT_EQ(BeepCount(), 2u);      // "a" and the blank
  SetCells(1, "1234  ");
  // Backspace behind the last digit works although the filter has no blank: End goes to offset 4
  // and the 4 is removed.
  headless::SetScript("End Backspace Enter");
  Run();
  EXPECT_EQ(Cells(1), "123   ");
}

// The minus after a digit is refused in both runs, but only the field with kBeep sounds. Refused
// keys use 220 Hz; a refused value sounds at 440 Hz in the tests below.
TEST_F(EditorTest, RefusedKeysBeepOnlyWithFlagTwo) {
  Edit(Def(1, ft::kInt16, 5), "", "\"5-\" Enter");
  EXPECT_EQ(BeepCount(), 0u);
  Edit(Def(1, ft::kInt16, 5, 0, kInput | kBeep), "", "\"5-\" Enter");
  EXPECT_EQ(BeepCount(), 1u);
  EXPECT_EQ(headless::Tones()[0].frequencyHz, 220);
}

struct NumberCase {
  const char* name;
  std::int16_t type, length, decimals;
  bool fixedPoint;
  std::string cells, script, after;
  std::size_t beeps;
};

class NumberKeys : public EditorTest, public ::testing::WithParamInterface<NumberCase> {};

TEST_P(NumberKeys, LeaveTheNumberRightAligned) {
  const NumberCase& c = GetParam();
  // The setting is global and not part of the definition, so each case sets it before its editor
  // starts.
  mask::FixedPointEntry() = c.fixedPoint;
  Edit(Def(1, c.type, c.length, c.decimals, kInput | kBeep), c.cells, c.script);
  EXPECT_EQ(Cells(1), c.after);
  EXPECT_EQ(BeepCount(), c.beeps);
}

// The number is edited at the left edge and moved right on leaving: 7 typed over "42" gives 72.
// With eight cells and two decimals, five digits fit before the point, so the sixth of "123456" is
// refused. Typing over a zero starts empty, because 119 over "0.00" would otherwise read 1190. In
// fixed point entry the last two digits are the decimals: "1250" with a further 0 is 12500, shown
// as 125.00. Eight digits would need nine cells there, so the last one is dropped.
INSTANTIATE_TEST_SUITE_P(
    Editing, NumberKeys,
    ::testing::Values(
        NumberCase{"WholeOverwrite", ft::kInt16, 5, 0, false, "   42", "\"7\" Enter", "   72", 0},
        NumberCase{"LeadingMinus", ft::kInt16, 5, 0, false, "     ", "\"-5\" Enter", "   -5", 0},
        NumberCase{"SignAfterDigitRefused", ft::kInt32, 5, 0, false, "     ", "\"5-+\" Enter", "    5", 2},
        NumberCase{"PointInWholeNumberRefused", ft::kInt16, 5, 0, false, "", "\"1.5\" Enter", "   15", 1},
        NumberCase{"TextAfterABlankIsLost", ft::kInt16, 5, 0, false, "", "\"12 34\" Enter", "   12", 0},
        NumberCase{"LetterRefused", ft::kInt16, 5, 0, false, "", "\"1x\" Enter", "    1", 1},
        NumberCase{"RealWithPoint", ft::kReal, 8, 2, false, "", "\"12.5\" Enter", "   12.50", 0},
        NumberCase{"CommaIsAPoint", ft::kReal, 8, 2, false, "", "\"12,5\" Enter", "   12.50", 0},
        NumberCase{"RealRounds", ft::kReal, 8, 2, false, "", "\"1.005\" Enter", "    1.01", 0},
        NumberCase{"DigitsIntoDecimalsNeedAPoint", ft::kReal, 8, 2, false, "", "\"123456\" Enter", "12345.00", 1},
        NumberCase{"PointInLastTwoCellsRefused", ft::kReal, 8, 2, false, "", "\"12345\" Right \".\" Enter",
                   "12345.00", 1},
        NumberCase{"SecondPointRefused", ft::kReal, 8, 2, false, "", "\"1.2.\" Enter", "    1.20", 1},
        NumberCase{"NotANumberIsZero", ft::kReal, 8, 2, false, "", "\"-\" Enter", "    0.00", 0},
        NumberCase{"FixedPointAppendsADigit", ft::kReal, 8, 2, true, "   12.50", "End \"0\" Enter", "  125.00", 0},
        NumberCase{"FixedPointRefusesThePoint", ft::kReal, 8, 2, true, "", "\"1.5\" Enter", "    0.15", 1},
        NumberCase{"FixedPointFewDigitsAreCents", ft::kReal, 8, 2, true, "", "\"5\" Enter", "    0.05", 0},
        NumberCase{"FixedPointNegative", ft::kReal, 8, 2, true, "", "\"-5\" Enter", "   -0.05", 0},
        NumberCase{"FixedPointFullFieldDropsTheLast", ft::kReal, 8, 2, true, "", "Ins \"12345678\" Enter",
                   "12345.67", 0},
        NumberCase{"FixedPointPassThrough", ft::kReal, 8, 2, true, "    0.05", "Enter", "    0.05", 0},
        NumberCase{"FixedPointPassThroughZero", ft::kReal, 8, 2, true, "    0.00", "Enter", "    0.00", 0},
        NumberCase{"FixedPointPassThroughNegative", ft::kReal2, 8, 2, true, "   -1.50", "Esc", "   -1.50", 0},
        NumberCase{"FixedPointOnlyForReals", ft::kInt16, 5, 0, true, "  100", "Enter", "  100", 0},
        NumberCase{"TypingOverZeroStartsEmpty", ft::kReal, 10, 2, false, "      0.00", "\"119\" Enter",
                   "    119.00", 0},
        NumberCase{"PassingOverZeroKeepsZero", ft::kReal, 10, 2, false, "      0.00", "Enter", "      0.00", 0},
        NumberCase{"TypingOverAValueOverwrites", ft::kReal, 10, 2, false, "     12.50", "\"3\" Enter",
                   "     32.50", 0},
        NumberCase{"EscStillRewrites", ft::kReal, 8, 2, false, "", "\"3\" Esc", "    3.00", 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditorTest, FixedPointEntryEditsTheDigitsAtTheLeftEdge) {
  mask::FixedPointEntry() = true;
  // While being edited, 12.50 is the plain digits "1250" without its point, and End stands behind
  // them at offset 4.
  EditUntilScriptEnds(Def(1, ft::kReal, 8, 2), "   12.50", "End");
  EXPECT_EQ(Cells(1), "1250    ");
  EXPECT_EQ(CursorOffset(1), 4);
}

// Here the value takes the whole way from display through EditFields to ReadFields. The digits
// must be turned back into the very text that was shown, or reading would change the amount.
TEST_F(EditorTest, FixedPointPassThroughKeepsTheValue) {
  mask::FixedPointEntry() = true;
  ShowFields({Def(1, ft::kReal, 8, 2)});
  Real48 amount = Real48::FromDouble(0.05);
  ASSERT_TRUE(mask::BindField(1, amount));
  mask::DisplayFields(0);
  headless::SetScript("Enter");
  std::int16_t field = 1;
  EXPECT_EQ(mask::EditFields(field), key::kEnter);
  mask::ReadFields(0);
  EXPECT_EQ(amount, Real48::FromDouble(0.05));
}

// The marker is no number, and a text that is no number becomes zero on leaving. The editor must
// therefore leave an untouched marker as it is, in both entry modes.
TEST_F(EditorTest, PassingThroughAnOverflowMarkerKeepsTheValue) {
  for (bool fixedPoint : {false, true}) {
    mask::FixedPointEntry() = fixedPoint;
    ShowFields({Def(1, ft::kReal, 6, 2), Def(2, ft::kInt32, 5)});
    Real48 amount = Real48::FromDouble(1234.5);
    std::int32_t count = 100000;
    ASSERT_TRUE(mask::BindField(1, amount) && mask::BindField(2, count));
    mask::DisplayFields(0);
    // One Enter for each of the two fields.
    headless::SetScript("Enter Enter");
    std::int16_t field = 1;
    EXPECT_EQ(mask::EditFields(field), key::kEnter);
    EXPECT_EQ(Cells(1) + Cells(2), "+++++++++++");
    mask::ReadFields(0);
    EXPECT_EQ(amount, Real48::FromDouble(1234.5)) << fixedPoint;
    EXPECT_EQ(count, 100000) << fixedPoint;
  }
}

TEST_F(EditorTest, AWholeNumberTooLargeForItsVariableIsNotTaken) {
  // 40000 fits the six cells but not 16 bits, so the first Enter sounds the tone and the editor
  // goes on. Ctrl-Backspace then blanks the field for the second number, the largest one allowed.
  EXPECT_EQ(Edit(Def(1, ft::kInt16, 6, 0, kInput | kBeep), "", "\"40000\" Enter Ctrl-Backspace \"32767\" Enter"),
            key::kEnter);
  EXPECT_EQ(Cells(1), " 32767");
  ASSERT_EQ(BeepCount(), 1u);
  EXPECT_EQ(headless::Tones()[0].frequencyHz, 440);
  EXPECT_EQ(Edit(Def(1, ft::kInt16, 6), "", "\"-40000\" Esc"), key::kEsc);  // Esc always leaves
  // After the refusal the text stands at the left edge with the cursor on its first cell. The 1
  // therefore replaces the 3, and 1000000000 is within the 32-bit range.
  EXPECT_EQ(Edit(Def(1, ft::kInt32, 11), "", "\"3000000000\" Down \"1\" Down"), key::kDown);
  EXPECT_EQ(Cells(1), " 1000000000");
}

// A number that does not fit its field is refused with the tone, whatever
// the field's flags, and stays as typed at the left edge for correction:
// 100 typed over the 19.00 of a six-cell rate reads 10000, which needs
// eight cells with its decimals. Esc still leaves at once.
TEST_F(EditorTest, ANumberThatDoesNotFitItsFieldIsRefusedWithABeep) {
  // After the refusal three steps to the right and Ctrl-E cut "10000" back to "100", which fits as
  // 100.00. Esc leaves the number that is too wide as the overflow marker. "999.99" fills all six
  // cells and leaves by its last character, without a key.
  const struct {
    fmt::FieldDef def;
    const char* cells;
    const char* script;
    mask::KeyCode ends;
    const char* after;
    std::size_t beeps;
  } cases[] = {
      {Def(1, ft::kReal, 6, 2), " 19.00", "\"100\" Enter Right Right Right Ctrl-E Enter", key::kEnter, "100.00", 1},
      {Def(1, ft::kReal, 6, 2), " 19.00", "\"100\" Down Right Right Right Ctrl-E Down", key::kDown, "100.00", 1},
      {Def(1, ft::kReal, 6, 2), " 19.00", "\"100\" Esc", key::kEsc, "++++++", 0},
      {Def(1, ft::kReal, 6, 2), " 19.00", "Ctrl-E \"999.99\"", key::kDown, "999.99", 0},
      {Def(1, ft::kInt32, 11), "", "\"3000000000\" Enter Ctrl-Backspace \"7\" Enter", key::kEnter, "          7", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    // Tones add up over the runs of a test, so they are cleared to count those of one case.
    headless::ClearTones();
    EXPECT_EQ(Edit(c.def, c.cells, c.script), c.ends);
    EXPECT_EQ(Cells(1), c.after);
    EXPECT_EQ(BeepCount(), c.beeps);
  }
}

// The length has to suit the type, since the test fills the field with a blank date or time of
// that type's form.
struct DateCase {
  const char* name;
  std::int16_t type, length;
  std::string script;
  mask::KeyCode ends;
  std::string after;
  std::size_t beeps;
};

class DateTimeKeys : public EditorTest, public ::testing::WithParamInterface<DateCase> {};

TEST_P(DateTimeKeys, EditPartByPart) {
  const DateCase& c = GetParam();
  // The separators are already in the cells, as the editors work on the digits between them.
  const std::string blank = c.type == ft::kDate6 ? "  .  .  " : c.type == ft::kDate8 ? "  .  .    "
                            : c.type == ft::kTime4 ? "  :  " : "  :  :  ";
  EXPECT_EQ(Edit(Def(1, c.type, c.length, 0, kInput | kBeep), blank, c.script), c.ends);
  EXPECT_EQ(Cells(1), c.after);
  EXPECT_EQ(BeepCount(), c.beeps);
}

// Leaving checks the whole date or time, and a refused one stays open for correction, which costs
// one tone. Typed digits pass over the separators, and a part with a single digit is moved right
// on leaving it. Going back works across parts too: after "1203" two Backspaces empty the month,
// and the 5 typed there becomes " 5". Of the times in hour 24 only 24:00 is accepted.
INSTANTIATE_TEST_SUITE_P(
    Editing, DateTimeKeys,
    ::testing::Values(
        DateCase{"DigitsRunThroughTheParts", ft::kDate6, 8, "\"290200\" Enter", key::kEnter, "29.02.00", 0},
        DateCase{"InvalidDayFixedFromHome", ft::kDate6, 8, "\"310299\" Enter Home \"28\" Enter", key::kEnter,
                 "28.02.99", 1},
        DateCase{"EscWithoutCheck", ft::kDate6, 8, "\"3102\" Esc", key::kEsc, "31.02.  ", 0},
        DateCase{"BlankDateIsValid", ft::kDate6, 8, "PgDn", key::kPgDn, "  .  .  ", 0},
        DateCase{"TabRightAlignsThePart", ft::kDate6, 8, "\"5\" Tab \"3\" Tab \"24\" Enter", key::kEnter,
                 " 5. 3.24", 0},
        DateCase{"SignAndPointRefused", ft::kDate6, 8, "\"-.1\" Esc", key::kEsc, " 1.  .  ", 2},
        DateCase{"ShiftTabAndLeftGoBack", ft::kDate6, 8, "\"1203\" Shift-Tab \"0\" Left Left \"4\" Enter", key::kEnter,
                 "14.03.  ", 0},
        DateCase{"BackspaceIntoThePreviousPart", ft::kDate6, 8, "\"1203\" Backspace Backspace \"5\" Down",
                 key::kDown, "12. 5.  ", 0},
        DateCase{"ThreeDigitYearIsNoYear", ft::kDate8, 10, "\"0101202\" Enter \"5\" Enter", key::kEnter,
                 "01.01.2025", 1},
        DateCase{"NoLeapYear1900", ft::kDate8, 10, "\"29021900\" Enter Home \"28\" Enter", key::kEnter,
                 "28.02.1900", 1},
        DateCase{"ThirtyFirstOfApril", ft::kDate6, 8, "\"310424\" Enter Home \"30\" Enter", key::kEnter,
                 "30.04.24", 1},
        DateCase{"Midnight", ft::kTime4, 5, "\"2400\" Enter", key::kEnter, "24:00", 0},
        DateCase{"PastMidnight", ft::kTime4, 5, "\"2401\" Enter Backspace \"0\" Enter", key::kEnter, "24: 0", 1},
        DateCase{"ShortTimeHasTwoParts", ft::kTime4, 5, "\"12\" Tab \"3\" Right Tab F2", key::kF2, "12: 3", 0},
        DateCase{"LongTime", ft::kTime6, 8, "\"235959\" Enter", key::kEnter, "23:59:59", 0},
        DateCase{"LongTimeMidnight", ft::kTime6, 8, "\"240001\" Enter Backspace \"0\" Enter", key::kEnter,
                 "24:00: 0", 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Six digits in an eight-digit date: the year is typed afresh from its
// first cell and two digits take today's century; typing at its last cell
// changes only that digit.
TEST_F(EditorTest, TwoDigitYearInAnEightDigitDateTakesTheCentury) {
  // The clock is fixed because the century comes from today's date, here 2026.
  platform::dos::SetFixedTime({2026, 12, 31, 9, 0, 0, 0, 4});
  const fmt::FieldDef date = Def(1, ft::kDate8, 10, 0, kInput | kBeep);
  // The old year has to go with the first digit typed into it: 25 written over 2026 would
  // otherwise leave 2526.
  EXPECT_EQ(Edit(date, "31.12.2026", "\"010125\" Enter"), key::kEnter);
  EXPECT_EQ(Cells(1), "01.01.2025");
  EXPECT_EQ(Edit(date, "31.12.2026", "End \"7\" Enter"), key::kEnter);
  EXPECT_EQ(Cells(1), "31.12.2027");
  // Four typed digits are a complete year, so no century is added.
  EXPECT_EQ(Edit(date, "31.12.2026", "\"01011999\" Enter"), key::kEnter);
  EXPECT_EQ(Cells(1), "01.01.1999");
  EXPECT_EQ(BeepCount(), 0u);
  // Resets the clock for the tests that follow. The checks above are all EXPECT, so a failing one
  // does not skip this line; an ASSERT would.
  platform::dos::ClearFixedTime();
}

// The day has offsets 0 and 1, the month 3 and 4, the year 6 to 9. The cursor passes over the
// separators at 2 and 5, so two steps right reach 3, and Left from the month goes to 1. Shift-Tab
// goes to the first cell of the previous part.
TEST_F(EditorTest, CursorMovesBetweenTheParts) {
  const fmt::FieldDef date = Def(1, ft::kDate8, 10, 0, kInput | kBeep);
  for (const auto& [script, offset] : std::vector<std::pair<std::string, int>>{
           {"End", 9}, {"End Home", 0}, {"Tab", 3}, {"Tab Tab", 6}, {"Tab Tab Shift-Tab", 3},
           {"Tab Shift-Tab", 0}, {"Right Right", 3}, {"Tab Right Right", 6}, {"Tab Left", 1},
           {"Tab Tab Backspace", 4}, {"\"1\" Tab \"2\"", 4}, {"\"310299\" Enter", 8}}) {
    EditUntilScriptEnds(date, "  .  .    ", script);
    EXPECT_EQ(CursorOffset(1), offset) << script;
  }
  // The tones are not cleared in the loop, so this one tone also shows that the other scripts made
  // none.
  ASSERT_EQ(BeepCount(), 1u);  // 31.02.99 is no date: the cursor stays in the year
  EXPECT_EQ(headless::Tones()[0].frequencyHz, 440);
}

struct CheckCase {
  std::int16_t type;
  std::string cells;
  bool valid;
};

class Validity : public EditorTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(Validity, OfTheCells) {
  const CheckCase& c = GetParam();
  // The field is as long as the text, so the case needs no length of its own.
  ShowFields({Def(1, c.type, static_cast<std::int16_t>(c.cells.size()))});
  SetCells(1, c.cells);
  const bool date = c.type == ft::kDate6 || c.type == ft::kDate8;
  EXPECT_EQ(date ? mask::CheckDate(DefOf(1)) : mask::CheckTime(DefOf(1)), c.valid) << c.cells;
}

// A date that is all blanks or all zeros counts as empty and is valid, but zeros in only some
// parts are not. The two-digit year 00 is a leap year, 1900 in four digits is not. A four-digit
// year must be complete, and 0025 is refused as well. Minutes and seconds end at 59, and hour 24
// is valid only with nothing but zeros behind it.
INSTANTIATE_TEST_SUITE_P(
    DatesAndTimes, Validity,
    ::testing::Values(
        CheckCase{ft::kDate6, "29.02.00", true}, CheckCase{ft::kDate6, "29.02.01", false},
        CheckCase{ft::kDate6, "29.02.04", true}, CheckCase{ft::kDate6, "28.02.01", true},
        CheckCase{ft::kDate8, "29.02.1900", false}, CheckCase{ft::kDate8, "29.02.2000", true},
        CheckCase{ft::kDate8, "01.01.0025", false}, CheckCase{ft::kDate8, "01.01.2   ", false},
        CheckCase{ft::kDate8, "  .  .    ", true},
        CheckCase{ft::kDate6, "31.04.24", false}, CheckCase{ft::kDate6, "30.04.24", true},
        CheckCase{ft::kDate6, "31.12.99", true}, CheckCase{ft::kDate6, "32.01.99", false},
        CheckCase{ft::kDate6, " 0.01.99", false}, CheckCase{ft::kDate6, "01.13.99", false},
        CheckCase{ft::kDate6, "  .  .  ", true}, CheckCase{ft::kDate6, "00.00.00", true},
        CheckCase{ft::kDate6, " 1.00.00", false}, CheckCase{ft::kDate6, "  .00.01", false},
        CheckCase{ft::kDate6, "1 .01.99", false},  // "1 " is no number: day 0
        CheckCase{ft::kTime4, "24:00", true}, CheckCase{ft::kTime4, "24:01", false},
        CheckCase{ft::kTime4, "23:59", true}, CheckCase{ft::kTime4, "23:60", false},
        CheckCase{ft::kTime4, "  :  ", true}, CheckCase{ft::kTime4, "25:00", false},
        CheckCase{ft::kTime6, "24:00:00", true}, CheckCase{ft::kTime6, "24:00:01", false},
        CheckCase{ft::kTime6, "12:30:60", false}, CheckCase{ft::kTime6, "12:30:59", true}));

}  // namespace
}  // namespace fieldstest
