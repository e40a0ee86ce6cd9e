/*
 * Checks the routines that write, paint and read screen cells directly, with rows and columns
 * counted from 0. Text is written with one routine, and characters and attributes are read back
 * with others, above all where a run meets the end of a row, the end of the screen or a length out
 * of range.
 */
#include "mask_fixture.h"

namespace masktest {
namespace {

class ScreenCellsTest : public MaskTest {};

TEST_F(ScreenCellsTest, WriteTextTakesTheEscapeAsANewAttribute) {
  mask::PaintAttr(3, 0, 10, 0x07);
  // The literal is split because "\x1FCD" would be read as one hexadecimal escape.
  mask::WriteText(3, 2, 0, "AB\xFF\x1F" "CD");
  EXPECT_EQ(mask::ReadScreenText(3, 2, 5), "ABCD ");
  EXPECT_EQ(Attr(3, 2), 0x07);  // attribute 0 keeps the cell's own
  EXPECT_EQ(Attr(3, 3), 0x07);
  EXPECT_EQ(Attr(3, 4), 0x1F);
  EXPECT_EQ(Attr(3, 5), 0x1F);
  EXPECT_EQ(Attr(3, 6), 0x07);

  mask::WriteText(4, 0, 0x4E, "x\xFF");  // a lone escape at the end is dropped
  EXPECT_EQ(mask::ReadScreenText(4, 0, 2), "x ");
  EXPECT_EQ(Attr(4, 0), 0x4E);
}

TEST_F(ScreenCellsTest, WriteTextRunsOnIntoTheNextRowButNotPastTheLastCell) {
  // Column 78 leaves room for two characters; "C" and "D" go on at row 6, column 0.
  mask::WriteText(5, 78, 0x1F, "ABCD");
  EXPECT_EQ(mask::ReadScreenText(5, 78, 2), "AB");
  EXPECT_EQ(mask::ReadScreenText(6, 0, 2), "CD");
  EXPECT_EQ(Attr(6, 1), 0x1F);

  const std::string lastRow = Row(24);
  mask::WriteText(24, 78, 0x1F, "WXYZ");
  EXPECT_EQ(Row(24).substr(0, 78), lastRow.substr(0, 78));
  EXPECT_EQ(mask::ReadScreenText(24, 78, 2), "WX");
  // Row 0 was not written, so it still matches the blank start of the last row.
  EXPECT_EQ(Row(0).substr(0, 2), lastRow.substr(0, 2)) << "nothing wraps round to the top";
}

TEST_F(ScreenCellsTest, PaintAttrKeepsCharactersAndStopsAtTheScreenEnd) {
  mask::WriteText(1, 0, 0x07, "abc");
  mask::PaintAttr(1, 1, 2, 0x70);
  EXPECT_EQ(mask::ReadScreenText(1, 0, 3), "abc");
  EXPECT_EQ(Attr(1, 0), 0x07);
  EXPECT_EQ(Attr(1, 1), 0x70);
  EXPECT_EQ(Attr(1, 2), 0x70);
  EXPECT_EQ(Attr(1, 3), 0x07);
  mask::PaintAttr(24, 79, 500, 0x70);  // writes one cell, nothing beyond
  EXPECT_EQ(Attr(24, 79), 0x70);
}

TEST_F(ScreenCellsTest, ReadScreenTextGivesTheLengthAskedFor) {
  mask::WriteText(24, 77, 0, "xyz");
  // 77 + 5 = 82: two cells lie past the screen, and the result is padded to keep its length.
  EXPECT_EQ(mask::ReadScreenText(24, 77, 5), "xyz  ");  // cells past the screen read as blanks
  EXPECT_EQ(mask::ReadScreenText(0, 0, 0), "");
  EXPECT_EQ(mask::ReadScreenText(0, 0, -4), "");
}

TEST_F(ScreenCellsTest, FillStringOnlyForZeroTo255) {
  EXPECT_EQ(mask::FillString('-', 3), "---");
  EXPECT_EQ(mask::FillString('-', 255).size(), 255u);
  EXPECT_EQ(mask::FillString('-', 0), "");
  // Out of range gives an empty string, not one cut to 255.
  EXPECT_EQ(mask::FillString('-', 256), "");
  EXPECT_EQ(mask::FillString('-', -1), "");
}

TEST_F(ScreenCellsTest, CursorPositionRoundTrips) {
  mask::GotoRowCol(7, 33);
  std::int16_t row = 0, column = 0;
  mask::GetRowCol(row, column);
  EXPECT_EQ(row, 7);
  EXPECT_EQ(column, 33);
}

}  // namespace
}  // namespace masktest
