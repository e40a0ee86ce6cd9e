/*
 * Scripted keys drive EditFields and SelectField over small masks, and the checks read back the
 * returned key, the field number, the screen cells and the keys the hook saw. The order matters:
 * showing the fields opens a mask file, which puts the default hook back, so a test sets its own
 * hook after that and then runs the loop. Where a test needs the screen in the middle of a loop,
 * it lets the script run out and catches the exception.
 */
#include <array>
#include <string>
#include <tuple>
#include <vector>

#include "shared/mask/fields/fields_fixture.h"
#include "shared/mask/keys.h"
#include "shared/mask/settings.h"

namespace fieldstest {
namespace {

namespace ft = mask::fieldtype;
namespace key = mask::key;

// The hook is a plain function pointer without state of its own, so the keys are gathered at file
// scope and SetUp has to empty the list.
std::vector<mask::KeyCode> g_hookKeys;
void RecordKey(mask::KeyCode& k) { g_hookKeys.push_back(k); }
void F1BecomesZero(mask::KeyCode& k) {
  if (k == key::kF1) k = 0;
}

class LoopTest : public FieldsTest {
 protected:
  void SetUp() override {
    FieldsTest::SetUp();
    g_hookKeys.clear();
  }
  // Input fields 1, 2 and 4 around the display field 3.
  void ShowFourFields(std::int16_t flagsOfTwo = kInput) {
    ShowFields({Def(1, ft::kText, 5), Def(2, ft::kText, 5, 0, flagsOfTwo), Def(3, ft::kText, 5, 0, 0),
                Def(4, ft::kText, 5)});
    // Has to follow ShowFields, because opening a mask file sets the hook back to
    // PassKeyUnchanged.
    mask::KeyHook() = RecordKey;
  }
  std::string AllCells() { return Cells(1) + "|" + Cells(2) + "|" + Cells(3) + "|" + Cells(4); }
};

// Three Enters are typed but the hook runs four times: field 3 reads no key and is passed with the
// Enter that left field 2.
TEST_F(LoopTest, EnterWalksTheInputFieldsAndCallsTheHookForEveryField) {
  ShowFourFields();
  headless::SetScript("\"a\" Enter \"b\" Enter \"c\" Enter");
  std::int16_t field = 1;
  EXPECT_EQ(mask::EditFields(field), key::kEnter);
  EXPECT_EQ(field, 4);
  EXPECT_EQ(AllCells(), "a    |b    |     |c    ");
  EXPECT_EQ(g_hookKeys, (std::vector<mask::KeyCode>{key::kEnter, key::kEnter, key::kEnter, key::kEnter}));
}

// The path is 1, 2, (3), 4, (3), 2, 1 and out at the top. Field 3 is passed once with Enter and
// once with Up, so five typed moves give seven hook calls.
TEST_F(LoopTest, UpGoesBackThroughTheDisplayField) {
  ShowFourFields();
  headless::SetScript("Enter Enter Up \"x\" Up Up");
  std::int16_t field = 1;
  EXPECT_EQ(mask::EditFields(field), key::kUp);
  EXPECT_EQ(field, 1);
  EXPECT_EQ(Cells(2), "x    ");
  EXPECT_EQ(g_hookKeys, (std::vector<mask::KeyCode>{key::kEnter, key::kEnter, key::kEnter, key::kUp, key::kUp,
                                                    key::kUp, key::kUp}));
}

TEST_F(LoopTest, KeysThatEndTheLoop) {
  struct Case {
    std::string script;
    std::int16_t start;
    mask::KeyCode key;
    std::int16_t field;
  };
  // Down and Enter end the loop at the last field and Up at the first; PgDn, Esc or F10 end it in
  // the field where they are typed, so "Down PgDn" from 1 ends in 2. From display field 3 the loop
  // moves down to 4, and a Tab that leaves the last field comes back as Down.
  for (const Case& c : std::vector<Case>{
           {"Down", 4, key::kDown, 4}, {"Enter", 4, key::kEnter, 4}, {"Up", 1, key::kUp, 1},
           {"Down PgDn", 1, key::kPgDn, 2}, {"PgUp", 4, key::kPgUp, 4}, {"Esc", 2, key::kEsc, 2}, {"Ctrl-Enter", 1, key::kCtrlEnter, 1},
           {"F10", 4, key::kF10, 4}, {"Ctrl-Right", 2, key::kCtrlRight, 2}, {"Alt-K", 1, key::kAltK, 1},
           {"Tab Tab Tab", 3, key::kDown, 4}}) {
    ShowFourFields();
    headless::SetScript(c.script);
    std::int16_t field = c.start;
    EXPECT_EQ(mask::EditFields(field), c.key) << c.script;
    EXPECT_EQ(field, c.field) << c.script;
  }
}

TEST_F(LoopTest, TabAndShiftTabLeaveTextFieldsAtTheirEnds) {
  ShowFourFields();
  headless::SetScript("Tab \"y\" Shift-Tab \"z\" Esc");  // field 1 -> 2, back to 1
  std::int16_t field = 1;
  EXPECT_EQ(mask::EditFields(field), key::kEsc);
  EXPECT_EQ(field, 1);
  EXPECT_EQ(AllCells(), "z    |y    |     |     ");
}

TEST_F(LoopTest, AFieldWithFlagOneEndsTheLoopWhateverTheKey) {
  for (const char* script : {"Enter Up", "Enter Enter", "Enter Down"}) {
    // Field 2 has neighbours on both sides, so without kEndAfter these keys would move on instead
    // of ending the loop.
    ShowFourFields(kInput | kEndAfter);
    headless::SetScript(script);
    std::int16_t field = 1;
    const mask::KeyCode k = mask::EditFields(field);
    EXPECT_EQ(field, 2) << script;
    EXPECT_EQ(k, std::string(script).ends_with("Up") ? key::kUp : std::string(script).ends_with("Down") ? key::kDown
                                                                                                     : key::kEnter);
  }
}

TEST_F(LoopTest, TheHookMayChangeTheKey) {
  ShowFourFields();
  mask::KeyHook() = F1BecomesZero;
  // F1 is typed in field 2; the hook turns it into 0, which ends the loop there and is returned.
  headless::SetScript("Enter F1");
  std::int16_t field = 1;
  EXPECT_EQ(mask::EditFields(field), 0);
  EXPECT_EQ(field, 2);
}

TEST_F(LoopTest, TheFieldBeingEditedShowsItsActiveAttribute) {
  ShowFourFields();
  headless::SetScript("Enter");
  std::int16_t field = 1;
  EXPECT_THROW(mask::EditFields(field), platform::console::ScriptExhausted);
  EXPECT_EQ(Attr(2, 10), 0x1F);  // field 1 left
  // Field 2 covers columns 10 to 14, so this checks that the active attribute reaches its last
  // cell.
  EXPECT_EQ(Attr(3, 14), 0x70);  // field 2 being edited
  ShowFourFields();
  headless::SetScript("Enter");
  field = 4;
  mask::EditFields(field);
  EXPECT_EQ(Attr(5, 10), 0x1F);
  std::uint8_t start = 0, end = 0;
  platform::console::GetCursorShape(start, end);
  EXPECT_NE(start & 0x20, 0);  // cursor hidden after the loop
}

// A refusal looks like Esc to the caller and leaves the field number alone; LastMaskError tells
// the two apart. The Enter in the script stays unread.
TEST_F(LoopTest, StartFieldsOutsideTheMaskAreRefused) {
  for (std::int16_t start : {0, -3, 5}) {
    ShowFourFields();
    headless::SetScript("Enter");
    std::int16_t field = start;
    EXPECT_EQ(mask::EditFields(field), key::kEsc);
    EXPECT_EQ(field, start);
    EXPECT_EQ(mask::LastMaskError(), 3);
    EXPECT_EQ(Row(24).substr(0, 7), "TM0003@");
    EXPECT_EQ(headless::KeysLeft(), 1u);
    EXPECT_TRUE(g_hookKeys.empty());
    mask::LastMaskError() = 0;
    EXPECT_EQ(mask::SelectField(field), key::kEsc);
    EXPECT_EQ(mask::LastMaskError(), 4);
    EXPECT_EQ(Row(24).substr(0, 7), "TM0004@");
    EXPECT_EQ(headless::KeysLeft(), 1u);
  }
}

TEST_F(LoopTest, AMaskWithoutInputFieldsPassesDownwardsThenWaitsForAKey) {
  ShowFields({Def(1, ft::kText, 5, 0, 0), Def(2, ft::kText, 5, 0, 0), Def(3, ft::kText, 5, 0, 0)});
  mask::KeyHook() = RecordKey;
  // A loop around it would turn without a key: after the pass, TM0007 and
  // one key, which comes back.
  headless::SetScript("Esc x");
  std::int16_t field = 2;
  EXPECT_EQ(mask::EditFields(field), key::kEsc);
  EXPECT_EQ(field, 2);
  EXPECT_EQ(mask::LastMaskError(), 7);
  EXPECT_EQ(headless::ScreenLine(24).substr(0, 7), "TM0007@");
  // The pass from field 2 goes over fields 2 and 3, hence two Downs; the Esc read afterwards goes
  // through the hook as well.
  EXPECT_EQ(g_hookKeys, (std::vector<mask::KeyCode>{key::kDown, key::kDown, key::kEsc}));
  g_hookKeys.clear();
  EXPECT_EQ(mask::SelectField(field), 'x');
  EXPECT_EQ(headless::KeysLeft(), 0u);
}

// A display field that ends the loop before any input field (a damaged
// mask): the pass reads no key, so it shows TM0007 and takes one.
TEST_F(LoopTest, APassThatMeetsNoInputFieldWaitsForAKey) {
  ShowFields({Def(1, ft::kText, 5, 0, kEndAfter), Def(2, ft::kText, 5)});
  headless::SetScript("Esc x");
  std::int16_t field = 1;
  EXPECT_EQ(mask::EditFields(field), key::kEsc);
  EXPECT_EQ(mask::LastMaskError(), 7);
  EXPECT_EQ(mask::SelectField(field), 'x');
}

TEST_F(LoopTest, EachFieldRunsTheEditorOfItsTypeAndReadFieldsTakesTheResult) {
  ShowFields({Def(1, ft::kInt16, 5), Def(2, ft::kReal, 8, 2), Def(3, ft::kDate6, 8), Def(4, ft::kTime4, 5)});
  std::int16_t count = 7;
  Real48 amount = Real48::FromDouble(1.25);
  std::array<char, 6> date{};
  std::array<char, 4> time{};
  date.fill(' ');
  time.fill(' ');
  ASSERT_TRUE(mask::BindField(1, count) && mask::BindField(2, amount) && mask::BindField(3, date) &&
              mask::BindField(4, time));
  // Zero stands for all fields. DisplayFields copies the bound variables to the cells, EditFields
  // works on the cells, and ReadFields brings them back, so the variables must outlive that last
  // call.
  mask::DisplayFields(0);
  EXPECT_EQ(AllCells(), "    7|    1.25|  .  .  |  :  ");
  headless::SetScript("\"12\" Enter \"3.5\" Enter \"3112\" Tab \"24\" Enter \"9\" Tab \"05\" Enter");
  std::int16_t field = 1;
  EXPECT_EQ(mask::EditFields(field), key::kEnter);  // Tab and the last cell stay in a date or time
  EXPECT_EQ(AllCells(), "   12|    3.55|31.12.24| 9:05");  // 1.25 overwritten
  // The date is read back year first, 31.12.24 as "241231", and the blank hour digit of " 9:05"
  // becomes a zero.
  mask::ReadFields(0);
  EXPECT_EQ(count, 12);
  EXPECT_EQ(amount, Real48::FromDouble(3.55));
  EXPECT_EQ(std::string(date.data(), 6), "241231");
  EXPECT_EQ(std::string(time.data(), 4), "0905");
}

class SelectTest : public FieldsTest {
 protected:
  void ShowMenu(int count) {
    std::vector<fmt::FieldDef> fields;
    for (int i = 1; i <= count; ++i) fields.push_back(Def(static_cast<std::int16_t>(i), ft::kText, 3));
    ShowFields(fields);
  }
};

TEST_F(SelectTest, MovesTheHighlightByTheKeys) {
  struct Case {
    std::string script;
    std::int16_t start;
    mask::KeyCode key;
    std::int16_t field;
  };
  // Nine Downs from field 1 make eight moves, and the ninth ends the selection at 9. Space and
  // Right move on, Backspace and Left move back; Tab or a letter ends the selection where it
  // stands.
  for (const Case& c : std::vector<Case>{
           {"Down Down Down Down Down Down Down Down Down", 1, key::kDown, 9},
           {"Space Space Enter", 1, key::kEnter, 3},
           {"Right Right Left Esc", 1, key::kEsc, 2},
           {"Backspace Backspace F3", 5, key::kF3, 3},
           {"Up", 1, key::kUp, 1},
           {"Up Up Up", 3, key::kUp, 1},
           {"Tab", 4, key::kTab, 4},
           {"\"a\"", 6, 'a', 6}}) {
    ShowMenu(9);
    headless::SetScript(c.script);
    std::int16_t field = c.start;
    EXPECT_EQ(mask::SelectField(field), c.key) << c.script;
    EXPECT_EQ(field, c.field) << c.script;
    for (int row = 2; row <= 10; ++row) EXPECT_NE(Attr(row, 10), 0x70) << c.script;  // highlight removed
  }
}

TEST_F(SelectTest, ChooseFieldEndsOnlyOnEnterOrEsc) {
  // F3, "a" and Tab would end SelectField but are passed over here. Esc gives false, yet the field
  // number keeps the place reached, 2.
  for (const auto& [script, chosen, field] : {std::tuple{"Down F3 \"a\" Down Enter", true, 3},
                                               std::tuple{"Down Tab Esc", false, 2}}) {
    ShowMenu(4);
    headless::SetScript(script);
    std::int16_t at = 1;
    EXPECT_EQ(mask::ChooseField(at), chosen) << script;
    EXPECT_EQ(at, field) << script;
  }
}

TEST_F(SelectTest, HighlightsTheCurrentFieldAndSkipsDisplayFields) {
  ShowFields({Def(1, ft::kText, 3), Def(2, ft::kText, 3, 0, 0), Def(3, ft::kText, 3)});
  headless::SetScript("Down");
  std::int16_t field = 1;
  EXPECT_THROW(mask::SelectField(field), platform::console::ScriptExhausted);
  EXPECT_EQ(Attr(2, 10), 0x1F);
  // Row 4 is field 3: Down from field 1 went past display field 2.
  EXPECT_EQ(Attr(4, 10), 0x70);
  ShowFields({Def(1, ft::kText, 3), Def(2, ft::kText, 3, 0, 0), Def(3, ft::kText, 3)});
  headless::SetScript("Down Up Enter");
  field = 1;
  EXPECT_EQ(mask::SelectField(field), key::kEnter);
  EXPECT_EQ(field, 1);
}

TEST_F(SelectTest, FlagOneEndsAndTheHookRunsInsideTheKeyRead) {
  ShowFields({Def(1, ft::kText, 3, 0, kInput | kEndAfter), Def(2, ft::kText, 3)});
  headless::SetScript("Down");
  std::int16_t field = 1;
  EXPECT_EQ(mask::SelectField(field), key::kDown);
  EXPECT_EQ(field, 1);
  mask::KeyHook() = F1BecomesZero;
  headless::SetScript("F1");
  // Field 2 lacks the end flag, so here it is the 0 from the hook that ends the selection.
  field = 2;
  EXPECT_EQ(mask::SelectField(field), 0);
}

}  // namespace
}  // namespace fieldstest
