// One line of a parameter-file source, split into its parts. The format is
// described in data/README.md:
//   NUMBER | TYPE | LISTED | DESCRIPTION | VALUE    defines a parameter
//   NUMBER = VALUE                                  sets the value of one defined before
// Blank lines and lines starting with '#' carry nothing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace paramc {

struct SourceLine {
  enum class Kind { kNothing, kDefinition, kValue };
  Kind kind = Kind::kNothing;
  int number = 0;
  std::int16_t type = 0;     // definitions only
  char listed = 'N';         // definitions only: 'J' or 'N'
  std::string description;   // definitions only, CP437
  std::string value;         // CP437, blanks trimmed at both ends
};

// The largest parameter number a source may define.
inline constexpr int kMaxParameterNumber = 32767;

// Splits text (UTF-8, without its line end) into line. False with a message
// in error when the line is malformed; the value is not checked against the
// type here (see CheckValue).
bool ParseSourceLine(std::string_view text, SourceLine& line, std::string& error);

// Checks a value (CP437) against a parameter type; a reference ("&35") is
// accepted for every type. False with a message in error.
bool CheckValue(std::int16_t type, std::string_view value, std::string& error);

// True for a value that refers to another parameter: '&' not followed by '&'.
bool IsReference(std::string_view value);

// UTF-8 to CP437; false when the text is no UTF-8 or holds a character the
// code page lacks.
bool Utf8ToCp437(std::string_view utf8, std::string& cp437);

}  // namespace paramc
