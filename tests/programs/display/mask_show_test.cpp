/*
 * Checks the mask display program from its parameters to the screen it leaves, on a headless
 * console. The table test calls ParseMaskShowArguments alone; the others call RunMaskShow with
 * mask files built in memory and written to a temporary directory, then read back rows, cursor,
 * tones or the last mask error. A run is expected to return 0 even when the mask or its file is
 * not found, so the tests must tell a failure from the screen and the tones.
 */
#include "programs/display/mask_show.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/console/console.h"
#include "shared/mask/mask.h"
#include "support/temp_dir.h"
#include "tools/maskc/mask_writer.h"

namespace programs::display {
namespace {

namespace headless = platform::console::headless;
namespace fmt = mask::format;
using Args = std::vector<std::string>;

struct ParseCase {
  Args args;
  std::int16_t number;
  const char* file;
};

TEST(MaskShowArguments, NumberAndFileFromAnyOrder) {
  const ParseCase cases[] = {
      {{"12", "M:abc"}, 12, "ABC.MSK"},
      {{"m:x.dat", "3"}, 3, "X.DAT"},
      {{"0", "7"}, 7, "MSKSHW.MSK"},      // 0 is passed over
      {{"7", "9"}, 7, "MSKSHW.MSK"},      // the first number above 0 counts
      {{"M:one", "M:two", "5"}, 5, "TWO.MSK"},
      {{"M:abc"}, 0, "ABC.MSK"},          // no number: the last parameter is no number
      {{"-3"}, -3, "MSKSHW.MSK"},         // none above 0: the last one's value
      {{"5x", "-3", "0"}, 0, "MSKSHW.MSK"},
      {{"-3", "M:x"}, 0, "X.MSK"},
      {{"12a", "+4"}, 4, "MSKSHW.MSK"},
      {{"40000", "2"}, 2, "MSKSHW.MSK"},  // beyond a mask number's range: no number
      {{"X:abc", "M", "2"}, 2, "MSKSHW.MSK"},
      {{"m:Mein.Msk"}, 0, "MEIN.MSK"},
  };
  for (const ParseCase& c : cases) {
    const MaskShowRequest r = ParseMaskShowArguments(c.args);
    // Joins the parameters for the failure message, since the table rows have no names.
    std::string shown;
    for (const std::string& a : c.args) shown += a + " ";
    EXPECT_EQ(r.maskNumber, c.number) << shown;
    EXPECT_EQ(r.fileName, c.file) << shown;
  }
}

// A mask filled with one character. Rows 2 to 6 and columns 4 to 30 are inclusive, which makes 5 *
// 27 cells; a change to the edges must change that product and the positions the tests read.
maskc::MaskModel Window(std::int16_t number, std::uint8_t ch, std::int16_t kind = fmt::kPlainMask) {
  maskc::MaskModel m;
  m.number = number;
  m.kind = kind;
  m.top = 2;
  m.left = 4;
  m.bottom = 6;
  m.right = 30;
  m.cells.assign(5 * 27, maskc::Cell{ch, 0x1F});
  return m;
}

// Mask 3 stands alone; 20 and 21 are linked in both directions, with fill characters that tell the
// pages apart. The tests for an unknown mask and for mask zero rely on 9 and 0 being absent.
std::vector<std::uint8_t> DemoFile() {
  maskc::MaskFileModel model;
  model.masks.push_back(Window(3, 'a'));
  maskc::MaskModel first = Window(20, '1', fmt::kPageMask);
  first.nextPage = 21;
  maskc::MaskModel second = Window(21, '2', fmt::kPageMask);
  second.previousPage = 20;
  model.masks.push_back(first);
  model.masks.push_back(second);
  return maskc::BuildMaskFile(model);
}

class MaskShowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::console::UseHeadless();
    dir_.Enter();
    Install(DemoFile(), "TEST.MSK");
  }
  void Install(const std::vector<std::uint8_t>& bytes, const std::string& name) {
    dir_.Write(name, std::string(bytes.begin(), bytes.end()));
  }
  static std::string Line(int row) { return headless::ScreenLine(row); }
  static std::string Trimmed(int row) {
    std::string s = Line(row);
    // On a blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the result is empty.
    return s.substr(0, s.find_last_not_of(' ') + 1);
  }
  testsupport::TempDir dir_;
};

