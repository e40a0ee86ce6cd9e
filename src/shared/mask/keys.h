// Keyboard of the mask run time: every key arrives as one byte, the KeyCode.
// Ordinary keys keep their CP437 byte (Enter 13, Esc 27, Tab 9, Backspace 8,
// Ctrl-Backspace 7Fh, Ctrl-Enter 10, Ctrl-A..Ctrl-Z 1..26); extended keys
// (0 and a scan code from the keyboard) are folded into A0h-FFh.
#pragma once

#include <cstdint>

#include "shared/mask/mask_types.h"

namespace mask {

namespace key {
inline constexpr KeyCode kCtrlEnter = 10, kEnter = 13, kEsc = 27, kTab = 9, kBackspace = 8,
                         kCtrlBackspace = 0x7F, kBlank = 0x20, kShiftTab = 0x0F;
// Ctrl-B and Ctrl-N: amounts gross (brutto) or net; Ctrl-E blanks a field
// from the cursor on.
inline constexpr KeyCode kCtrlB = 2, kCtrlN = 14, kCtrlE = 5;
inline constexpr KeyCode kAltQ = 0xA0, kAltE = 0xA2, kAltT = 0xA4, kAltA = 0xAA, kAltS = 0xAB, kAltH = 0xAF,
                         kAltK = 0xB1, kAltL = 0xB2, kAltZ = 0xB3;
inline constexpr KeyCode kF1 = 0xBA, kF2 = 0xBB, kF3 = 0xBC, kF4 = 0xBD, kF5 = 0xBE, kF6 = 0xBF,
                         kF7 = 0xC0, kF8 = 0xC1, kF9 = 0xC2, kF10 = 0xC3;
inline constexpr KeyCode kHome = 0xC6, kUp = 0xC7, kPgUp = 0xC8, kLeft = 0xC9, kRight = 0xCA,
                         kEnd = 0xCB, kDown = 0xCC, kPgDn = 0xCD, kIns = 0xCE, kDel = 0xCF;
inline constexpr KeyCode kShiftF1 = 0xD0, kCtrlF1 = 0xDA, kAltF1 = 0xE4;
inline constexpr KeyCode kCtrlLeft = 0xEE, kCtrlRight = 0xEF, kCtrlEnd = 0xF0, kCtrlPgDn = 0xF1,
                         kCtrlHome = 0xF2, kAlt1 = 0xF3, kAlt0 = 0xFC, kAltMinus = 0xFD,
                         kAltEquals = 0xFE, kCtrlPgUp = 0xFF;
}  // namespace key

// One byte from the keyboard, waiting for it: an extended key gives 0, then
// its scan code on the next call.
std::uint8_t ReadRawKey();
// The KeyCode of an extended key's scan code.
KeyCode MapExtendedKey(std::uint8_t scanCode);
// The letter of an Alt-letter key (Alt-A .. Alt-Z, upper case), else 0.
char AltKeyLetter(KeyCode key);
// Removes and returns the first byte of PendingKeys (0 when it is empty).
std::uint8_t TakePendingKey();
// Hides the cursor at 0,0, reads a key (PendingKeys first), maps an
// extended key and passes it through KeyHook.
KeyCode GetKey();
// GetKey when the keyboard has a key waiting (PendingKeys is not looked at).
bool PollKey(KeyCode& key);
void FlushKeyboard();
// Keys read until Enter (true) or Esc (false), the keys typed ahead among
// them: a window that asks to go on or not.
bool AwaitEnterOrEsc();
// The keys typed ahead dropped, then keys read until Enter or Esc: a window
// that only shows something.
void WaitForEnterOrEsc();
// The keys typed ahead dropped, then one key read, whichever it is: a
// message that stays until a key is pressed.
void WaitForAnyKey();
// Sounds BeepFrequency (frequency <= 0) or the frequency for BeepDuration.
void Beep(std::int16_t frequency);

void SetNormalCursor();   // underline
void SetInsertCursor();   // half block
void HideCursor();        // keeps the shape, sets its hide bit

std::uint8_t UpCaseChar(std::uint8_t ch);
std::uint8_t LowCaseChar(std::uint8_t ch);

}  // namespace mask
