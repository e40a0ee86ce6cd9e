/*
 * Turns keyboard bytes into one-byte KeyCodes and sets the cursor shape and the beep. A key passes
 * through up to three sources: the program's pending keys come first, then bytes held back by
 * WaitForKeyUnread, then the console. GetKey joins the two bytes of an extended key, maps the scan
 * code and lets the active hook change the result, and the waiting functions here are built on it.
 * The pending and held bytes live in the shared module state.
 */
#include "shared/mask/keys.h"

#include <array>
#include <string_view>

#include "platform/console/console.h"
#include "platform/cp437/cp437.h"
#include "shared/mask/mask_file.h"
#include "shared/mask/mask_state.h"
#include "shared/mask/screen.h"

namespace mask {
namespace console = platform::console;
using internal::State;

namespace {

// Scan-code ranges of the extended keys and what each adds to become its
// KeyCode; scan codes outside every range are their own KeyCode.
struct ScanRange {
  std::uint8_t first, last, add;
};
// The differing addends close the gaps between the scan-code ranges, so the KeyCodes rise in table
// order without overlapping. Up has scan code 0x48, which lies in 0x47..0x49, so it becomes 0x48 +
// 0x7F = 0xC7, kUp. The highest sum, 0x84 + 0x7B = 0xFF, still fits a byte; a new range must keep
// to that.
constexpr std::array<ScanRange, 9> kScanRanges = {{
    {0x10, 0x19, 0x90},  // Alt-Q .. Alt-P
    {0x1E, 0x26, 0x8C},  // Alt-A .. Alt-L
    {0x2C, 0x32, 0x87},  // Alt-Z .. Alt-M
    {0x3B, 0x44, 0x7F},  // F1 .. F10
    {0x47, 0x49, 0x7F},  // Home, Up, PgUp
    {0x4B, 0x4B, 0x7E},  // Left
    {0x4D, 0x4D, 0x7D},  // Right
    {0x4F, 0x71, 0x7C},  // End .. Alt-F10
    {0x73, 0x84, 0x7B},  // Ctrl-Left .. Ctrl-PgUp
}};

struct CursorLines {
  std::uint8_t start, end;
};
constexpr CursorLines kNormalColour = {6, 7}, kNormalMono = {12, 13};
constexpr CursorLines kInsertColour = {4, 7}, kInsertMono = {5, 13};
constexpr std::uint8_t kHiddenBit = 0x20;

void SetShape(CursorLines colour, CursorLines mono) {
  const CursorLines lines = MonoDisplay() ? mono : colour;
  console::SetCursorShape(lines.start, lines.end);
}

}  // namespace

std::uint8_t ReadRawKey() {
  std::string& held = State().heldKeys;
  if (held.empty()) return console::ReadRawKey();
  const auto first = static_cast<std::uint8_t>(held.front());
  held.erase(0, 1);
  return first;
}

KeyCode MapExtendedKey(std::uint8_t scanCode) {
  for (const ScanRange& r : kScanRanges)
    if (scanCode >= r.first && scanCode <= r.last) return static_cast<KeyCode>(scanCode + r.add);
  return scanCode;
}

char AltKeyLetter(KeyCode key) {
  // Alt-Q .. Alt-M follow the letters' rows on the keyboard.
  constexpr std::string_view kLetters = "QWERTYUIOPASDFGHJKLZXCVBNM";
  // Alt-A is 0xAA, so its index is 0xAA - 0xA0 = 10, the "A" after the ten letters of the top row.
  if (key < key::kAltQ || key >= key::kAltQ + kLetters.size()) return 0;
  return kLetters[key - key::kAltQ];
}

std::uint8_t TakePendingKey() {
  std::string& pending = State().settings.pendingKeys;
  if (pending.empty()) return 0;
  const auto first = static_cast<std::uint8_t>(pending.front());
  pending.erase(0, 1);
  return first;
}

KeyCode GetKey() {
  if (State().profile.keyWaitHomesCursor) {
    HideCursor();
    GotoRowCol(0, 0);
  }
  const std::string& pending = State().settings.pendingKeys;
  KeyCode key = pending.empty() ? ReadRawKey() : TakePendingKey();
  // The reference sees the byte just removed, so this test is about what is left. A second pending
  // byte is taken as a finished KeyCode and not mapped; if the 0 was the last pending byte, the
  // scan code comes from the keyboard.
  if (key == 0) key = pending.empty() ? MapExtendedKey(ReadRawKey()) : TakePendingKey();
  KeyHookProc hook = internal::ActiveKeyHook();
  if (hook != nullptr) hook(key);
  return key;
}

bool PollKey(KeyCode& key) {
  if (State().heldKeys.empty() && !console::KeyAvailable()) return false;
  key = GetKey();
  return true;
}

void FlushKeyboard() {
  // Held bytes count as typed ahead and go too; pendingKeys is left alone.
  State().heldKeys.clear();
  console::FlushKeyboard();
}

bool AwaitEnterOrEsc() {
  for (;;) {
    const KeyCode k = GetKey();
    if (k == key::kEnter) return true;
    if (k == key::kEsc) return false;
  }
}

void WaitForEnterOrEsc() {
  FlushKeyboard();
  AwaitEnterOrEsc();  // either key ends the wait
}

void WaitForAnyKey() {
  FlushKeyboard();
  static_cast<void>(GetKey());
}

namespace internal {

// Waits for a key but keeps it in heldKeys, where the next ReadRawKey finds it. Returns at once
// when a key is already held.
void WaitForKeyUnread() {
  std::string& held = State().heldKeys;
  if (!held.empty()) return;
  held += static_cast<char>(console::ReadRawKey());
  // An extended key's scan code is held together with its 0, so the pair stays in order for
  // GetKey.
  if (held.front() == 0 && console::KeyAvailable()) held += static_cast<char>(console::ReadRawKey());
}

}  // namespace internal

void Beep(std::int16_t frequency) {
  const internal::Settings& s = State().settings;
  console::Tone(frequency <= 0 ? s.beepFrequency : frequency, s.beepDuration);
}

void SetNormalCursor() { SetShape(kNormalColour, kNormalMono); }
void SetInsertCursor() { SetShape(kInsertColour, kInsertMono); }

void HideCursor() {
  std::uint8_t start = 0, end = 0;
  console::GetCursorShape(start, end);
  // Adds the hide bit to the current start line, 6 becoming 0x26; setting a normal or insert shape
  // writes the start without the bit and so shows the cursor again.
  console::SetCursorShape(static_cast<std::uint8_t>(start | kHiddenBit), end);
}

std::uint8_t UpCaseChar(std::uint8_t ch) { return platform::cp437::UpCaseChar(ch); }
std::uint8_t LowCaseChar(std::uint8_t ch) { return platform::cp437::LowCaseChar(ch); }

}  // namespace mask
