// Turns what a terminal sends into what the PC keyboard service delivered:
// libtermkey decodes the terminal's sequences (with the terminfo of the
// terminal type), and each key becomes a CP437 byte, or 0 and a scan code.
#pragma once

#include <termkey.h>

#include <string>
#include <string_view>

namespace platform::console {

// The bytes of one decoded key; empty for a key the PC keyboard had no code
// for (a mouse event, Shift-Ctrl-F1, a character outside the code page).
std::string BiosBytes(const TermKeyKey& key);

// A libtermkey instance without a file descriptor, for the terminal type
// term (nullptr: TERM of the environment), reading UTF-8.
TermKey* NewKeyDecoder(const char* term);

// Appends the bytes of every complete key that decoder holds; with force, a
// sequence that is still open (a lone Esc) is taken as it stands. Returns
// true when libtermkey waits for more bytes to complete a sequence.
bool TakeDecodedKeys(TermKey* decoder, bool force, std::string& keys);

// Decodes a whole byte string as typed on a terminal of type term: the
// bytes the programs would have read from the keyboard.
std::string DecodeTerminalBytes(std::string_view raw, const char* term);

}  // namespace platform::console
