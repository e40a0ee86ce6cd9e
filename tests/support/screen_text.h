// The headless screen read back as text: rows and cells as UTF-8.
#pragma once

#include <string>
#include <string_view>

#include "platform/console/console.h"

namespace testsupport {

// Characters from..from + length - 1 of a UTF-8 text.
inline std::string Utf8Substr(const std::string& s, int from, int length) {
  std::string out;
  int index = 0;
  for (std::size_t i = 0; i < s.size();) {
    std::size_t len = 1;
    const auto c = static_cast<unsigned char>(s[i]);
    if (c >= 0xF0) len = 4;
    else if (c >= 0xE0) len = 3;
    else if (c >= 0xC0) len = 2;
    if (index >= from && index < from + length) out += s.substr(i, len);
    ++index;
    i += len;
  }
  return out;
}

// The text of screen cells, as UTF-8.
inline std::string ScreenCells(int row, int column, int length) {
  return Utf8Substr(platform::console::headless::ScreenLine(row), column, length);
}

// Row 0..24 as 80 characters.
inline std::string Line(int row) { return platform::console::headless::ScreenLine(row); }

// The first row that holds text, -1 when none does.
inline int RowContaining(std::string_view text) {
  for (int row = 0; row < platform::console::kRows; ++row)
    if (platform::console::headless::ScreenLine(row).find(text) != std::string::npos) return row;
  return -1;
}
inline bool ScreenContains(std::string_view text) { return RowContaining(text) >= 0; }

}  // namespace testsupport
