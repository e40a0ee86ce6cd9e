// Settings of the mask run time. Each is a module value with its default,
// reached through a function of its own name that returns a reference, so a
// program reads and changes it in place: `mask::ShadowOn() = false;`.
#pragma once

#include <cstdint>
#include <string>

#include "shared/mask/mask_types.h"

namespace mask {

// Called with every key GetKey returns (and by the field loop with the key
// that ends each field); it may change the key.
using KeyHookProc = void (*)(KeyCode& key);
void PassKeyUnchanged(KeyCode& key);

bool& ShadowOn();              // true: ShowMask draws a shadow under windows
bool& ShadowOnPopups();        // false: page masks get a shadow too when true
std::uint8_t& ShadowChar();    // 0: shadow cells keep their character
std::uint8_t& ShadowAttr();    // 8; 0: keep the attribute, intensity cleared
std::int16_t& MaxSavedScreens();  // 10; OpenMaskFile limits it to 20
std::int16_t& BeepFrequency();    // 220 Hz, the tone of Beep(0)
std::int16_t& BeepDuration();     // 200 ms, the length of every Beep
// Keys consumed before the keyboard, up to 255 bytes; an extended key is
// written as 0 followed by its KeyCode (already mapped).
std::string& PendingKeys();
CharSet& ExitKeys();       // bytes that end text entry at once
KeyHookProc& KeyHook();    // PassKeyUnchanged
bool& InsertMode();        // field editors insert instead of overwriting
bool& FixedPointEntry();   // reals are typed as digits, the last ones decimals
std::int16_t& LastMaskError();  // the last TM000n shown, 0 before any

// Frames on the saved-screen stack.
std::int16_t SavedScreenCount();

// Puts the whole module back to its state at program start: mask file
// closed, directory and field table empty, stack empty, defaults restored,
// the default I/O error stop in place.
void ResetMaskModule();

}  // namespace mask
