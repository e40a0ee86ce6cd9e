// The builds of the mask run time side by side: each behaviour that the
// parameter editor's build changes, run once under each profile.
#include <functional>
#include <string>

#include "fields_fixture.h"
#include "shared/mask/profile.h"

namespace fieldstest {
namespace {

// The case functions work on a ProfileTest& from inside a class derived from it, where protected
// members of the base cannot be called through such a reference; the using lines make the needed
// ones public.
class ProfileTest : public FieldsTest {
 public:
  using FieldsTest::ShowFields;
  using MaskTest::Open;
  using MaskTest::Row;

  static std::string Cursor() {
    std::int16_t row = 0, column = 0;
    mask::GetRowCol(row, column);
    return std::to_string(row) + "," + std::to_string(column);
  }

  // A real field of length 8 with 2 decimals, edited with the keys.
  std::string EditReal(const char* keys) {
    ShowFields({Def(1, mask::fieldtype::kReal, 8, 2)});
    headless::SetScript(keys);
    mask::EditNumberField(DefOf(1));
    return Cells(1);
  }

  // An entry mask whose field cells hold "ab##".
  std::string ShownEntryField() {
    maskc::MaskModel m = masktest::Window(1, 0, 0, 24, 79, ' ', 0x07);
    m.kind = fmt::kEntryMask;
    m.fields = {Def(1, mask::fieldtype::kText, 4)};
    // Row 2, column 10 is where Def puts field 1, so the text lies exactly under its four cells.
    masktest::PutText(m, 2, 10, "ab##");
    maskc::MaskFileModel model;
    model.masks.push_back(m);
    // A fatal gtest assertion needs a function returning void, so a failed opening is reported as
    // text that matches no expected value.
    if (Open(model) != mask::kMaskFileOpened) return "not opened";
    mask::ShowMask(1);
    return Cells(1);
  }

