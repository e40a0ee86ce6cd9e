#include <algorithm>
#include <array>
#include <filesystem>

#include "list_output_fixture.h"

namespace {

using listtest::kAskMask;
using listtest::kErrorMask;
namespace console = platform::console;
namespace headless = platform::console::headless;

using ScreenBytes = std::array<std::uint8_t, console::kScreenBytes>;

ScreenBytes ScreenNow() {
  ScreenBytes copy{};
  std::ranges::copy(console::Screen(), copy.begin());
  return copy;
}

// The row's text as the test puts it on the screen: its number, then
// letters up to column 79.
std::string RowContent(int row) {
  std::string text = "R" + std::to_string(row) + ":";
  while (text.size() < 80) text.push_back(static_cast<char>('a' + text.size() % 26));
  text[40] = '\xDB';  // a CP437 block, printed as its byte
  return text;
}

class HardcopyTest : public listtest::ListOutputTest {
 protected:
  void SetUp() override {
    ListOutputTest::SetUp();
    for (int row = 0; row < console::kRows; ++row)
      mask::WriteText(static_cast<std::int16_t>(row), 0, 0x1E, RowContent(row));
  }
  // What the mask hook saw on screen row 11 when the key was read.
  static inline std::string seenRow11;
  static void RememberRow11(mask::KeyCode&) { seenRow11 = headless::ScreenLine(11); }
};

// The entry screens' call: rows 5 to 23, columns 2 to 77, behind the margin.
TEST_F(HardcopyTest, PrintsTheAreaBehindTheMargin) {
  struct Case {
    std::string trailer;
    std::string end;
  };
  const Case cases[] = {{"\x0C", "\x0C"}, {"\x0C\r", "\x0C\r\r\n"}, {"", "\r\n"}};
  for (const Case& c : cases) {
    std::string name = "HC.TXT";
    tools::HardcopyScreenArea(3, 2, 5, 23, 2, 77, 0, kErrorMask, name, "\x1B@", c.trailer);
    std::string expected = "\x1B@\r\n\r\n\r\n\r\n";
    for (int row = 5; row <= 23; ++row) expected += "  " + RowContent(row).substr(2, 76) + "\r\n";
    expected += c.end;
    EXPECT_EQ(dir_.Read("HC.TXT"), expected);
  }
  EXPECT_EQ(tools::VideoSegment(), 0xB800);
}

TEST_F(HardcopyTest, AreaBeyondTheScreenIsCut) {
  std::string name = "HC.TXT";
  tools::HardcopyScreenArea(0, -1, 23, 40, 75, 120, 0, kErrorMask, name, "", "\x0C");
  EXPECT_EQ(dir_.Read("HC.TXT"),
            "\r\n" + RowContent(23).substr(75) + "\r\n" + RowContent(24).substr(75) + "\r\n\x0C");
}

TEST_F(HardcopyTest, PromptOverTheScreenThenPrints) {
  const ScreenBytes before = ScreenNow();
  mask::ShadowOnPopups() = false;
  std::string name = "LPT1";
  headless::SetScript("Ctrl-E Enter \"hc.txt\" Enter");
  tools::HardcopyScreenArea(0, 0, 5, 5, 0, 9, kAskMask, kErrorMask, name, "", "\x0C");
  EXPECT_EQ(name, "hc.txt");
  EXPECT_EQ(dir_.Read("hc.txt"), "\r\n" + RowContent(5).substr(0, 10) + "\r\n\x0C");
  EXPECT_EQ(BeepCount(), 1u);  // the empty entry
  EXPECT_TRUE(ScreenNow() == before);
  EXPECT_FALSE(mask::ShadowOnPopups());
}

TEST_F(HardcopyTest, EscPrintsNothing) {
  const ScreenBytes before = ScreenNow();
  std::string name = "HC.TXT";
  headless::SetScript("Esc");
  tools::HardcopyScreenArea(3, 2, 5, 23, 2, 77, kAskMask, kErrorMask, name, "", "\x0C");
  EXPECT_FALSE(std::filesystem::exists(dir_ / "HC.TXT"));
  EXPECT_TRUE(ScreenNow() == before);
}

// A failed hardcopy shows the error until a key and gives the screen back,
// so the entry screen goes on as it was.
TEST_F(HardcopyTest, ErrorIsSeenThenTheScreenComesBack) {
  const ScreenBytes before = ScreenNow();
  mask::KeyHook() = RememberRow11;
  UseNoPrinter();
  for (const char* typed : {"PRN", "KEIN/HC.TXT", "QDKB.000"}) {
    headless::ClearTones();
    headless::SetScript("Enter");
    seenRow11.clear();
    std::string name = typed;
    tools::HardcopyScreenArea(3, 2, 5, 23, 2, 77, 0, kErrorMask, name, "", "\x0C");
    EXPECT_NE(seenRow11.find("Drucker nicht bereit"), std::string::npos) << typed;
    EXPECT_EQ(BeepCount(), 1u) << typed;
    EXPECT_TRUE(ScreenNow() == before) << typed;
  }
  EXPECT_FALSE(std::filesystem::exists(dir_ / "QDKB.000"));
  // Without an error mask only the beep.
  headless::ClearTones();
  std::string name = "PRN";
  tools::HardcopyScreenArea(3, 2, 5, 23, 2, 77, 0, 0, name, "", "\x0C");
  EXPECT_EQ(BeepCount(), 1u);
}

TEST_F(HardcopyTest, ToTheFakePrinter) {
  dir_.Write("device", "");
  UsePrinter((dir_ / "device").string());
  std::string name = "PRN";
  tools::HardcopyScreenArea(1, 1, 0, 0, 0, 2, 0, kErrorMask, name, "", "\x0C");
  EXPECT_EQ(dir_.Read("device"), "\r\n\r\n R0:\r\n\x0C");
}

TEST(VideoSegment, ColourScreenOnThisPlatform) {
  tools::ResetListOutputModule();
  EXPECT_FALSE(tools::MonochromeScreen());
  EXPECT_FALSE(tools::SetVideoSegment());
  EXPECT_EQ(tools::VideoSegment(), 0xB800);
}

}  // namespace
