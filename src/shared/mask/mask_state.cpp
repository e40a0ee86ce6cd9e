/*
 * Holds the single state object of the mask run time and hands out references into it, so the
 * screen, message line and editor code work on the same data. Two functions set it up: one puts
 * everything back to defaults, the other applies a build's profile over the current settings. A
 * feature acts when both the profile and its setting allow it. Field lookups depend on the
 * directory entry of the current mask.
 */
#include "shared/mask/mask_state.h"

#include "shared/mask/io_stop.h"

namespace mask {
namespace internal {
namespace {

ModuleState& Instance() {
  // Built on the first call, so code running during static initialisation can use it too.
  static ModuleState state;
  return state;
}

}  // namespace

ModuleState& State() { return Instance(); }

// The profile wins: with kParameterEditorRunTime this gives nullptr even though a hook is still
// stored.
KeyHookProc ActiveKeyHook() { return State().profile.keyHook ? State().settings.keyHook : nullptr; }
bool FixedPointEntryOn() { return State().profile.fixedPointEntry && State().settings.fixedPointEntry; }
bool ShadowsOn() { return State().profile.shadows && State().settings.shadowOn; }

}  // namespace internal

using internal::State;

void PassKeyUnchanged(KeyCode&) {}

// This and the accessors below return the stored setting itself, unfiltered by the profile.
// ResetMaskModule assigns in place, so references held across it stay valid but read the defaults.
bool& ShadowOn() { return State().settings.shadowOn; }
bool& ShadowOnPopups() { return State().settings.shadowOnPopups; }
std::uint8_t& ShadowChar() { return State().settings.shadowChar; }
std::uint8_t& ShadowAttr() { return State().settings.shadowAttr; }
std::int16_t& MaxSavedScreens() { return State().settings.maxSavedScreens; }
std::int16_t& BeepFrequency() { return State().settings.beepFrequency; }
std::int16_t& BeepDuration() { return State().settings.beepDuration; }
std::string& PendingKeys() { return State().settings.pendingKeys; }
CharSet& ExitKeys() { return State().settings.exitKeys; }
KeyHookProc& KeyHook() { return State().settings.keyHook; }
bool& InsertMode() { return State().settings.insertMode; }
bool& FixedPointEntry() { return State().settings.fixedPointEntry; }
std::int16_t& LastMaskError() { return State().settings.lastMaskError; }

// PushScreen saves nothing once this reaches maxSavedScreens.
std::int16_t SavedScreenCount() { return static_cast<std::int16_t>(State().savedScreens.size()); }

void ResetMaskModule() {
  internal::ModuleState& s = State();
  s.maskFile.file.Close();
  s.maskFile = internal::MaskFileState{};
  s.settings = internal::Settings{};
  s.screen = internal::MaskScreenState{};
  s.savedScreens.clear();
  s.heldKeys.clear();
  s.profile = kStandardRunTime;
  s.displaySetUpPending = true;
  SetIoStopHandler(nullptr);
}

void InitMaskRunTime(const RunTimeProfile& profile) {
  internal::ModuleState& s = State();
  s.profile = profile;
  s.displaySetUpPending = true;
  s.settings.insertMode = false;
  // A profile can turn a setting off here but never on; with shadows allowed, the program's choice
  // stays.
  if (!profile.shadows) s.settings.shadowOn = false;
  if (!profile.fixedPointEntry) s.settings.fixedPointEntry = false;
  s.savedScreens.clear();
  s.screen.currentEntry.maskNumber = 0;
}

const RunTimeProfile& ActiveRunTime() { return State().profile; }

FieldTableArray& FieldTable() { return State().screen.fields; }
AllowedCharsArray& AllowedCharsTable() { return State().screen.allowedChars; }

MaskField* FieldAt(int number) {
  const int count = State().screen.currentEntry.fieldCount;
  // Numbers start at 1, so field 3 is index 2. fieldCount comes from the mask file, hence the
  // second limit: a count of 200 still gives nullptr for 129.
  if (number < 1 || number > count || number > kMaxFields) return nullptr;
  return &State().screen.fields[static_cast<std::size_t>(number - 1)];
}

AllowedChars* AllowedCharsAt(int number) {
  // Unlike FieldAt, this ignores fieldCount, so filters beyond the current mask's fields can be
  // reached.
  if (number < 1 || number > kMaxFields) return nullptr;
  return &State().screen.allowedChars[static_cast<std::size_t>(number - 1)];
}

}  // namespace mask