  // A window with its shadow: the attribute of the cell right of it.
  std::string ShadowAttribute() {
    maskc::MaskFileModel model;
    // The window ends at column 20, so column 21 at row 7 is the first cell of its shadow.
    model.masks.push_back(masktest::Window(1, 5, 5, 10, 20, '.', 0x1F));
    if (Open(model) != mask::kMaskFileOpened) return "not opened";
    // Switched on by hand because the parameter editor's profile starts with it off; the case then
    // tests the drawing and not the default.
    mask::ShadowOn() = true;
    mask::ShowMask(1);
    return std::to_string(Attr(7, 21));
  }
};

// Each case returns what it saw as text, so cursor positions, attributes and cells share one
// comparison.
struct ProfileCase {
  const char* behaviour;
  std::function<std::string(ProfileTest&)> run;
  std::string standard;
  std::string parameterEditor;
};

TEST_F(ProfileTest, WhatTheParameterEditorsBuildDoesDifferently) {
  // Static, so that the hook, a lambda without captures, can reach it. It is set back to 0 in the
  // case because the case runs once per profile.
  static int hookCalls = 0;
  const ProfileCase cases[] = {
      {"key hook",
       [](ProfileTest&) {
         hookCalls = 0;
         mask::KeyHook() = [](mask::KeyCode&) { ++hookCalls; };
         headless::SetScript("\"a\"");
         mask::GetKey();
         return std::to_string(hookCalls);
       },
       "1", "0"},
      {"cursor after a key wait",
       [](ProfileTest&) {
         mask::GotoRowCol(5, 7);
         headless::SetScript("\"a\"");
         mask::GetKey();
         return Cursor();
       },
       "0,0", "5,7"},
      {"cursor at the start of a selection",
       [](ProfileTest& t) {
         t.ShowFields({Def(1, mask::fieldtype::kText, 4, 0, kInput | kEndAfter)});
         mask::GotoRowCol(5, 7);
         // With no key to read, the selection stops at its first wait, and the cursor is still
         // where the start of the selection left it.
         headless::SetScript("");
         std::int16_t field = 1;
         EXPECT_THROW(mask::SelectField(field), platform::console::ScriptExhausted);
         return Cursor();
       },
       "0,0", "5,7"},
      {"shadow", [](ProfileTest& t) { return t.ShadowAttribute(); }, "8", "7"},
      {"ShadowOn after start-up", [](ProfileTest&) { return std::to_string(mask::ShadowOn()); }, "1", "0"},
      {"fixed-point entry",
       [](ProfileTest& t) {
         // The setting outlasts the opening of the mask file inside EditReal: with two decimals,
         // the standard profile turns "125" into 1.25.
         mask::FixedPointEntry() = true;
         return t.EditReal("\"125\" Enter");
       },
       "    1.25", "     125"},  // a point apart from the digits is lost
      {"real digits", [](ProfileTest& t) { return t.EditReal("\"12345\" Enter"); }, "12345.00", "  12345."},
      {"real with a point", [](ProfileTest& t) { return t.EditReal("\"12.5\" Enter"); }, "   12.50", "    12.5"},
      {"empty real", [](ProfileTest& t) { return t.EditReal("Enter"); }, "    0.00", "       ."},
      {"entry mask field cells", [](ProfileTest& t) { return t.ShownEntryField(); }, "ab  ", "    "},
      {"ClearFields on an unbound field",
       [](ProfileTest& t) {
         t.ShowFields({Def(1, mask::fieldtype::kText, 4)});
         SetCells(1, "abcd");
         mask::ClearFields(0);
         return Cells(1);
       },
       "abcd", "    "},
      {"run-time error code",
       [](ProfileTest& t) {
         // Eight characters are compared, since the profiles differ in the one right after the
         // number: "@" or a blank.
         mask::ShowMaskError(2);
         return t.Row(24).substr(0, 8);
       },
       "TM0002@ ", "TM0002  "},
      {"answer outside the answer keys",
       [](ProfileTest&) {
         headless::SetScript("\"x\" Enter");
         // The typed x is not among J and N. The standard profile answers with the J passed in,
         // the parameter editor's with the key itself in capitals.
         const std::uint8_t answer =
             mask::ShowMessageLine(20, 0, 0x4F, 'J', mask::CharSetOf("JN"), "Weiter? #");
         return std::string(1, static_cast<char>(answer));
       },
       "J", "X"},
      {"screen at the first and second mask-file open",
       [](ProfileTest& t) {
         maskc::MaskFileModel model;
         model.masks.push_back(masktest::Window(1, 0, 0, 0, 0));
         // Written anew before each opening, so the two halves of the result are independent: the
         // parameter editor's profile clears the screen at the first opening and leaves it at the
         // second.
         mask::WriteText(3, 0, 0x07, "vorher");
         std::string seen = t.Open(model) == mask::kMaskFileOpened ? t.Row(3).substr(0, 6) : "?";
         mask::WriteText(3, 0, 0x07, "vorher");
         seen += "/" + (t.Open(model) == mask::kMaskFileOpened ? t.Row(3).substr(0, 6) : "?");
         return seen;
       },
       "vorher/vorher", "      /vorher"},
  };
  for (const ProfileCase& c : cases) {
    for (const bool editor : {false, true}) {
      // Each run starts from a fresh module and console, and the profile is chosen last. Settings
      // would otherwise leak into the next case: with fixed-point entry still on, "12345" would
      // not give 12345.00.
      mask::ResetMaskModule();
      platform::console::UseHeadless();
      mask::InitMaskRunTime(editor ? mask::kParameterEditorRunTime : mask::kStandardRunTime);
      const std::string seen = c.run(*this);
      EXPECT_EQ(seen, editor ? c.parameterEditor : c.standard)
          << c.behaviour << (editor ? " (parameter editor)" : " (standard)");
    }
  }
}

// Mode 1 makes a field an input field and mode 0 a display field; field number 0 applies the mode
// to all fields of the mask.
TEST_F(ProfileTest, SetFieldInputMakesFieldsInputOrDisplayFields) {
  ShowFields({Def(1, mask::fieldtype::kText, 4), Def(2, mask::fieldtype::kText, 4, 0, 0)});
  mask::SetFieldInput(2, 1);
  mask::SetFieldInput(1, 7);  // no such mode: unchanged
  EXPECT_TRUE(mask::TestFlags(DefOf(1).flags, kInput));
  EXPECT_TRUE(mask::TestFlags(DefOf(2).flags, kInput));
  mask::SetFieldInput(0, 0);
  EXPECT_FALSE(mask::TestFlags(DefOf(1).flags, kInput));
  EXPECT_FALSE(mask::TestFlags(DefOf(2).flags, kInput));
  // With no input field left the loop passes over every field, then waits
  // for a key (TM0007).
  headless::SetScript("Esc");
  std::int16_t field = 1;
  EXPECT_EQ(mask::EditFields(field), mask::key::kEsc);
  EXPECT_EQ(mask::LastMaskError(), 7);
}

}  // namespace
}  // namespace fieldstest
