#include "platform/console/encoder.h"

#include <array>

#include "platform/console/charset.h"
#include "platform/cp437/cp437.h"

namespace platform::console {
namespace {

constexpr int kUnknown = -1;
// The PC colour order (blue = 1, red = 4) to the ANSI order (red = 1, blue = 4).
constexpr std::array<int, 8> kAnsiColour = {0, 4, 2, 6, 1, 5, 3, 7};
// Unchanged cells shorter than this are rewritten instead of moving the cursor.
constexpr int kMaxBridge = 5;

int Foreground(int attr, const Rendition& rendition) {
  return (attr & 0x08 && rendition.sixteenColours ? 90 : 30) + kAnsiColour[attr & 0x07];
}
bool Bold(int attr, const Rendition& rendition) { return attr & 0x08 && !rendition.sixteenColours; }
int Background(int attr) { return 40 + kAnsiColour[(attr >> 4) & 0x07]; }

void AppendNumber(std::string& out, int value) { out += std::to_string(value); }

void AppendSgr(std::string& out, int from, int to, const Rendition& rendition) {
  out += "\x1b[";
  // Bold is taken back only by a reset, after which every part is set anew.
  if (from != kUnknown && Bold(from, rendition) && !Bold(to, rendition)) from = kUnknown;
  if (from == kUnknown) {
    out += "0;";
    if (Bold(to, rendition)) out += "1;";
    AppendNumber(out, Foreground(to, rendition));
    out += ';';
    AppendNumber(out, Background(to));
    if (to & 0x80) out += ";5";
    out += 'm';
    return;
  }
  bool first = true;
  auto part = [&](int value) {
    if (!first) out += ';';
    AppendNumber(out, value);
    first = false;
  };
  if (Bold(to, rendition) && !Bold(from, rendition)) part(1);
  if ((from & 0x0F) != (to & 0x0F)) part(Foreground(to, rendition));
  if ((from & 0x70) != (to & 0x70)) part(Background(to));
  if ((from & 0x80) != (to & 0x80)) part(to & 0x80 ? 5 : 25);
  out += 'm';
}

void AppendMove(std::string& out, int row, int column) {
  out += "\x1b[";
  AppendNumber(out, row + 1);
  out += ';';
  AppendNumber(out, column + 1);
  out += 'H';
}

// Where the terminal's writing position and colours stand while cells are
// written.
struct Pen {
  int row = kUnknown;
  int column = kUnknown;
  int attr = kUnknown;
  Rendition rendition;
  bool alternate = false;  // in the terminal's alternate character set
};

void AppendCharacter(std::string& out, Pen& pen, std::uint8_t byte) {
  const CharacterSet* set = pen.rendition.characters;
  if (set == nullptr) {
    cp437::AppendUtf8(out, cp437::DisplayChar(byte));
    return;
  }
  const Glyph& glyph = set->glyphs[byte];
  if (glyph.alternate != pen.alternate) {
    out += glyph.alternate ? set->enterAlternate : set->exitAlternate;
    pen.alternate = glyph.alternate;
  }
  out += glyph.bytes;
}

void AppendCell(std::string& out, Pen& pen, const Cells& cells, int row, int column) {
  const int index = (row * kColumns + column) * 2;
  const int attr = cells[index + 1];
  if (attr != pen.attr) {
    AppendSgr(out, pen.attr, attr, pen.rendition);
    pen.attr = attr;
  }
  AppendCharacter(out, pen, cells[index]);
  pen.row = row;
  pen.column = column + 1;
  // Past the last column the terminal waits to wrap; never rely on that.
  if (pen.column >= kColumns) pen.row = pen.column = kUnknown;
}

// Moves the pen to a cell: by rewriting the few cells in between when that
// is shorter and they need no colour change, else by a cursor move.
void MovePen(std::string& out, Pen& pen, const Cells& cells, int row, int column) {
  if (pen.row == row && pen.column == column) return;
  if (pen.row == row && column > pen.column && column - pen.column < kMaxBridge) {
    bool bridgeable = true;
    for (int c = pen.column; c < column && bridgeable; ++c) {
      const int index = (row * kColumns + c) * 2;
      bridgeable = cells[index + 1] == pen.attr && cells[index] >= 0x20 && cells[index] < 0x7F;
    }
    if (bridgeable) {
      for (int c = pen.column; c < column; ++c) AppendCell(out, pen, cells, row, c);
      return;
    }
  }
  AppendMove(out, row, column);
  pen.row = row;
  pen.column = column;
}

bool CellDiffers(const Cells* shown, const Cells& wanted, int index) {
  return shown == nullptr || (*shown)[index] != wanted[index] ||
         (*shown)[index + 1] != wanted[index + 1];
}

// Writes the cells that differ (all when shown is null) and the cursor.
void Encode(const Cells* shown, const CursorView* shownCursor, const Cells& wanted,
            const CursorView& cursor, std::string& out, const Rendition& rendition) {
  Pen pen;
  pen.rendition = rendition;
  bool hidden = shownCursor != nullptr && !shownCursor->visible;
  bool drew = false;
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      if (!CellDiffers(shown, wanted, (row * kColumns + column) * 2)) continue;
      if (!hidden) {
        out += "\x1b[?25l";  // no cursor flickering across the drawing
        hidden = true;
      }
      MovePen(out, pen, wanted, row, column);
      AppendCell(out, pen, wanted, row, column);
      drew = true;
    }
  }
  if (pen.alternate) out += pen.rendition.characters->exitAlternate;
  if (shownCursor == nullptr || shownCursor->block != cursor.block) {
    out += cursor.block ? "\x1b[1 q" : "\x1b[3 q";
  }
  if (!cursor.visible) {
    if (!hidden) out += "\x1b[?25l";
    return;
  }
  // A hidden cursor was never moved, so its place on the terminal is unknown.
  const bool inPlace =
      drew ? pen.row == cursor.row && pen.column == cursor.column
           : shownCursor != nullptr && shownCursor->visible && shownCursor->row == cursor.row &&
                 shownCursor->column == cursor.column;
  if (!inPlace) AppendMove(out, cursor.row, cursor.column);
  if (hidden) out += "\x1b[?25h";
}

}  // namespace

CursorView CursorFromShape(int row, int column, std::uint8_t startLine) {
  return CursorView{row, column, (startLine & 0x20) == 0, (startLine & 0x1F) <= 5};
}

void EncodeChanges(const Cells& shown, const CursorView& shownCursor, const Cells& wanted,
                   const CursorView& wantedCursor, std::string& out,
                   const Rendition& rendition) {
  Encode(&shown, &shownCursor, wanted, wantedCursor, out, rendition);
}

void EncodeFull(const Cells& wanted, const CursorView& cursor, bool clearFirst, std::string& out,
                const Rendition& rendition) {
  out += "\x1b[?25l";
  if (clearFirst) out += "\x1b[0m\x1b[2J";
  const CursorView hiddenUnknown{kUnknown, kUnknown, false, !cursor.block};
  Encode(nullptr, &hiddenUnknown, wanted, cursor, out, rendition);
}

}  // namespace platform::console
