/*
 * Builds the tables that join CP437 screen bytes and typed bytes to a one-byte codeset.
 * MakeCharacterSet walks the 256 byte values once and uses each value twice, as a screen byte to
 * show and as a byte typed; iconv converts by way of UTF-32, and LineGlyph steps in for screen
 * characters that do not come out as exactly one byte. LocaleCodeset and IsUtf8 tell a caller
 * which codeset the environment asks for. Nothing is kept between calls.
 */
#include "platform/console/charset.h"

#include <iconv.h>
#include <langinfo.h>
#include <locale.h>

#include <cctype>

#include "platform/cp437/cp437.h"

namespace platform::console {
namespace {

// A line or block character, the letter of its VT100 alternate character
// and what stands for it without one. Double lines become single ones.
struct LineCharacter {
  char32_t character;
  char letter;
  char fallback;
};

// Single and double lines share a letter but may differ in the fallback: '─' and '═' are both 'q',
// yet show as '-' and '=' without an alternate set.
constexpr LineCharacter kLineCharacters[] = {
    {U'─', 'q', '-'}, {U'═', 'q', '='}, {U'│', 'x', '|'}, {U'║', 'x', '|'},
    {U'┌', 'l', '+'}, {U'╔', 'l', '+'}, {U'╒', 'l', '+'}, {U'╓', 'l', '+'},
    {U'┐', 'k', '+'}, {U'╗', 'k', '+'}, {U'╕', 'k', '+'}, {U'╖', 'k', '+'},
    {U'└', 'm', '+'}, {U'╚', 'm', '+'}, {U'╘', 'm', '+'}, {U'╙', 'm', '+'},
    {U'┘', 'j', '+'}, {U'╝', 'j', '+'}, {U'╛', 'j', '+'}, {U'╜', 'j', '+'},
    {U'├', 't', '+'}, {U'╠', 't', '+'}, {U'╞', 't', '+'}, {U'╟', 't', '+'},
    {U'┤', 'u', '+'}, {U'╣', 'u', '+'}, {U'╡', 'u', '+'}, {U'╢', 'u', '+'},
    {U'┬', 'w', '+'}, {U'╦', 'w', '+'}, {U'╤', 'w', '+'}, {U'╥', 'w', '+'},
    {U'┴', 'v', '+'}, {U'╩', 'v', '+'}, {U'╧', 'v', '+'}, {U'╨', 'v', '+'},
    {U'┼', 'n', '+'}, {U'╬', 'n', '+'}, {U'╪', 'n', '+'}, {U'╫', 'n', '+'},
    {U'░', 'a', '#'}, {U'▒', 'a', '#'}, {U'▓', 'a', '#'}, {U'█', '0', '#'},
    {U'▄', '0', '#'}, {U'▀', '0', '#'}, {U'▌', '0', '#'}, {U'▐', '0', '#'},
    {U'■', '0', '#'}, {U'·', '~', '.'}, {U'∙', '~', '.'}, {U'°', 'f', 'o'},
    {U'±', 'g', '+'}, {U'≤', 'y', '<'}, {U'≥', 'z', '>'}, {U'π', '{', '?'},
    {U'↑', '-', '^'}, {U'↓', '.', 'v'}, {U'←', ',', '<'}, {U'→', '+', '>'},
};

// One character in the codeset; empty when the set has none for it.
std::string Encode(iconv_t converter, char32_t character) {
  // The converter reads these four bytes as UTF-32LE, so the value must lie in memory in
  // little-endian order.
  char32_t in = character;
  char out[8];
  char* inPointer = reinterpret_cast<char*>(&in);
  char* outPointer = out;
  std::size_t inLeft = sizeof in;
  std::size_t outLeft = sizeof out;
  // One converter serves many characters; this call returns it to its initial state so that
  // nothing carries over from the one before.
  iconv(converter, nullptr, nullptr, nullptr, nullptr);
  if (iconv(converter, &inPointer, &inLeft, &outPointer, &outLeft) == static_cast<std::size_t>(-1)) {
    return std::string();
  }
  return std::string(out, static_cast<std::size_t>(outPointer - out));
}

// The character of one byte in the codeset; 0 when it has none.
char32_t Decode(iconv_t converter, unsigned char byte) {
  char in = static_cast<char>(byte);
  char32_t out = 0;
  char* inPointer = &in;
  char* outPointer = reinterpret_cast<char*>(&out);
  std::size_t inLeft = 1;
  std::size_t outLeft = sizeof out;
  iconv(converter, nullptr, nullptr, nullptr, nullptr);
  if (iconv(converter, &inPointer, &inLeft, &outPointer, &outLeft) == static_cast<std::size_t>(-1)) {
    return 0;
  }
  // outLeft reaches 0 only when all four bytes of a character were written.
  return outLeft == 0 ? out : 0;
}

// The terminal's byte for an alternate character letter; 0 when it has none.
char AlternateByte(std::string_view acsPairs, char letter) {
  // The string is read as letter, byte, letter, byte: in "qDx3" the letter 'x' gives '3'. The i +
  // 1 bound ignores a lone letter at the end.
  for (std::size_t i = 0; i + 1 < acsPairs.size(); i += 2) {
    if (acsPairs[i] == letter) return acsPairs[i + 1];
  }
  return 0;
}

// Uses the alternate byte if the terminal has one for the letter, else the row's fallback; a
// character outside the table becomes "?".
Glyph LineGlyph(char32_t character, std::string_view acsPairs, bool hasAlternate) {
  for (const auto& line : kLineCharacters) {
    if (line.character != character) continue;
    const char alternate = hasAlternate ? AlternateByte(acsPairs, line.letter) : 0;
    if (alternate != 0) return Glyph{std::string(1, alternate), true};
    return Glyph{std::string(1, line.fallback), false};
  }
  return Glyph{"?", false};
}

// The name's letters and digits in upper case: "utf8" and "UTF-8" are alike.
std::string Normalized(std::string_view name) {
  std::string normal;
  for (const char c : name) {
    if (std::isalnum(static_cast<unsigned char>(c))) {
      normal += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
  }
  return normal;
}

}  // namespace

// Reads the environment through a locale object of its own, so the process's global locale stays
// as it is.
std::string LocaleCodeset() {
  const locale_t locale = newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(nullptr));
  if (locale == static_cast<locale_t>(nullptr)) return "UTF-8";
  // Copied into a string because the text belongs to the locale freed next.
  std::string codeset = nl_langinfo_l(CODESET, locale);
  freelocale(locale);
  return codeset.empty() ? "UTF-8" : codeset;
}

bool IsUtf8(std::string_view codeset) { return Normalized(codeset) == "UTF8"; }

CharacterSet MakeCharacterSet(const std::string& codeset, std::string_view acsPairs,
                              const std::string& enter, const std::string& exit) {
  CharacterSet set;
  set.enterAlternate = enter;
  set.exitAlternate = exit;
  // All three are needed: a glyph from the alternate set is of use only if the terminal can be
  // switched into that set and back.
  const bool hasAlternate = !enter.empty() && !exit.empty() && !acsPairs.empty();
  // An unknown codeset makes iconv_open return -1. The tables are still filled then: ASCII passes
  // through, other characters go to LineGlyph, and typed bytes from 80h up stay 0.
  const iconv_t toSet = iconv_open(codeset.c_str(), "UTF-32LE");
  const iconv_t fromSet = iconv_open("UTF-32LE", codeset.c_str());
  for (int byte = 0; byte < 256; ++byte) {
    const char32_t character = cp437::DisplayChar(static_cast<std::uint8_t>(byte));
    std::string bytes;
    if (character < 0x80) {
      bytes = std::string(1, static_cast<char>(character));
    } else if (toSet != reinterpret_cast<iconv_t>(-1)) {
      bytes = Encode(toSet, character);
    }
    // A result of two or more bytes is refused like an empty one, since the set is taken to have
    // one byte per character. In ISO-8859-1 CP437 byte 82h (é) becomes E9h and is kept.
    set.glyphs[byte] = bytes.size() == 1 ? Glyph{bytes, false}
                                         : LineGlyph(character, acsPairs, hasAlternate);
    // From here the same number means a byte typed: in ISO-8859-1, E9h gives U+00E9.
    if (byte < 0x80) {
      set.input[byte] = static_cast<char32_t>(byte);
    } else if (fromSet != reinterpret_cast<iconv_t>(-1)) {
      set.input[byte] = Decode(fromSet, static_cast<unsigned char>(byte));
    }
  }
  if (toSet != reinterpret_cast<iconv_t>(-1)) iconv_close(toSet);
  if (fromSet != reinterpret_cast<iconv_t>(-1)) iconv_close(fromSet);
  return set;
}

}  // namespace platform::console
