// The editor's text: CP437 bytes with CR LF line ends, held exactly as they
// are saved, inside a fixed capacity. Every CR in it is followed by LF and
// every LF follows a CR, so a position is never between the two.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace platform::editor {

inline constexpr std::uint8_t kCr = 13;
inline constexpr std::uint8_t kLf = 10;
inline constexpr std::uint8_t kEndOfFile = 26;  // Ctrl-Z that DOS editors appended

struct Text {
  std::vector<std::uint8_t> bytes;
  std::size_t capacity = 0;
};

// Turns loaded bytes into the editor's form: CR LF, a lone LF and a lone CR
// each end a line (written CR LF); Ctrl-Z bytes at the very end are dropped.
// False when the result would not fit capacity (out is then empty).
bool NormalizeLoaded(std::span<const std::uint8_t> raw, std::size_t capacity,
                     std::vector<std::uint8_t>& out);

// Lines. A position is a byte offset 0..size. A line runs from its start to
// its end (the offset of its CR, or size for the last line).
std::size_t LineStart(const Text& text, std::size_t pos);
std::size_t LineEnd(const Text& text, std::size_t pos);
bool IsLastLine(const Text& text, std::size_t pos);
// Start of the line after the one holding pos; only when !IsLastLine.
std::size_t NextLineStart(const Text& text, std::size_t pos);
// Start of the line before the one holding pos; pos's line start when first.
std::size_t PreviousLineStart(const Text& text, std::size_t pos);
std::size_t LineNumber(const Text& text, std::size_t pos);  // 0-based
std::size_t LineCount(const Text& text);
// Start of line number `line`, or of the last line when there are fewer.
std::size_t StartOfLine(const Text& text, std::size_t line);
// The position in pos's line at column, or its end when the line is shorter.
std::size_t AtColumn(const Text& text, std::size_t lineStart, std::size_t column);

// Edits. Insert refuses (false, nothing changed) what does not fit capacity.
bool InsertBytes(Text& text, std::size_t pos, std::span<const std::uint8_t> bytes);
void EraseBytes(Text& text, std::size_t pos, std::size_t count);

}  // namespace platform::editor
