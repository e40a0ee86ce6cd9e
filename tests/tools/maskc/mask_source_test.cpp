/*
 * Checks the compiler that turns mask text into a MaskFileModel, using short sources held in
 * strings, files that include one another, and the .mask files of the source tree. Compile and
 * CompileError run a text under the name t.mask, so the position in an error can be compared as
 * "t.mask:line: ". Refused sources sit in one table, each with the expected line and a part of the
 * message. ExpectRoundTrip takes a model further: written to bytes, read back, dumped as text and
 * compiled again, it must give the same bytes.
 */
#include "tools/maskc/mask_source.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"

#include <filesystem>
#include <fstream>
#include <string>

#include "tools/maskc/mask_dump.h"
#include "tools/maskc/mask_reader.h"
#include "tools/maskc/mask_writer.h"

namespace maskc {
namespace {
namespace fmt = mask::format;

// EXPECT is used because ASSERT returns without a value and so does not compile in a function that
// returns something. A failed compile is recorded with its message and the test goes on with
// whatever the model then holds.
MaskFileModel Compile(const std::string& text) {
  MaskFileModel model;
  std::string error;
  EXPECT_TRUE(CompileMaskText("t.mask", text, model, error)) << error;
  return model;
}

// The source text is printed when it compiles against expectation, because there is no error
// message to show in that case.
std::string CompileError(const std::string& text) {
  MaskFileModel model;
  std::string error;
  EXPECT_FALSE(CompileMaskText("t.mask", text, model, error)) << text;
  return error;
}

// A 3x6 entry mask at rows 2-4, columns 10-15.
const char* const kSmall =
    "legend f=1F x=4E\n"
    "mask 5 entry\n"
    "  window 2 10 4 15\n"
    "  fill 17\n"
    "  screen\n"
    "  |╔════╗|\n"
    "  |║##.#║|\n"
    "  |╚════╝|\n"
    "  end\n"
    "  attrs\n"
    "  |ff  ff|\n"
    "  |      |\n"
    "  |      |\n"
    "  end\n"
    "  rect 3 11 3 12 x\n"
    "  text 4 11 \"äö;\"\n"
    "  char 2 15 00\n"
    "  field 1 row 3 col 11 len 4 type real dec 1 attr 1E 70 flags input,last\n"
    "end\n";

// The layers change different halves of a cell: rect sets the attribute and leaves the drawn
// character, while text and char replace the character and leave the attribute that fill or attrs
// gave it.
TEST(MaskSource, DrawingLayersAndFieldsBecomeTheModel) {
  const MaskFileModel model = Compile(kSmall);
  ASSERT_EQ(model.masks.size(), 1u);
  const MaskModel& m = model.masks[0];
  EXPECT_EQ(m.number, 5);
  EXPECT_EQ(m.kind, fmt::kEntryMask);
  EXPECT_EQ(m.top, 2);
  EXPECT_EQ(m.left, 10);
  EXPECT_EQ(m.bottom, 4);
  EXPECT_EQ(m.right, 15);
  // Cells are stored row by row without gaps, 3 rows of 6. A screen position maps to (row - 2) * 6
  // + (column - 10), so the text at row 4, column 11 begins at index 13.
  ASSERT_EQ(m.cells.size(), 18u);
  EXPECT_EQ(m.cells[0], (Cell{0xC9, 0x1F}));  // ╔ in the frame colour
  EXPECT_EQ(m.cells[2], (Cell{0xCD, 0x17}));  // blank in the attribute drawing: fill
  EXPECT_EQ(m.cells[5], (Cell{0x00, 0x1F}));  // char 2 15 00
  EXPECT_EQ(m.cells[7], (Cell{'#', 0x4E}));   // rect over the fill
  EXPECT_EQ(m.cells[9], (Cell{'.', 0x17}));
  // The source is UTF-8, where ä takes two bytes, but it fills one cell with its one-byte code.
  // The three characters therefore end at index 15, and index 16 still belongs to the drawing.
  EXPECT_EQ(m.cells[13], (Cell{0x84, 0x17}));  // text: ä, ö and a ';' that is no comment
  EXPECT_EQ(m.cells[14], (Cell{0x94, 0x17}));
  EXPECT_EQ(m.cells[15], (Cell{';', 0x17}));
  ASSERT_EQ(m.fields.size(), 1u);
  const fmt::FieldDef& f = m.fields[0];
  EXPECT_EQ(f.number, 1);
  EXPECT_EQ(f.row, 3);
  EXPECT_EQ(f.column, 11);
  EXPECT_EQ(f.length, 4);
  EXPECT_EQ(f.decimals, 1);
  // The model holds the type as a number; the name real in the source becomes 21.
  EXPECT_EQ(f.type, 21);
  EXPECT_EQ(f.normalAttr, 0x1E);
  EXPECT_EQ(f.activeAttr, 0x70);
  EXPECT_EQ(f.flags, fmt::kFlagInput | fmt::kFlagEndAfter);
}

// The block in a repeat is laid out once per round. Field numbers go up by the number of fields in
// the block and rows by the step: fields 2 and 3 on row 5 become 4 and 5 on row 7, then 6 and 7 on
// row 9. The next field after the block must then be number 8.
TEST(MaskSource, RepeatNumbersRoundsOnAndStepsRows) {
  const MaskFileModel model = Compile(
      "mask 1 plain\n"
      "  window 0 0 24 79\n"
      "  fieldattr 1F 70\n"
      "  field 1 row 2 col 0 len 5 type text\n"
      "  repeat 3 step 2\n"
      "    field 2 row 5 col 1 len 4 type int16 flags input\n"
      "    field 3 row 5 col 10 len 8 type TTMMJJ\n"
      "  end\n"
      "  field 8 row 24 col 79 len 1 type upper attr 07 07\n"
      "end\n");
  const std::vector<fmt::FieldDef>& f = model.masks[0].fields;
  ASSERT_EQ(f.size(), 8u);
  const int numbers[] = {1, 2, 3, 4, 5, 6, 7, 8};
  const int rows[] = {2, 5, 5, 7, 7, 9, 9, 24};
  const int columns[] = {0, 1, 10, 1, 10, 1, 10, 79};
  for (std::size_t i = 0; i < f.size(); ++i) {
    EXPECT_EQ(f[i].number, numbers[i]);
    EXPECT_EQ(f[i].row, rows[i]) << i;
    EXPECT_EQ(f[i].column, columns[i]) << i;
  }
  // Index 5 is field 6, the int16 field of the third round. It names no attr of its own, so 1F
  // comes from the fieldattr statement above the fields.
  EXPECT_EQ(f[5].type, 11);
  EXPECT_EQ(f[5].normalAttr, 0x1F);
  EXPECT_TRUE(model.masks[0].cells.empty());  // no screen drawing: no screen chain
}

// Placeholders are runs of '#' counted from 1 along the rows. A '.' or ':' between two '#' belongs
// to the run, while one at its edge does not: in ".#:" only the single '#' counts, and "##:##:##."
// is 8 cells long.
TEST(MaskSource, FieldsTakeThePlaceOfTheirPlaceholders) {
  const MaskFileModel model = Compile(
      "mask 2 entry\n"
      "  window 3 5 4 24\n"
      "  screen\n"
      "  |a##.##.## #######.##|\n"
      "  |.#:  ##:##:##.     #|\n"
      "  end\n"
      "  fieldattr 1F 70\n"
      "  field 1 on 1 type TTMMJJ\n"
      "  field 2 on 2 len 10 type real dec 2\n"
      "  field 3 on 3 type text\n"
      "  field 4 on 4 type HHMMSS\n"
      "  field 5 on 5 type text\n"
      "end\n");
  struct Place {
    int row, column, length;
  };
  // The window starts at row 3, column 5, so the first run, one cell into the drawing, gives
  // column 6. Fields 1, 3, 4 and 5 state no length and take that of their run; field 2 states 10,
  // which must agree with the drawing.
  const Place expected[] = {{3, 6, 8}, {3, 15, 10}, {4, 6, 1}, {4, 10, 8}, {4, 24, 1}};
  const std::vector<fmt::FieldDef>& f = model.masks[0].fields;
  ASSERT_EQ(f.size(), 5u);
  for (std::size_t i = 0; i < f.size(); ++i) {
    EXPECT_EQ(f[i].row, expected[i].row) << i;
    EXPECT_EQ(f[i].column, expected[i].column) << i;
    EXPECT_EQ(f[i].length, expected[i].length) << i;
  }
}

TEST(MaskSource, IncludesAreReadRelativeToTheIncludingFile) {
  testsupport::TempDir temp;
  const std::filesystem::path& dir = temp.path();
  std::filesystem::create_directories(dir / "common");
  // Each stream is a temporary that closes at the end of its statement, so the file is complete on
  // disk before the compiler opens it. The nested include names colours.inc without a directory,
  // which resolves only if the search starts in common, where body.inc lies.
  std::ofstream(dir / "common" / "body.inc") << "  window 1 1 1 3\n  include colours.inc\n  screen\n  |abc|\n  end\n";
  std::ofstream(dir / "common" / "colours.inc") << "  fill 3F\n";
  std::ofstream(dir / "main.mask") << "mask 7 plain\n  include common/body.inc\nend\n";
  MaskFileModel model;
  std::string error;
  ASSERT_TRUE(CompileMaskSource((dir / "main.mask").string(), model, error)) << error;
  ASSERT_EQ(model.masks[0].cells.size(), 3u);
  EXPECT_EQ(model.masks[0].cells[2], (Cell{'c', 0x3F}));

  std::ofstream(dir / "bad.mask") << "mask 7 plain\n  include common/body.inc\n  window 0 0 0 0\nend\n";
  ASSERT_FALSE(CompileMaskSource((dir / "bad.mask").string(), model, error));
  EXPECT_NE(error.find("bad.mask:3:"), std::string::npos) << error;
  std::ofstream(dir / "missing.mask") << "\n\ninclude common/none.inc\n";
  ASSERT_FALSE(CompileMaskSource((dir / "missing.mask").string(), model, error));
  EXPECT_NE(error.find("missing.mask:3: cannot read include file"), std::string::npos) << error;
  // A file that includes itself is ended by the limit on nesting depth.
  std::ofstream(dir / "loop.mask") << "include loop.mask\n";
  ASSERT_FALSE(CompileMaskSource((dir / "loop.mask").string(), model, error));
  EXPECT_NE(error.find("nested too deeply"), std::string::npos) << error;
}

// The fields all lie on the same cell, so a source can reach the limit of 128 without needing room
// on the screen. Overlapping fields are accepted.
std::string Fields(int count) {
  std::string s;
  for (int i = 1; i <= count; ++i) s += "  field " + std::to_string(i) + " row 1 col 1 len 1 type text attr 07 07\n";
  return s;
}

// The line counts from 1 in the joined source, and the text needs to be only a part of the
// message. The source is a std::string because most cases are glued together from shared pieces.
struct ErrorCase {
  const char* name;
  std::string source;
  int line;
  const char* text;
};

TEST(MaskSource, RefusesWithFileAndLine) {
  const std::string head = "mask 1 plain\n  window 0 0 2 3\n";  // lines 1-2
  const std::string screen = "  screen\n  |abcd|\n  |efgh|\n  |ijkl|\n  end\n";
  const std::string page = "mask 2 page\n  window 0 0 0 0\n";
  const std::string screenWithRun = "  screen\n  |abcd|\n  |e##h|\n  |ijkl|\n  end\n";
  // Faults seen only at the end of a mask point back to where it began: a missing window or 'end'
  // is reported on the mask line, a drawing with too few rows on its screen line. A fault in a
  // repeat is reported on the field line inside it: with step 2 from row 0, round 14 would be on
  // row 13 * 2 = 26.
  const ErrorCase cases[] = {
      {"129 fields", head + Fields(129) + "end\n", 131, "more than 128 fields"},
      {"window below the screen", "mask 1 plain\n  window 20 0 25 79\nend\n", 2, "not on the 80x25 screen"},
      {"window right of the screen", "mask 1 plain\n  window 0 10 5 80\nend\n", 2, "not on the 80x25 screen"},
      {"window upside down", "mask 1 plain\n  window 5 0 4 10\nend\n", 2, "not on the 80x25 screen"},
      {"field past column 79", head + "  field 1 row 3 col 75 len 6 type text attr 07 07\nend\n", 3,
       "runs past column 79"},
      {"field row off the screen", head + "  field 1 row 25 col 0 len 1 type text attr 07 07\nend\n", 3,
       "off the screen"},
      {"field without length", head + "  field 1 row 2 col 0 len 0 type text attr 07 07\nend\n", 3, "at least 1"},
      {"TTMMJJ of 6", head + "  field 1 row 0 col 0 len 6 type TTMMJJ attr 07 07\nend\n", 3, "shown in 8 cells, not 6"},
      {"TTMMJJJJ of 8", head + "  field 1 row 0 col 0 len 8 type 31 attr 07 07\nend\n", 3, "shown in 10 cells"},
      {"HHMM of 4", head + "  field 1 row 0 col 0 len 4 type HHMM attr 07 07\nend\n", 3, "shown in 5 cells"},
      {"HHMMSS of 6", head + "  field 1 row 0 col 0 len 6 type hhmmss attr 07 07\nend\n", 3, "shown in 8 cells"},
      {"decimals on text", head + "  field 1 row 0 col 0 len 6 type text dec 2 attr 07 07\nend\n", 3,
       "decimals do not fit"},
      {"decimals fill the real", head + "  field 1 row 0 col 0 len 3 type real dec 2 attr 07 07\nend\n", 3,
       "decimals do not fit"},
      {"unknown type", head + "  field 1 row 0 col 0 len 3 type 5 attr 07 07\nend\n", 3, "unknown field type"},
      {"field out of order", head + "  field 2 row 0 col 0 len 3 type text attr 07 07\nend\n", 3, "out of order"},
      {"repeat round off the screen",
       head + "  repeat 15 step 2\n    field 1 row 0 col 0 len 3 type text attr 07 07\n  end\nend\n", 4,
       "field 14 (repeat 14): row 26"},
      {"field without attr", head + "  field 1 row 0 col 0 len 3 type text\nend\n", 3, "no attr"},
      {"duplicate mask", head + "end\nmask 1 entry\n  window 0 0 0 0\nend\n", 4, "already defined at t.mask:1"},
      {"link to a missing mask", page + "  next 9\nend\n", 3, "mask 9, which is not in the file"},
      {"link to a plain mask", page + "  prev 1\nend\n" + head + "end\n", 3, "mask 1, which is not a page mask"},
      {"link on a plain mask", head + "  next 2\nend\n" + page + "end\n", 3, "page masks only"},
      {"# in a plain mask's field", head + screenWithRun + "  field 1 row 1 col 1 len 2 type text attr 07 07\nend\n", 8,
       "'#' left in the cells of field 1"},
      {"drawing too narrow", head + "  screen\n  |abcd|\n  |efg|\n", 5, "3 characters wide, the window 4"},
      {"drawing too short", head + "  screen\n  |abcd|\n  |efgh|\n  end\nend\n", 3, "has 2 rows, the window 3"},
      {"drawing too tall", head + "  screen\n  |abcd|\n  |efgh|\n  |ijkl|\n  |mnop|\n", 7, "more rows"},
      {"attrs too narrow", head + screen + "  attrs\n  |    |\n  |     |\n", 10, "5 characters wide"},
      {"unframed drawing row", head + "  screen\n  abcd\n", 4, "begins and ends with '|'"},
      {"character outside the code page", head + "  screen\n  |ab€d|\n  |efgh|\n  |ijkl|\n  end\nend\n", 4,
       "U+20AC is not in code page 437"},
      {"tab in a drawing", head + "  screen\n  |ab\td|\n  |efgh|\n  |ijkl|\n  end\nend\n", 4, "control character"},
      {"attribute not in the legend", head + screen + "  attrs\n  |  z |\n  |    |\n  |    |\n  end\nend\n", 9,
       "'z' in the attribute drawing"},
      {"rect outside the window", head + screen + "  rect 0 0 3 3 1F\nend\n", 8, "inside the window"},
      {"text past the window", head + screen + "  text 2 2 \"xyz\"\nend\n", 8, "does not fit"},
      {"mask without window", "mask 1 plain\n  fill 07\nend\n", 1, "has no window"},
      {"mask without end", head + "mask 2 plain\n", 1, "not closed with 'end'"},
      {"unknown statement", head + "  colour 3\nend\n", 3, "unknown statement 'colour'"},
      {"unknown flag", head + "  field 1 row 0 col 0 len 3 type text attr 07 07 flags input,fast\nend\n", 3,
       "unknown flags"},
      {"no masks", "; nothing\n", 1, "defines no mask"},
      {"placeholder missing", head + screenWithRun + "  field 1 on 2 type text attr 07 07\nend\n", 8,
       "no placeholder 2 (the drawing has 1)"},
      {"placeholder of another length", head + screenWithRun + "  field 1 on 1 len 3 type text attr 07 07\nend\n", 8,
       "placeholder 1 is 2 cells long, not 3"},
      {"placeholder before the screen", head + "  field 1 on 1 type text attr 07 07\nend\n", 3,
       "needs the screen drawing first"},
      {"placeholder and row", head + screenWithRun + "  field 1 on 1 row 1 type text attr 07 07\nend\n", 8,
       "takes no row and col"},
      {"placeholder in a repeat",
       head + screenWithRun + "  repeat 2\n    field 1 on 1 type text attr 07 07\n  end\nend\n", 9,
       "cannot be placed with 'on'"},
  };
  for (const ErrorCase& c : cases) {
    const std::string error = CompileError(c.source);
    const std::string where = "t.mask:" + std::to_string(c.line) + ": ";
    // Searching backwards from position 0 can match only at the very start, so this checks that
    // the message begins with file and line.
    EXPECT_EQ(error.rfind(where, 0), 0u) << c.name << ": " << error;
    EXPECT_NE(error.find(c.text), std::string::npos) << c.name << ": " << error;
  }
}

TEST(MaskSource, AcceptsTheLimits) {
  // 128 fields, a field ending in column 79, '#' in an entry mask and outside
  // the fields of a plain one, page links both ways.
  Compile("mask 1 plain\n  window 0 0 2 3\n" + Fields(128) + "end\n");
  // Column 70 plus 10 cells ends exactly in column 79; one cell more would be refused.
  Compile("mask 1 plain\n  window 0 0 0 79\n  field 1 row 0 col 70 len 10 type text attr 07 07\nend\n");
  // In the entry mask the field covers the '#' in columns 1 and 2. In the plain mask the field
  // sits on column 3, beside them, which is why the same drawing passes there.
  Compile(
      "mask 1 entry\n  window 0 0 0 3\n  screen\n  |a##b|\n  end\n"
      "  field 1 row 0 col 1 len 2 type text attr 07 07\nend\n"
      "mask 2 plain\n  window 0 0 0 3\n  screen\n  |a##b|\n  end\n"
      "  field 1 row 0 col 3 len 1 type text attr 07 07\nend\n");
  // Mask 21 links to mask 22, which is defined further down, so links cannot be judged until the
  // whole source has been read.
  Compile("mask 21 page\n  window 0 0 0 0\n  next 22\nend\nmask 22 page\n  window 0 0 0 0\n  prev 21\nend\n");
}

// Compiles, writes, reads back, dumps and compiles the dump again.
void ExpectRoundTrip(const std::string& label, const MaskFileModel& model) {
  // The function returns void so that ASSERT can be used. A failed ASSERT leaves only this
  // function; a caller that loops over files goes on to the next one.
  const std::vector<std::uint8_t> bytes = BuildMaskFile(model);
  MaskFileModel read;
  std::string error;
  ASSERT_TRUE(ReadMaskFile(bytes, read, error)) << label << ": " << error;
  const std::string dump = DumpMaskFile(read, label);
  MaskFileModel again;
  ASSERT_TRUE(CompileMaskText("dump.mask", dump, again, error)) << label << ": " << error << "\n" << dump;
  // Comparing the written bytes covers what the model holds without listing its members here.
  EXPECT_TRUE(BuildMaskFile(again) == bytes) << label << "\n" << dump;
}

TEST(MaskSource, EveryMaskSourceRoundTrips) {
  const std::filesystem::path dir = std::filesystem::path(SUITE_SOURCE_DIR) / "masks";
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    if (entry.path().extension() != ".mask") continue;
    MaskFileModel model;
    std::string error;
    ASSERT_TRUE(CompileMaskSource(entry.path().string(), model, error)) << error;
    ExpectRoundTrip(entry.path().filename().string(), model);
    ++count;
  }
  // Without this check an empty directory would let the test pass with nothing compiled.
  EXPECT_GT(count, 0);
}

TEST(MaskSource, DumpRoundTripsBytesAndAttributesADrawingCannotHold) {
  // Every byte as a character and as an attribute, in more attributes than
  // there are legend symbols: NUL and FFh come back through 'char', the
  // surplus attributes through one-cell rects.
  MaskModel m;
  m.number = 3;
  m.kind = 7;  // an unnamed kind stays a number
  m.top = 8;
  m.left = 0;
  m.bottom = 11;
  m.right = 63;
  // The window has 4 rows of 64 columns, which gives the 256 cells needed. Character and attribute
  // run in opposite directions: cell 0 pairs character 00 with attribute FF, cell 255 the reverse.
  for (int i = 0; i < 256; ++i) m.cells.push_back({static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(255 - i)});
  fmt::FieldDef f;
  f.number = 1;
  f.row = 9;
  f.column = 4;
  f.length = 6;
  f.type = 22;
  f.decimals = 3;
  // Bit 12 is set by its number next to two named flags, so the dump must carry the whole flag
  // word and not just the names.
  f.flags = static_cast<std::int16_t>(fmt::kFlagStringBinding | fmt::kFlagStayAtEnds | (1 << 12));
  m.fields.push_back(f);
  // The second mask has neither cells nor fields, so the dump must also describe a mask without a
  // drawing.
  MaskModel empty;
  empty.number = 4;
  empty.bottom = 24;
  empty.right = 79;
  MaskFileModel model;
  model.masks = {m, empty};
  ExpectRoundTrip("all bytes", model);
}

}  // namespace
}  // namespace maskc
