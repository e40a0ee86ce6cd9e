// Text routines on the suite's strings: CP437 bytes, at most 255 of them.
// A blank is the byte 20h only; tabs and control bytes count as non-blank.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace tools {

inline constexpr int kMaxTextLength = 255;

// The first n bytes of src as a text; for n below 0 the first -n bytes,
// trimmed. n = 0 gives the empty text, and so does an n beyond 255 or beyond
// the bytes src holds.
std::string CopyToText(std::span<const char> src, int n);
std::string CopyToText(std::span<const std::uint8_t> src, int n);

// n copies of ch; n outside 0..255 gives the empty text.
std::string FillText(char ch, int n);

// True when the first n bytes of src are all blanks (n = 0: true). n outside
// 0..255 or beyond the bytes src holds gives false.
bool IsBlankArea(std::span<const char> src, int n);
bool IsBlankArea(std::span<const std::uint8_t> src, int n);

// text into target, cut to its size, the rest of target blanks: the one
// way a fixed text field of a record, a row or a screen is filled.
void CopyPadded(std::span<char> target, std::string_view text);
void CopyPadded(std::span<std::uint8_t> target, std::string_view text);
// The bytes of a record field as the text.
void CopyPadded(std::span<char> target, std::span<const std::uint8_t> field);

// Removes leading and trailing blanks.
void TrimText(std::string& s);

// Removes every ch from s; the text gets shorter by their number.
void RemoveChar(std::string& s, char ch);

}  // namespace tools
