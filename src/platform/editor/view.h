// Drawing the editor into the console's screen cells: the text rows with the
// marked block, and the status line.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/editor/session.h"

namespace platform::editor {

struct Area {
  int top = 0;
  int left = 0;
  int bottom = 0;
  int right = 0;
  std::uint8_t attr = 0x07;

  int Height() const { return bottom - top + 1; }
  int Width() const { return right - left + 1; }
  bool HasStatusLine() const { return Height() >= 2; }
  int StatusRow() const { return bottom; }
};

// The attribute of marked text and of the status line: colours swapped.
std::uint8_t InverseAttr(std::uint8_t attr);

void DrawText(const Session& s, const Area& area);
// A row of the area: left text from the left edge, right text at the right
// edge, CP437, cut to the width.
void DrawStatus(const Area& area, std::string_view left, std::string_view right);
// Puts the console cursor on the session's cursor, or on row/column.
void PlaceCursor(const Session& s, const Area& area);

}  // namespace platform::editor
