// Code page 437, the character set of every screen cell, record and text
// file of the suite: its table to Unicode, UTF-8 conversion both ways and
// the upper/lower case pairs the programs know.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform::cp437 {

// The Unicode character of a byte. 01h-1Fh are the display glyphs (☺ ☻ ♥ ...)
// and 7Fh is ⌂; 00h stays U+0000. Every byte has its own character, so the
// table is a bijection between the 256 bytes and 256 characters.
char32_t ToUnicode(std::uint8_t byte);

// The character a screen cell shows: as ToUnicode, but 00h shows as a blank.
char32_t DisplayChar(std::uint8_t byte);

// The byte of a Unicode character, or fallback when the code page has none.
// U+0000-U+001F and U+007F map to their own bytes as well as the glyphs do.
std::uint8_t FromUnicode(char32_t ch, std::uint8_t fallback = '?');

// Appends the UTF-8 form of a character.
void AppendUtf8(std::string& out, char32_t ch);

// Decodes one UTF-8 character at text[pos] and advances pos past it. A
// malformed sequence yields U+FFFD and advances by one byte.
char32_t DecodeUtf8(std::string_view text, std::size_t& pos);

// CP437 text to UTF-8 (with the glyphs of ToUnicode) and back; a character
// the code page lacks becomes '?'.
std::string ToUtf8(std::string_view cp437);
std::string FromUtf8(std::string_view utf8);

// Upper and lower case of a byte: a-z and the pairs ü/Ü, ä/Ä, å/Å, ç/Ç,
// ö/Ö, ñ/Ñ. Every other byte (é, ß, digits ...) stays as it is.
std::uint8_t UpCaseChar(std::uint8_t byte);
std::uint8_t LowCaseChar(std::uint8_t byte);

// The case-free form of a text for comparisons and case-insensitive keys:
// every byte upper-cased by UpCaseChar, so the same pairs fold.
std::string FoldCase(std::string_view cp437);

}  // namespace platform::cp437
