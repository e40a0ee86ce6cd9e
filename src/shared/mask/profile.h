// The builds of the mask run time. Every program uses one run time; what a
// program's build leaves out or does differently is a profile, chosen once
// by the program's start-up (InitMaskRunTime) before its mask file opens.
// The parameter-file editor has its own build; every other program the
// standard one.
#pragma once

namespace mask {

struct RunTimeProfile {
  // GetKey and the field loop call KeyHook.
  bool keyHook = true;
  // GetKey hides the cursor and puts it at 0,0; SelectField puts it at 0,0.
  bool keyWaitHomesCursor = true;
  // ShowMask draws shadows when ShadowOn is set (off: ShadowOn stays false).
  bool shadows = true;
  // FixedPointEntry is honoured (off: reals are always typed with a point).
  bool fixedPointEntry = true;
  // After editing, a real is rewritten with the field's decimals (off: its
  // text is kept and only a point placed where none was typed).
  bool reformatReals = true;
  // ShowMask blanks every cell of an entry mask's fields, not only the "#".
  bool blankWholeEntryFields = false;
  // ClearFields blanks bound fields only (off: every field).
  bool clearBoundFieldsOnly = true;
  // The message line writes its text plainly (no attribute escapes), shows
  // the answer in a "#" or "$" cell and a blank in an "@" cell, and takes
  // any key into the answer cell.
  bool plainMessageLine = false;
  // The first successful OpenMaskFile switches the display into text mode,
  // which clears the screen (every open until one succeeds tries).
  bool textModeSwitch = false;
};

inline constexpr RunTimeProfile kStandardRunTime{};
inline constexpr RunTimeProfile kParameterEditorRunTime{
    .keyHook = false,
    .keyWaitHomesCursor = false,
    .shadows = false,
    .fixedPointEntry = false,
    .reformatReals = false,
    .blankWholeEntryFields = true,
    .clearBoundFieldsOnly = false,
    .plainMessageLine = true,
    .textModeSwitch = true,
};

// The unit's start-up: selects the profile, insert mode off, no saved
// screens, no current mask, the display set-up still to be done. Settings
// the profile leaves out take their off value (KeyHook unused, ShadowOn
// false).
void InitMaskRunTime(const RunTimeProfile& profile);
// The profile in use (the standard one until InitMaskRunTime chooses).
const RunTimeProfile& ActiveRunTime();

}  // namespace mask
