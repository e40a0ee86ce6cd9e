/*
 * Shows masks from small files and checks the screen bytes, the current mask entry, the field
 * table and the stack of saved screens. A test describes a model, has the writer turn it into
 * bytes, damages those bytes where a broken file is wanted, opens it and calls ShowMask. When a
 * mask is refused, the rows above 24, the current mask and its fields must stay as they were. Page
 * masks run their own key loop inside ShowMask, so their tests set the key script first and look
 * at the screen through the key hook.
 */
#include <algorithm>
#include <functional>

#include "mask_fixture.h"

namespace masktest {
namespace {

namespace headless = platform::console::headless;
using Cells = std::vector<std::uint8_t>;

// Characters and attributes, two bytes a cell, so 160 bytes a row and 24 * 160 for the rows above
// the message row.
Cells ScreenCopy() {
  auto s = platform::console::Screen();
  return Cells(s.begin(), s.end());
}

// Fills the whole screen with 'x' in attribute 1Eh.
void FillBackground() {
  // Differs from both the windows' characters and the shadow's attribute 08h, and has the
  // intensity bit set, which the kept-attribute shadow must clear.
  for (std::int16_t row = 0; row < 25; ++row) mask::WriteText(row, 0, 0x1E, mask::FillString('x', 80));
}

class ShowMaskTest : public MaskTest {};

TEST_F(ShowMaskTest, DrawsTheWindowCellsAndLoadsTheFields) {
  maskc::MaskFileModel model;
  // Seven full rows: 1120 bytes, so row 6 starts in the first block and
  // ends in the second.
  maskc::MaskModel m = Window(1, 10, 0, 16, 79, '.', 0x1F);
  // Row 16 of the screen is row 6 of the window, bytes 960 to 1119; texts at both ends show that
  // the two blocks are joined without a gap.
  PutText(m, 16, 0, "last row");
  PutText(m, 16, 70, "row end");
  m.cells[6 * 80 + 30].attr = 0x4E;
  m.fields = {Field(1, 11, 5, 3), Field(2, 12, 5, 4)};
  model.masks.push_back(m);
  ASSERT_EQ(Open(model), mask::kMaskFileOpened);
  FillBackground();
  mask::ShowMask(1);
  EXPECT_EQ(Row(9), std::string(80, 'x'));
  EXPECT_EQ(Row(10), std::string(80, '.'));
  EXPECT_EQ(Row(16).substr(0, 8), "last row");
  EXPECT_EQ(Row(16).substr(70, 7), "row end");
  EXPECT_EQ(Attr(16, 30), 0x4E);
  EXPECT_EQ(Attr(16, 31), 0x1F);
  EXPECT_EQ(mask::CurrentMaskEntry().maskNumber, 1);
  EXPECT_EQ(mask::GetFieldCount(), 2);
  ASSERT_NE(mask::FieldAt(2), nullptr);
  EXPECT_EQ(mask::FieldAt(2)->def.length, 4);
  EXPECT_EQ(mask::FieldAt(3), nullptr);
}

TEST_F(ShowMaskTest, ZeroClearsTheScreenAndKeepsTheMask) {
  maskc::MaskFileModel model;
  model.masks.push_back(Window(1, 0, 0, 2, 9));
  model.masks[0].fields = {Field(1, 1, 1, 3)};
  ASSERT_EQ(Open(model), mask::kMaskFileOpened);
  mask::ShowMask(1);
  mask::ShowMask(0);
  EXPECT_EQ(Row(0), std::string(80, ' '));
  EXPECT_EQ(Attr(0, 0), 0x07);
  EXPECT_EQ(mask::CurrentMaskEntry().maskNumber, 1);
  EXPECT_EQ(mask::GetFieldCount(), 1);
}

TEST_F(ShowMaskTest, UnknownNumberShowsTm0002AndChangesNothingElse) {
  maskc::MaskFileModel model;
  model.masks.push_back(Window(1, 0, 0, 2, 9));
  ASSERT_EQ(Open(model), mask::kMaskFileOpened);
  mask::ShowMask(1);
  const Cells before = ScreenCopy();
  mask::ShowMask(-4);
  EXPECT_EQ(Row(24).substr(0, 8), "TM0002@ ");
  EXPECT_EQ(Attr(24, 0), 0x8F);
  EXPECT_EQ(mask::LastMaskError(), 2);
  EXPECT_EQ(mask::CurrentMaskEntry().maskNumber, 1);
  const Cells after = ScreenCopy();
  EXPECT_TRUE(std::equal(before.begin(), before.begin() + 24 * 160, after.begin()));
}

// Placeholders "#" in the field cells: an entry mask blanks them and starts
// unbound and unfiltered; a plain mask keeps them and keeps the filters.
TEST_F(ShowMaskTest, EntryMaskBlanksPlaceholdersAndClearsBindingsAndFilters) {
  maskc::MaskFileModel model;
  // Mask 1 is an entry mask, mask 2 a plain one.
  for (std::int16_t kind : {fmt::kEntryMask, fmt::kPlainMask}) {
    maskc::MaskModel m = Window(kind == fmt::kEntryMask ? 1 : 2, 2, 0, 3, 20, ' ');
    // Field 1 covers columns 2 to 7 only. Its "#" turn to blanks in the entry mask and the "."
    // stays; the last "#", in column 9, lies outside the field and is kept.
    PutText(m, 2, 2, "###.## #");
    m.kind = kind;
    m.fields = {Field(1, 2, 2, 6)};
    model.masks.push_back(m);
  }
  ASSERT_EQ(Open(model), mask::kMaskFileOpened);
  std::int16_t variable = 0;

  for (std::int16_t number : {1, 2}) {
    // The other mask goes first, so that the binding and filter set here belong to a different
    // mask and the second ShowMask decides what happens to them.
    mask::ShowMask(number == 1 ? 2 : 1);  // some mask first, to bind and filter
    mask::FieldAt(1)->binding = &variable;
    mask::AllowedCharsAt(1)->on = true;
    mask::ShowMask(number);
    const bool entry = number == 1;
    EXPECT_EQ(mask::ReadScreenText(2, 2, 8), entry ? "   .   #" : "###.## #") << "mask " << number;
    EXPECT_FALSE(mask::IsBound(mask::FieldAt(1)->binding)) << "mask " << number;
    EXPECT_EQ(mask::AllowedCharsAt(1)->on, !entry) << "mask " << number;
  }
}

TEST_F(ShowMaskTest, MaskWithoutScreenBecomesCurrentWithoutDrawingOrLoading) {
  maskc::MaskFileModel model;
  model.masks.push_back(Window(1, 0, 0, 2, 9));
  model.masks[0].fields = {Field(1, 1, 1, 3)};
  maskc::MaskModel empty;
  empty.number = 2;
  empty.fields = {Field(1, 5, 5, 9), Field(2, 6, 5, 9)};
  model.masks.push_back(empty);
  ASSERT_EQ(Open(model), mask::kMaskFileOpened);
  mask::ShowMask(1);
  const Cells before = ScreenCopy();
  mask::ShowMask(2);
  EXPECT_EQ(ScreenCopy(), before);
  EXPECT_EQ(mask::CurrentMaskEntry().maskNumber, 2);
  // Length 3 is from mask 1: the 9 of mask 2 was not loaded. The table counts from 0, so this is
  // field 1.
  EXPECT_EQ(mask::FieldTable()[0].def.length, 3);
}

TEST_F(ShowMaskTest, ShownInOneMoveAndAFieldChangePresentsFewBytes) {
  maskc::MaskFileModel model;
  maskc::MaskModel m = Window(1, 0, 0, 24, 79, 0xB0, 0x1E);
  m.fields = {Field(1, 10, 20, 30)};
  model.masks.push_back(m);
  ASSERT_EQ(Open(model), mask::kMaskFileOpened);
  // Brings the presented picture level with the screen, so the next Present counts the mask alone.
  platform::console::Present();
  const std::size_t presented = headless::PresentCount();
  mask::ShowMask(1);
  EXPECT_EQ(headless::PresentCount(), presented) << "nothing is shown before the whole mask";
  platform::console::Present();
  // The mask has 25 * 80 = 2000 cells, so this is more than one byte a cell; the later text covers
  // only 21 cells.
  EXPECT_GT(headless::LastPresentation().size(), 2000u);
  mask::WriteText(10, 20, 0x30, "Bremer Baustoffe GmbH");
  platform::console::Present();
  EXPECT_LT(headless::LastPresentation().size(), 100u);
}

// --- shadows

struct ShadowCase {
  const char* name;
  std::int16_t top, left, bottom, right;
  std::vector<std::pair<int, int>> shaded;    // cells that get the shadow
  std::vector<std::pair<int, int>> unshaded;  // neighbours that do not
};

void PrintTo(const ShadowCase& c, std::ostream* os) { *os << c.name; }

class ShadowTest : public MaskTest, public ::testing::WithParamInterface<ShadowCase> {};

// The shadow is the window moved one row down and one column right, less the window itself: for
// 5,10 to 12,40 it is row 13, columns 11 to 41, and column 41, rows 6 to 13. What falls past row
// 24 or column 79 is left out, so a window touching one of these edges keeps just the other strip.
TEST_P(ShadowTest, FallsBelowAndRightOfTheWindow) {
  const ShadowCase& c = GetParam();
  maskc::MaskFileModel model;
  model.masks.push_back(Window(1, c.top, c.left, c.bottom, c.right, '.', 0x70));
  ASSERT_EQ(Open(model), mask::kMaskFileOpened);
  FillBackground();
  mask::ShowMask(1);
  for (auto [row, column] : c.shaded) {
    EXPECT_EQ(Attr(row, column), 0x08) << row << "," << column;
    EXPECT_EQ(Char(row, column), 'x') << row << "," << column;
  }
  for (auto [row, column] : c.unshaded) EXPECT_NE(Attr(row, column), 0x08) << row << "," << column;
}

// The names become part of the test names, so they must be unique and hold letters, digits or
// underscores only.
INSTANTIATE_TEST_SUITE_P(
    Windows, ShadowTest,
    ::testing::Values(
        ShadowCase{"WholeScreen", 0, 0, 24, 79, {}, {{24, 79}, {24, 1}, {1, 79}}},
        ShadowCase{"Middle", 5, 10, 12, 40, {{13, 11}, {13, 40}, {13, 41}, {6, 41}, {12, 41}},
                   {{13, 10}, {5, 41}, {14, 41}, {13, 42}}},
        ShadowCase{"BottomRow23", 5, 10, 23, 40, {{24, 11}, {24, 40}, {24, 41}, {6, 41}}, {{24, 10}, {5, 41}}},
        ShadowCase{"Bottom24ColumnOnly", 5, 10, 24, 40, {{6, 41}, {24, 41}}, {{5, 41}}},
        ShadowCase{"RightColumn78", 5, 10, 12, 78, {{6, 79}, {13, 79}, {13, 11}}, {{5, 79}, {14, 79}}},
        ShadowCase{"Right79RowOnly", 5, 10, 12, 79, {{13, 11}, {13, 79}}, {{13, 10}}}),
    [](const ::testing::TestParamInfo<ShadowCase>& info) { return std::string(info.param.name); });

TEST_F(ShowMaskTest, ShadowCharacterAndKeptAttributeWithIntensityCleared) {
  maskc::MaskFileModel model;
  model.masks.push_back(Window(1, 5, 10, 12, 40, '.', 0x70));
  ASSERT_EQ(Open(model), mask::kMaskFileOpened);
  FillBackground();
  mask::ShadowChar() = 0xB1;
  // Attribute 0 keeps the cell's colours but takes off the intensity bit: 1Eh without 08h is 16h.
  mask::ShadowAttr() = 0;
  mask::ShowMask(1);
  EXPECT_EQ(Char(13, 20), 0xB1);
  EXPECT_EQ(Attr(13, 20), 0x16);
  EXPECT_EQ(Char(8, 41), 0xB1);

  // Wipes the first shadow, which would otherwise still stand there with the shadow switched off.
  FillBackground();
  mask::ShadowOn() = false;
  mask::ShowMask(1);
  EXPECT_EQ(Char(13, 20), 'x');
  EXPECT_EQ(Attr(13, 20), 0x1E);
}

// --- page masks

std::vector<std::string> g_seen;  // what the screen showed at each key

// Runs for each key before the page acts on it, so an entry tells which page the key met. Row 6,
// column 6 is inside the page and holds its digit; row 11, column 20 is just below it, where 08h
// adds an "s" for the shadow. The key is left as it is.
void RecordPage(mask::KeyCode&) {
  g_seen.push_back(std::string(1, static_cast<char>(platform::console::Screen()[(6 * 80 + 6) * 2])) +
                   (platform::console::Screen()[(11 * 80 + 20) * 2 + 1] == 0x08 ? "s" : ""));
}

class PageMaskTest : public MaskTest {
 protected:
  // The base SetUp comes first, since the file goes into the directory it enters. g_seen is global
  // and would keep the pages of the test before.
  void SetUp() override {
    MaskTest::SetUp();
    g_seen.clear();
    maskc::MaskFileModel model;
    model.masks.push_back(Window(1, 0, 0, 24, 79, '-', 0x07));
    for (std::int16_t i = 0; i < 3; ++i) {
      maskc::MaskModel page = Window(static_cast<std::int16_t>(21 + i), 5, 5, 10, 30, static_cast<std::uint8_t>('1' + i));
      page.kind = fmt::kPageMask;
      // For i = 0, 1, 2 the links back are 0, 21, 22 and the links on are 22, 23, 0; 0 means that
      // there is no page that way. The link back of page 21 is replaced below.
      page.previousPage = i > 0 ? static_cast<std::int16_t>(20 + i) : 0;
      page.nextPage = i < 2 ? static_cast<std::int16_t>(22 + i) : 0;
      page.fields = {Field(1, 6, 6, static_cast<std::int16_t>(3 + i))};
      model.masks.push_back(page);
    }
    model.masks[1].previousPage = 77;  // not in the file
    ASSERT_EQ(Open(model), mask::kMaskFileOpened);
    mask::ShowMask(1);
    mask::KeyHook() = RecordPage;
  }
};

TEST_F(PageMaskTest, PagesAlongTheChainAndRestoresTheScreen) {
  const Cells before = ScreenCopy();
  // Key by key: Down goes from 1 to 2, PgDn from 2 to 3, Down beeps on 3, F1 does nothing, Up goes
  // from 3 to 2, Esc leaves.
  headless::SetScript("Down PgDn Down F1 Up Esc");
  mask::ShowMask(21);
  EXPECT_EQ(g_seen, (std::vector<std::string>{"1", "2", "3", "3", "3", "2"}));
  ASSERT_EQ(headless::Tones().size(), 1u);  // the third Down: no next page
  EXPECT_EQ(headless::Tones()[0].frequencyHz, 220);
  EXPECT_EQ(ScreenCopy(), before);
  EXPECT_EQ(mask::SavedScreenCount(), 0);
  EXPECT_EQ(mask::CurrentMaskEntry().maskNumber, 1);
  EXPECT_EQ(headless::KeysLeft(), 0u);
}

TEST_F(PageMaskTest, LinksThatLeadNowhereBeepOnlyWhenThereIsNoNumber) {
  headless::SetScript("PgUp Down PgUp PgUp Enter");
  mask::ShowMask(21);
  // 77 is not in the file: no beep, page kept. Page 22 goes back to 21,
  // whose link then leads nowhere again.
  EXPECT_EQ(g_seen, (std::vector<std::string>{"1", "1", "2", "1", "1"}));
  // A beep needs a link of 0; both tries at 77 stay silent.
  EXPECT_TRUE(headless::Tones().empty());
}

TEST_F(PageMaskTest, ShadowOnlyWithShadowOnPopups) {
  headless::SetScript("Esc");
  mask::ShowMask(21);
  mask::ShadowOnPopups() = true;
  headless::SetScript("Esc");
  mask::ShowMask(21);
  EXPECT_EQ(g_seen, (std::vector<std::string>{"1", "1s"}));
}

TEST_F(PageMaskTest, StartsFromAFullStackByDroppingTheFrameBelow) {
  // With room for one frame, the push below fills the stack. ShowMask(21) must free a place for
  // its own frame, and that brings the screen with "saved" back; "later" is lost, and leaving the
  // page returns to "saved".
  mask::MaxSavedScreens() = 1;
  mask::WriteText(0, 0, 0, "saved");
  mask::PushScreen();
  mask::WriteText(0, 0, 0, "later");
  headless::SetScript("Esc");
  mask::ShowMask(21);
  EXPECT_EQ(mask::SavedScreenCount(), 0);
  EXPECT_EQ(mask::ReadScreenText(0, 0, 5), "saved");
}

TEST_F(PageMaskTest, DamagedNextPageShowsTm0007AndKeepsThePage) {
  maskc::MaskFileModel model;
  for (std::int16_t i = 0; i < 2; ++i) {
    maskc::MaskModel page = Window(static_cast<std::int16_t>(31 + i), 5, 5, 10, 30, static_cast<std::uint8_t>('1' + i));
    page.kind = fmt::kPageMask;
    page.nextPage = i == 0 ? 32 : 0;
    page.previousPage = i == 1 ? 31 : 0;
    model.masks.push_back(page);
  }
  std::vector<std::uint8_t> file = maskc::BuildMaskFile(model);
  // Entry 1, counted from 0, is page 32. Its screen chain now starts at block 250, which this
  // small file does not have.
  SetEntryWord(file, 1, kEntryScreenBlock, 250);
  ASSERT_EQ(Open(file), mask::kMaskFileOpened);
  mask::KeyHook() = RecordPage;
  headless::SetScript("Down Esc");
  mask::ShowMask(31);
  EXPECT_EQ(g_seen, (std::vector<std::string>{"1", "1"}));
  EXPECT_EQ(mask::LastMaskError(), 7);
  EXPECT_EQ(mask::SavedScreenCount(), 0);
}

// --- damaged masks: nothing drawn, the mask before stays current

struct DrawDamage {
  const char* name;
  std::function<void(std::vector<std::uint8_t>&)> damage;
};

void PrintTo(const DrawDamage& c, std::ostream* os) { *os << c.name; }

class DamagedMaskTest : public MaskTest, public ::testing::WithParamInterface<DrawDamage> {
 public:
  // Mask 1 is sound; mask 2 (second entry) gets damaged; mask 3 is a page
  // mask sharing mask 2's chains.
  static std::vector<std::uint8_t> File() {
    maskc::MaskFileModel model;
    model.masks.push_back(Window(1, 0, 0, 3, 20));
    model.masks[0].fields = {Field(1, 1, 1, 5)};
    // 7 rows of 80 cells take 1120 bytes, which need two screen blocks, so that the chain can be
    // broken between them.
    maskc::MaskModel big = Window(2, 10, 0, 16, 79, '#');
    big.fields = {Field(1, 11, 0, 10), Field(2, 12, 0, 10)};
    model.masks.push_back(big);
    return maskc::BuildMaskFile(model);
  }
  static std::size_t ScreenBlock(const std::vector<std::uint8_t>& f) {
    return static_cast<std::size_t>(EntryWord(f, 1, kEntryScreenBlock));
  }
  static std::size_t FieldBlock(const std::vector<std::uint8_t>& f) {
    return static_cast<std::size_t>(EntryWord(f, 1, kEntryFieldBlock));
  }
  // The offset is in bytes within the field definition; the cases use 0 for the number, 2 for the
  // row, 4 for the column and 6 for the length. One definition is skipped to reach field 2.
  static void SetField(std::vector<std::uint8_t>& f, std::size_t offset, std::int16_t value) {
    SetWord(f, FieldBlock(f), fmt::kBlockHeaderSize + fmt::kFieldDefSize + offset, value);  // field 2
  }
};

TEST_P(DamagedMaskTest, ShowsTm0007AndLeavesScreenAndMaskAsTheyWere) {
  std::vector<std::uint8_t> file = File();
  GetParam().damage(file);
  // Opening succeeds with the damage in place; it comes to light when mask 2 is shown.
  ASSERT_EQ(Open(file), mask::kMaskFileOpened);
  mask::ShowMask(1);
  const Cells before = ScreenCopy();
  mask::ShowMask(2);
  EXPECT_EQ(mask::LastMaskError(), 7);
  EXPECT_EQ(Row(24).substr(0, 7), "TM0007@");
  const Cells after = ScreenCopy();
  // Holds for damage in the fields too, so both chains must be checked before the first cell is
  // drawn.
  EXPECT_TRUE(std::equal(before.begin(), before.begin() + 24 * 160, after.begin()));
  EXPECT_EQ(mask::CurrentMaskEntry().maskNumber, 1);
  EXPECT_EQ(mask::FieldTable()[0].def.length, 5);
}

TEST_P(DamagedMaskTest, PageMaskLeavesNoFrameBehind) {
  std::vector<std::uint8_t> file = File();
  GetParam().damage(file);
  // Offset 10 of the entry holds the kind: mask 2 itself becomes a page mask, so the same damage
  // meets the path that saves the screen.
  SetEntryWord(file, 1, 10, fmt::kPageMask);
  ASSERT_EQ(Open(file), mask::kMaskFileOpened);
  mask::ShowMask(2);
  // No frame may be left, and the message must still stand in row 24: putting back a saved screen
  // must not wipe it.
  EXPECT_EQ(mask::SavedScreenCount(), 0);
  EXPECT_EQ(Row(24).substr(0, 7), "TM0007@");
}

// The cases break one thing each. Field 2 has length 10, so column 75 would take it to column 84;
// row 25 is one past the last. The cut falls 100 bytes into the second screen block, which is
// taken to follow the first directly.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedMaskTest,
    ::testing::Values(
        DrawDamage{"ScreenChainEndsEarly",
                   [](auto& f) { SetWord(f, DamagedMaskTest::ScreenBlock(f), fmt::kBlockNextOffset, 0); }},
        DrawDamage{"ScreenBlockWronglyNumbered",
                   [](auto& f) { SetWord(f, DamagedMaskTest::ScreenBlock(f), fmt::kBlockOwnNumberOffset, 1); }},
        DrawDamage{"SecondScreenBlockWronglyNumbered",
                   [](auto& f) { SetWord(f, DamagedMaskTest::ScreenBlock(f) + 1, fmt::kBlockOwnNumberOffset, 0); }},
        DrawDamage{"ScreenBlockPastTheEnd", [](auto& f) { SetEntryWord(f, 1, kEntryScreenBlock, 300); }},
        DrawDamage{"ScreenBlockNegative", [](auto& f) { SetEntryWord(f, 1, kEntryScreenBlock, -2); }},
        DrawDamage{"FileCutInTheScreenChain",
                   [](auto& f) { f.resize(maskc::BlockOffset(DamagedMaskTest::ScreenBlock(f) + 1) + 100); }},
        DrawDamage{"FieldBelowRow24", [](auto& f) { DamagedMaskTest::SetField(f, 2, 25); }},
        DrawDamage{"FieldPastColumn79", [](auto& f) { DamagedMaskTest::SetField(f, 4, 75); }},
        DrawDamage{"FieldOfNegativeLength", [](auto& f) { DamagedMaskTest::SetField(f, 6, -1); }},
        DrawDamage{"FieldWithoutCells", [](auto& f) { DamagedMaskTest::SetField(f, 6, 0); }},
        DrawDamage{"FieldNumberNotItsPlace", [](auto& f) { DamagedMaskTest::SetField(f, 0, 200); }},
        DrawDamage{"FieldBlockWronglyNumbered",
                   [](auto& f) { SetWord(f, DamagedMaskTest::FieldBlock(f), fmt::kBlockOwnNumberOffset, 1); }},
        DrawDamage{"FieldBlockPastTheEnd", [](auto& f) { SetEntryWord(f, 1, kEntryFieldBlock, 300); }}),
    [](const ::testing::TestParamInfo<DrawDamage>& info) { return std::string(info.param.name); });

TEST_F(ShowMaskTest, ClosedFileShowsTm0006) {
  maskc::MaskFileModel model;
  model.masks.push_back(Window(1, 0, 0, 3, 20));
  ASSERT_EQ(Open(model), mask::kMaskFileOpened);
  mask::CloseMaskFile();
  mask::ShowMask(1);
  EXPECT_EQ(mask::LastMaskError(), 6);
  EXPECT_EQ(Row(24).substr(0, 7), "TM0006@");
}

// A field chain that breaks off after its first block is a damaged mask:
// TM0007, and the mask before stays with its fields (a table part old,
// part new would keep fields and bindings of the mask before).
TEST_F(ShowMaskTest, BrokenFieldChainIsADamagedMask) {
  maskc::MaskFileModel model;
  for (std::int16_t number : {1, 2, 3}) {
    maskc::MaskModel m = Window(number, 0, 0, 3, 20);
    // The column is the mask's number, so a table entry tells which mask it came from. 33 fields
    // fill the first block, leaving 34 to 40 for the second.
    for (std::int16_t j = 1; j <= 40; ++j) m.fields.push_back(Field(j, 1, number, 2));
    model.masks.push_back(m);
  }
  std::vector<std::uint8_t> file = maskc::BuildMaskFile(model);
  const auto second = static_cast<std::size_t>(EntryWord(file, 1, kEntryFieldBlock));
  SetWord(file, second + 1, fmt::kBlockOwnNumberOffset, 1);  // mask 2: next block carries another number
  const auto third = static_cast<std::size_t>(EntryWord(file, 2, kEntryFieldBlock));
  SetWord(file, third, fmt::kBlockNextOffset, 0);  // mask 3: chain ends after 33 fields
  ASSERT_EQ(Open(file), mask::kMaskFileOpened);

  for (std::int16_t number : {2, 3}) {
    mask::ShowMask(1);
    // Reset, so that the 7 of the first round cannot pass for that of the second.
    mask::LastMaskError() = 0;
    mask::ShowMask(number);
    EXPECT_EQ(mask::LastMaskError(), 7);
    EXPECT_EQ(mask::CurrentMaskEntry().maskNumber, 1);
    // Field 33 lies in the first block, whose definitions are sound in both masks, and 40 in the
    // second; column 1 for both shows that no part of the broken chain reached the table.
    EXPECT_EQ(mask::FieldAt(33)->def.column, 1);
    EXPECT_EQ(mask::FieldAt(40)->def.column, 1);
  }
}

// --- saved screens

class SavedScreenTest : public MaskTest {};

TEST_F(SavedScreenTest, PopBringsBackScreenMaskBindingsAndFilters) {
  maskc::MaskFileModel model;
  model.masks.push_back(Window(1, 0, 0, 3, 20, 'a'));
  model.masks[0].fields = {Field(1, 1, 1, 5)};
  model.masks.push_back(Window(2, 5, 5, 8, 30, 'b'));
  model.masks[1].fields = {Field(1, 6, 6, 9), Field(2, 7, 6, 9)};
  ASSERT_EQ(Open(model), mask::kMaskFileOpened);
  mask::ShowMask(1);
  std::int32_t variable = 0;
  mask::FieldAt(1)->binding = &variable;
  mask::AllowedCharsAt(1)->on = true;
  mask::AllowedCharsAt(1)->chars = mask::CharSetOf("0123456789");
  const Cells before = ScreenCopy();

  // The frame takes the cells, the mask entry, the fields with their bindings, and the filters.
  mask::PushScreen();
  mask::ShowMask(2);
  // Turned off by hand, so it can be on at the end only if the frame kept it.
  mask::AllowedCharsAt(1)->on = false;
  mask::GotoRowCol(9, 9);
  mask::PopScreen();

  EXPECT_EQ(ScreenCopy(), before);
  EXPECT_EQ(mask::SavedScreenCount(), 0);
  EXPECT_EQ(mask::CurrentMaskEntry().maskNumber, 1);
  EXPECT_EQ(mask::GetFieldCount(), 1);
  EXPECT_EQ(std::get<std::int32_t*>(mask::FieldAt(1)->binding), &variable);
  EXPECT_TRUE(mask::AllowedCharsAt(1)->on);
  EXPECT_TRUE(mask::AllowedCharsAt(1)->chars.test('5'));
  std::int16_t row = 0, column = 0;
  mask::GetRowCol(row, column);
  EXPECT_EQ(row, 9);  // the cursor is not part of a frame
}

TEST_F(SavedScreenTest, StackHoldsMaxSavedScreensFrames) {
  // The rounds write "A" to "K". The stack takes ten frames, so the push of "K" is refused and the
  // top frame holds "J".
  for (int i = 0; i < 11; ++i) {
    mask::WriteText(0, 0, 0, std::string(1, static_cast<char>('A' + i)));
    mask::PushScreen();
  }
  EXPECT_EQ(mask::SavedScreenCount(), 10);
  mask::PopScreen();
  EXPECT_EQ(mask::ReadScreenText(0, 0, 1), "J");  // the eleventh push saved nothing
  EXPECT_EQ(mask::SavedScreenCount(), 9);
}

TEST_F(SavedScreenTest, PopOnAnEmptyStackOnlyResetsTheCursor) {
  mask::WriteText(0, 0, 0, "keep");
  mask::GotoRowCol(5, 5);
  // Hides the cursor first, so that the shape 6 to 7 at the end must come from PopScreen.
  mask::HideCursor();
  mask::PopScreen();
  std::int16_t row = 1, column = 1;
  mask::GetRowCol(row, column);
  EXPECT_EQ(row, 0);
  EXPECT_EQ(column, 0);
  std::uint8_t start = 0, end = 0;
  platform::console::GetCursorShape(start, end);
  EXPECT_EQ(start, 6);
  EXPECT_EQ(end, 7);
  EXPECT_EQ(mask::ReadScreenText(0, 0, 4), "keep");
}

}  // namespace
}  // namespace masktest
