// The character set the terminal works in, after the locale (LC_ALL,
// LC_CTYPE, LANG): UTF-8, or a set of one byte per character such as
// ISO-8859-1 or ASCII (LANG=C). In a one-byte set the screen's characters
// are sent in that set; the line and block characters that it lacks come
// from the terminal's alternate character set (terminfo's acsc), else as
// "-", "|", "+" and "#"; other characters it lacks show as "?". Keys typed
// are read in the same set.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform::console {

struct Glyph {
  std::string bytes;       // what the terminal is sent
  bool alternate = false;  // from the alternate character set
};

struct CharacterSet {
  std::array<Glyph, 256> glyphs;     // by CP437 byte
  std::array<char32_t, 256> input{};  // by byte typed: the character, 0 for none
  std::string enterAlternate;         // smacs
  std::string exitAlternate;          // rmacs
};

// The codeset of the locale as the environment names it ("UTF-8",
// "ISO-8859-1", "ANSI_X3.4-1968"); "UTF-8" when the locale is not there.
std::string LocaleCodeset();

bool IsUtf8(std::string_view codeset);

// The tables for a one-byte codeset; acsPairs, enter and exit are the
// terminal's acsc, smacs and rmacs (empty: it has no alternate set).
CharacterSet MakeCharacterSet(const std::string& codeset, std::string_view acsPairs,
                              const std::string& enter, const std::string& exit);

}  // namespace platform::console