TEST_F(MaskShowTest, WithoutParametersBeepsAndWritesTheUsage) {
  EXPECT_EQ(RunMaskShow({}), 0);
  ASSERT_EQ(headless::Tones().size(), 1u);
  EXPECT_EQ(headless::Tones()[0].frequencyHz, 220);
  const std::vector<std::string> expected = {"", "Parameter fehlen", "", "<Maskennummer>", "[M:Maskendatei]", "", ""};
  for (int row = 0; row < 7; ++row) EXPECT_EQ(Trimmed(row), expected[static_cast<std::size_t>(row)]) << row;
  int row = 0, column = 0;
  platform::console::GetCursorPosition(row, column);
  EXPECT_EQ(row, 6);
  EXPECT_EQ(column, 0);
}

TEST_F(MaskShowTest, LeavesTheMaskOnTheScreenWithTheNormalCursor) {
  EXPECT_EQ(RunMaskShow({"M:test", "3"}), 0);
  EXPECT_EQ(Line(2).substr(4, 27), std::string(27, 'a'));
  EXPECT_EQ(headless::AttributeAt(2, 4), 0x1F);
  EXPECT_EQ(headless::AttributeAt(7, 10), 0x08);  // the shadow
  std::uint8_t start = 0, end = 0;
  platform::console::GetCursorShape(start, end);
  EXPECT_EQ(start, 6);
  EXPECT_EQ(end, 7);
  int row = 0, column = 0;
  platform::console::GetCursorPosition(row, column);
  EXPECT_EQ(row, 24);
  EXPECT_EQ(column, 0);
  EXPECT_TRUE(headless::Tones().empty());
}

TEST_F(MaskShowTest, UnknownMaskIsReported) {
  EXPECT_EQ(RunMaskShow({"m:TEST.MSK", "9"}), 0);
  EXPECT_EQ(Line(24).substr(0, 7), "TM0002@");
  EXPECT_EQ(Trimmed(1), "Verlangte Maske nicht gefunden!");
  EXPECT_EQ(headless::Tones().size(), 1u);
  int row = 0, column = 0;
  platform::console::GetCursorPosition(row, column);
  EXPECT_EQ(row, 3);
  EXPECT_EQ(column, 0);
}

TEST_F(MaskShowTest, MaskZeroClearsTheScreenWithoutAMessage) {
  // Text written beforehand makes the blank rows below proof of clearing. The run gets no number,
  // which parses as mask 0.
  mask::WriteText(10, 0, 0x4F, "old");
  EXPECT_EQ(RunMaskShow({"M:test"}), 0);
  for (int row = 0; row < 25; ++row) EXPECT_EQ(Trimmed(row), "") << row;
  EXPECT_TRUE(headless::Tones().empty());
}

TEST_F(MaskShowTest, PageMaskPagesAndRestoresTheScreen) {
  headless::SetScript("PgDn Esc");
  EXPECT_EQ(RunMaskShow({"20", "M:test"}), 0);
  EXPECT_EQ(headless::KeysLeft(), 0u);
  // Row 2 is the top row of both pages, so a page left standing would show its fill character
  // here.
  EXPECT_EQ(Trimmed(2), "");
  EXPECT_EQ(mask::LastMaskError(), 0);
}

TEST_F(MaskShowTest, OpenFailuresAreWrittenWithTheName) {
  std::vector<std::uint8_t> notMask(2048, 0);
  Install(notMask, "PLAIN.MSK");
  std::vector<std::uint8_t> damaged = DemoFile();
  fmt::WriteInt16(&damaged[26], 0);  // no masks
  Install(damaged, "BROKEN.MSK");
  const std::pair<const char*, const char*> cases[] = {
      {"M:none", "Datei NONE.MSK nicht gefunden"},
      {"M:plain", "PLAIN.MSK ist keine TORVAN-Datei"},
      {"M:broken", "Maskendatei BROKEN.MSK fehlerhaft"},
  };
  for (const auto& [arg, text] : cases) {
    platform::console::UseHeadless();
    EXPECT_EQ(RunMaskShow({"1", arg}), 0);
    EXPECT_EQ(Trimmed(0), text);
  }
}

TEST_F(MaskShowTest, FindsTheFileAlongPath) {
  const char* path = std::getenv("PATH");
  // Copied before PATH changes, since setenv may invalidate the pointer from getenv.
  const std::string saved = path ? path : "";
  // This name exists only under masks, so finding it takes the PATH set below.
  Install(DemoFile(), "masks/ONPATH.MSK");
  ::setenv("PATH", (dir_ / "masks").c_str(), 1);
  const int code = RunMaskShow({"M:onpath", "3"});
  ::setenv("PATH", saved.c_str(), 1);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(Line(2).substr(4, 3), "aaa");
}

}  // namespace
}  // namespace programs::display
