// The terminal output of a presentation as a pure function: from what the
// terminal shows to what the screen holds, as the bytes (UTF-8 text, SGR
// colours, cursor moves, cursor visibility and shape) a terminal is sent.
// Only cells that differ are written.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/console/console.h"

namespace platform::console {

using Cells = std::array<std::uint8_t, kScreenBytes>;

struct CursorView {
  int row = 0;
  int column = 0;
  bool visible = true;
  bool block = false;  // block (insert) or underline (normal)
  bool operator==(const CursorView&) const = default;
};

// The cursor as a terminal shows it, from the PC cursor state: bit 5 of the
// start line hides it, a start line of 5 or less is a block.
CursorView CursorFromShape(int row, int column, std::uint8_t startLine);

struct CharacterSet;

// How the terminal shows colours: with 16 colours the bright foregrounds
// are SGR 90-97; with 8 (the Linux console) they are bold, which only a
// reset (SGR 0) takes back. Characters are UTF-8 unless a one-byte set is
// named (then every drawing ends in the terminal's normal character set).
struct Rendition {
  bool sixteenColours = true;
  const CharacterSet* characters = nullptr;
};

// Appends the bytes that turn a terminal showing (shown, shownCursor) into
// (wanted, wantedCursor). Nothing is appended when both are equal.
void EncodeChanges(const Cells& shown, const CursorView& shownCursor, const Cells& wanted,
                   const CursorView& wantedCursor, std::string& out,
                   const Rendition& rendition = {});

// Appends a drawing of every cell and of the cursor that assumes nothing
// about what the terminal shows; clearFirst also clears the whole terminal
// (beyond 80x25) first.
void EncodeFull(const Cells& wanted, const CursorView& cursor, bool clearFirst, std::string& out,
                const Rendition& rendition = {});

// The bytes that leave the terminal in its ordinary state: default colours,
// visible cursor of the terminal's default shape.
inline constexpr char kResetSequence[] = "\x1b[0m\x1b[?25h\x1b[0 q";

}  // namespace platform::console
