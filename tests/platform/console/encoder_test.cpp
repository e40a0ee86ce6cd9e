#include "platform/console/encoder.h"

#include "platform/console/charset.h"

#include <gtest/gtest.h>

namespace platform::console {
namespace {

Cells Blank(std::uint8_t attr = 0x07) {
  Cells cells;
  for (std::size_t i = 0; i < cells.size(); i += 2) {
    cells[i] = ' ';
    cells[i + 1] = attr;
  }
  return cells;
}

void Put(Cells& cells, int row, int column, std::string_view text, std::uint8_t attr) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    cells[(row * 80 + column + i) * 2] = static_cast<std::uint8_t>(text[i]);
    cells[(row * 80 + column + i) * 2 + 1] = attr;
  }
}

const CursorView kHidden{0, 0, false, false};

std::string Changes(const Cells& shown, const Cells& wanted, CursorView from = kHidden,
                    CursorView to = kHidden) {
  std::string out;
  EncodeChanges(shown, from, wanted, to, out);
  return out;
}

TEST(Encoder, NothingChangedWritesNothing) {
  const Cells cells = Blank();
  EXPECT_EQ(Changes(cells, cells), "");
  const CursorView cursor{4, 9, true, false};
  EXPECT_EQ(Changes(cells, cells, cursor, cursor), "");
}

TEST(Encoder, OneCellWritesMoveColourAndCharacter) {
  const Cells shown = Blank();
  Cells wanted = shown;
  Put(wanted, 2, 5, "\x84", 0x1E);  // ä, yellow on blue
  EXPECT_EQ(Changes(shown, wanted), "\x1b[3;6H\x1b[0;93;44m\xC3\xA4");
}

TEST(Encoder, ColoursBlinkAndAttributeChangesAreMinimal) {
  const Cells shown = Blank();
  Cells wanted = shown;
  Put(wanted, 0, 0, "a", 0x07);
  Put(wanted, 0, 1, "b", 0x0C);  // bright red: only the foreground changes
  Put(wanted, 0, 2, "c", 0xCC);  // blinking bright red on red
  Put(wanted, 0, 3, "d", 0x4C);  // the blink ends
  EXPECT_EQ(Changes(shown, wanted),
            "\x1b[1;1H\x1b[0;37;40ma\x1b[91mb\x1b[41;5mc\x1b[25md");
}

// On a terminal of 8 colours (the Linux console) a bright foreground is
// bold, which only a reset takes back: every part is set anew after it.
TEST(Encoder, EightColoursShowBrightAsBoldAndResetBeforeNormal) {
  const Cells shown = Blank();
  Cells wanted = shown;
  Put(wanted, 0, 0, "a", 0x1E);  // bright yellow on blue
  Put(wanted, 0, 1, "b", 0x1F);  // bright white: bold stays
  Put(wanted, 0, 2, "c", 0x17);  // white: bold ends
  Put(wanted, 0, 3, "d", 0x9C);  // blinking bright red on blue
  Put(wanted, 0, 4, "e", 0x94);  // red, still blinking
  std::string out;
  EncodeChanges(shown, kHidden, wanted, kHidden, out, Rendition{false});
  EXPECT_EQ(out, "\x1b[1;1H\x1b[0;1;33;44ma\x1b[37mb\x1b[0;37;44mc\x1b[1;31;5md"
                 "\x1b[0;31;44;5me");
  EXPECT_EQ(out.find("\x1b[9"), std::string::npos);
  out.clear();
  EncodeFull(wanted, kHidden, true, out, Rendition{false});
  EXPECT_EQ(out.find(";9"), std::string::npos);
  EXPECT_NE(out.find("\x1b[0;1;33;44ma"), std::string::npos);
}

// In a one-byte character set the lines come from the alternate set, and
// every drawing ends in the normal set.
TEST(Encoder, OneByteCharacterSetDrawsLinesFromTheAlternateSet) {
  const CharacterSet set =
      MakeCharacterSet("ISO-8859-1", "qqxxllkk", "\x1b(0", "\x1b(B");
  const Cells shown = Blank();
  Cells wanted = shown;
  Put(wanted, 0, 0, "\xC9\xCD ab\x84 \xCD\xBB", 0x07);  // ╔═ abä ═╗
  std::string out;
  EncodeChanges(shown, kHidden, wanted, kHidden, out, Rendition{true, &set});
  EXPECT_EQ(out, "\x1b[1;1H\x1b[0;37;40m\x1b(0lq\x1b(B ab\xE4 \x1b(0qk\x1b(B");
}

