/*
 * Finds lines by scanning the bytes, since no index of line starts is kept, and makes the edits
 * that the session builds on. The scans rely on paired line ends: going back they look for LF
 * alone, going forward for CR alone. NormalizeLoaded brings raw bytes into that form.
 */
#include "platform/editor/text.h"

#include <algorithm>

namespace platform::editor {

bool NormalizeLoaded(std::span<const std::uint8_t> raw, std::size_t capacity,
                     std::vector<std::uint8_t>& out) {
  out.clear();
  std::size_t size = raw.size();
  while (size > 0 && raw[size - 1] == kEndOfFile) --size;
  for (std::size_t i = 0; i < size; ++i) {
    std::uint8_t b = raw[i];
    bool lineEnd = b == kCr || b == kLf;
    // Skips the LF of a pair, so CR LF counts as one line end and not two.
    if (b == kCr && i + 1 < size && raw[i + 1] == kLf) ++i;
    std::size_t need = lineEnd ? 2 : 1;
    // Tested before writing, with the size after conversion: a lone LF needs 2 bytes.
    if (out.size() + need > capacity) {
      out.clear();
      return false;
    }
    if (lineEnd) {
      out.push_back(kCr);
      out.push_back(kLf);
    } else {
      out.push_back(b);
    }
  }
  return true;
}

std::size_t LineStart(const Text& text, std::size_t pos) {
  const auto& b = text.bytes;
  while (pos > 0 && b[pos - 1] != kLf) --pos;
  return pos;
}

std::size_t LineEnd(const Text& text, std::size_t pos) {
  const auto& b = text.bytes;
  while (pos < b.size() && b[pos] != kCr) ++pos;
  return pos;
}

bool IsLastLine(const Text& text, std::size_t pos) {
  return LineEnd(text, pos) == text.bytes.size();
}

std::size_t NextLineStart(const Text& text, std::size_t pos) {
  // The 2 steps over CR LF; on the last line the min holds the result at the text's size.
  return std::min(LineEnd(text, pos) + 2, text.bytes.size());
}

std::size_t PreviousLineStart(const Text& text, std::size_t pos) {
  std::size_t start = LineStart(text, pos);
  // start - 2 is the CR that ends the previous line, from which LineStart scans back.
  return start == 0 ? 0 : LineStart(text, start - 2);
}

std::size_t LineNumber(const Text& text, std::size_t pos) {
  const auto& b = text.bytes;
  return static_cast<std::size_t>(
      std::count(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(pos), kLf));
}

// An empty text has one line, and a text ending in CR LF has an empty last line.
std::size_t LineCount(const Text& text) { return LineNumber(text, text.bytes.size()) + 1; }

std::size_t StartOfLine(const Text& text, std::size_t line) {
  std::size_t pos = 0;
  for (std::size_t n = 0; n < line && !IsLastLine(text, pos); ++n) pos = NextLineStart(text, pos);
  return pos;
}

std::size_t AtColumn(const Text& text, std::size_t lineStart, std::size_t column) {
  return std::min(lineStart + column, LineEnd(text, lineStart));
}

bool InsertBytes(Text& text, std::size_t pos, std::span<const std::uint8_t> bytes) {
  // The inner min makes the room 0 when the text already exceeds capacity; a plain subtraction
  // would wrap to a huge number.
  if (bytes.size() > text.capacity - std::min(text.capacity, text.bytes.size())) return false;
  text.bytes.insert(text.bytes.begin() + static_cast<std::ptrdiff_t>(pos), bytes.begin(),
                    bytes.end());
  return true;
}

// The range must lie within the text; nothing is clamped here.
void EraseBytes(Text& text, std::size_t pos, std::size_t count) {
  auto first = text.bytes.begin() + static_cast<std::ptrdiff_t>(pos);
  text.bytes.erase(first, first + static_cast<std::ptrdiff_t>(count));
}

}  // namespace platform::editor