TEST(Encoder, ShortGapsAreRewrittenLongOnesMovedOver) {
  const Cells shown = Blank();
  Cells wanted = shown;
  Put(wanted, 1, 0, "x", 0x07);
  Put(wanted, 1, 3, "y", 0x07);   // two unchanged blanks in between: rewritten
  Put(wanted, 1, 40, "z", 0x07);  // far away: a cursor move
  EXPECT_EQ(Changes(shown, wanted), "\x1b[2;1H\x1b[0;37;40mx  y\x1b[2;41Hz");
}

TEST(Encoder, LastColumnIsFollowedByAMove) {
  const Cells shown = Blank();
  Cells wanted = shown;
  Put(wanted, 0, 79, "a", 0x07);
  Put(wanted, 1, 0, "b", 0x07);
  EXPECT_EQ(Changes(shown, wanted), "\x1b[1;80H\x1b[0;37;40ma\x1b[2;1Hb");
}

TEST(Encoder, CursorIsHiddenWhileDrawingAndPlacedAfter) {
  const Cells shown = Blank();
  Cells wanted = shown;
  Put(wanted, 0, 0, "a", 0x07);
  const CursorView normal{10, 20, true, false};
  EXPECT_EQ(Changes(shown, wanted, normal, normal),
            "\x1b[?25l\x1b[1;1H\x1b[0;37;40ma\x1b[11;21H\x1b[?25h");
}

TEST(Encoder, CursorChangesAlone) {
  const Cells cells = Blank();
  const CursorView normal{10, 20, true, false};
  CursorView block = normal;
  block.block = true;
  EXPECT_EQ(Changes(cells, cells, normal, block), "\x1b[1 q");
  CursorView moved = normal;
  moved.column = 21;
  EXPECT_EQ(Changes(cells, cells, normal, moved), "\x1b[11;22H");
  EXPECT_EQ(Changes(cells, cells, normal, kHidden), "\x1b[?25l");
  // A cursor that was hidden is placed again when it shows.
  EXPECT_EQ(Changes(cells, cells, kHidden, CursorView{0, 0, true, false}), "\x1b[1;1H\x1b[?25h");
}

TEST(Encoder, CursorFromPcShape) {
  EXPECT_EQ(CursorFromShape(1, 2, 6), (CursorView{1, 2, true, false}));
  EXPECT_EQ(CursorFromShape(1, 2, 4), (CursorView{1, 2, true, true}));
  EXPECT_EQ(CursorFromShape(1, 2, 0x26), (CursorView{1, 2, false, false}));
  EXPECT_EQ(CursorFromShape(1, 2, 12), (CursorView{1, 2, true, false}));
}

TEST(Encoder, OneFieldChangeOnAColouredScreenIsSmall) {
  const Cells shown = Blank(0x1F);
  Cells wanted = shown;
  Put(wanted, 6, 30, std::string(30, 'x'), 0x4F);
  const CursorView from{4, 30, true, false};
  const CursorView to{6, 59, true, false};
  const std::string out = Changes(shown, wanted, from, to);
  EXPECT_EQ(out, "\x1b[?25l\x1b[7;31H\x1b[0;97;41m" + std::string(30, 'x') + "\x1b[7;60H\x1b[?25h");
  EXPECT_LT(out.size(), 100u);
}

TEST(Encoder, FullRedrawDrawsEveryCell) {
  Cells wanted = Blank(0x17);
  Put(wanted, 24, 0, "\xC9\xCD", 0x17);
  std::string out;
  EncodeFull(wanted, CursorView{5, 5, true, true}, true, out);
  EXPECT_EQ(out.rfind("\x1b[?25l\x1b[0m\x1b[2J", 0), 0u);
  EXPECT_NE(out.find("╔═"), std::string::npos);
  EXPECT_NE(out.find("\x1b[1 q"), std::string::npos);
  EXPECT_EQ(out.substr(out.size() - 12), "\x1b[6;6H\x1b[?25h");
  EXPECT_GT(out.size(), 2000u);
  EXPECT_LT(out.size(), 2300u);
}

}  // namespace
}  // namespace platform::console
