/*
 * Drives the console through its headless back end, with no terminal involved. A test scripts its
 * keys, calls the ordinary console functions and then reads keys left, screen text, attributes,
 * presentations and tones back through the headless functions. Script, screen, handlers and counts
 * are state shared by the whole process, so the fixture switches to a fresh headless console
 * before each test. A test that installs a handler takes it out again itself.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "platform/console/console.h"

namespace platform::console {
namespace {

class HeadlessTest : public ::testing::Test {
 protected:
  void SetUp() override { UseHeadless(); }
};

// Counts bytes, not keys: an extended key such as F3 takes two reads, a 0 and then its scan code.
// Asking for more than the script holds ends in ScriptExhausted.
std::string ReadBytes(int count) {
  std::string bytes;
  for (int i = 0; i < count; ++i) bytes.push_back(static_cast<char>(ReadRawKey()));
  return bytes;
}

TEST_F(HeadlessTest, ScriptTokensAndLiteralText) {
  headless::SetScript(R"(F3 Alt-K Enter "Aß ü" J Shift-Tab "say \"hi\"" Ctrl-Enter)");
  // KeysLeft counts keys, an extended key as one: F3, Alt-K and Enter make 3, the first text 4, J
  // and Shift-Tab 2, the second text 8 and Ctrl-Enter 1. Reading them takes 21 bytes.
  EXPECT_EQ(headless::KeysLeft(), 18u);
  // The length is given because the leading 0 would otherwise end the string.
  EXPECT_EQ(ReadBytes(2), std::string("\0\x3D", 2));
  EXPECT_EQ(ReadBytes(2), std::string("\0\x25", 2));
  EXPECT_EQ(ReadBytes(1), "\r");
  EXPECT_EQ(ReadBytes(4), "A\xE1 \x81");
  EXPECT_EQ(ReadBytes(1), "J");
  EXPECT_EQ(ReadBytes(2), std::string("\0\x0F", 2));
  EXPECT_EQ(ReadBytes(8), "say \"hi\"");
  EXPECT_EQ(ReadBytes(1), "\n");
  EXPECT_EQ(headless::KeysLeft(), 0u);
  EXPECT_THROW(ReadRawKey(), ScriptExhausted);
}

TEST_F(HeadlessTest, UnknownKeyNameIsRefused) {
  EXPECT_THROW(headless::SetScript("F3 Frobnicate"), std::invalid_argument);
  EXPECT_THROW(headless::SetScript("\"open"), std::invalid_argument);
}

TEST_F(HeadlessTest, KeysArriveOnlyWhileWaiting) {
  headless::SetScript("A ahead:B C");
  EXPECT_FALSE(KeyAvailable());
  FlushKeyboard();  // nothing typed ahead yet: drops nothing
  // This read makes A arrive and, with it, the B marked as typed ahead.
  EXPECT_EQ(ReadRawKey(), 'A');
  EXPECT_TRUE(KeyAvailable());  // B is in the type-ahead buffer
  // Drops B only. C has not arrived yet, so it stays in the script.
  FlushKeyboard();
  EXPECT_FALSE(KeyAvailable());
  EXPECT_EQ(ReadRawKey(), 'C');
}

TEST_F(HeadlessTest, FlushDropsTypedAheadExtendedKeyWhole) {
  // F1 is two bytes in the buffer. If the flush took only the 0, the next read would give the scan
  // code 3Bh and not Esc.
  headless::SetScript(R"(ahead:F1 ahead:"xy" Esc)");
  EXPECT_TRUE(KeyAvailable());
  FlushKeyboard();
  EXPECT_EQ(ReadRawKey(), 27);
  EXPECT_EQ(headless::KeysLeft(), 0u);
}

TEST_F(HeadlessTest, AppendScriptKeepsWhatIsLeft) {
  headless::SetScript("A");
  headless::AppendScript("B");
  EXPECT_EQ(ReadBytes(2), "AB");
}

int idleCalls = 0;
void CountIdle() {
  ++idleCalls;
  // Leaves the count as a digit in the top left cell, which works for up to nine calls.
  Screen()[0] = '0' + static_cast<std::uint8_t>(idleCalls);
}

TEST_F(HeadlessTest, IdleTokenRunsTheIdleHandlerAndPresents) {
  idleCalls = 0;
  SetIdleHandler(CountIdle, 1000);
  headless::SetScript("Idle Idle X");
  // Idle tokens are not keys, so only X counts.
  EXPECT_EQ(headless::KeysLeft(), 1u);
  EXPECT_EQ(ReadRawKey(), 'X');
  EXPECT_EQ(idleCalls, 2);
  EXPECT_EQ(headless::ScreenLine(0)[0], '2');
  // Presented before the wait and after each idle call.
  EXPECT_EQ(headless::PresentCount(), 3u);
  SetIdleHandler(nullptr, 0);
  headless::SetScript("Idle Y");
  EXPECT_EQ(ReadRawKey(), 'Y');
  EXPECT_EQ(idleCalls, 2);
}

int keyWaits = 0;
int keyWaitsAtIdle = 0;
void CountKeyWait() { ++keyWaits; }
// Keeps the count as it stood when the idle handler ran, which shows the order of the two
// handlers: 1 means that the key-wait handler came first.
void NoteKeyWaits() { keyWaitsAtIdle = keyWaits; }

// The key-wait handler runs once before a read that waits, never for a key
// already typed ahead, and not after it is removed.
TEST_F(HeadlessTest, KeyWaitHandlerRunsBeforeAReadThatWaits) {
  keyWaits = 0;
  keyWaitsAtIdle = 0;
  SetKeyWaitHandler(CountKeyWait);
  SetIdleHandler(NoteKeyWaits, 1000);
  headless::SetScript("Idle F3 ahead:X");
  EXPECT_EQ(ReadRawKey(), 0);
  EXPECT_EQ(keyWaitsAtIdle, 1);  // before the wait
  EXPECT_EQ(ReadRawKey(), 0x3D);  // the scan code taken with it
  EXPECT_TRUE(KeyAvailable());
  EXPECT_EQ(ReadRawKey(), 'X');
  // Three reads but one wait: neither the scan code of F3 nor the X typed ahead had to be waited
  // for.
  EXPECT_EQ(keyWaits, 1);
  SetKeyWaitHandler(nullptr);
  headless::SetScript("Y");
  EXPECT_EQ(ReadRawKey(), 'Y');
  EXPECT_EQ(keyWaits, 1);
  SetIdleHandler(nullptr, 0);
}

TEST_F(HeadlessTest, ScreenReadBackAsTextAndAttributes) {
  EXPECT_EQ(headless::ScreenLine(3), std::string(80, ' '));
  auto screen = Screen();
  const std::uint8_t text[] = {0xC9, 0xCD, 'A', 0x84, 0x01, 0x00};
  for (int i = 0; i < 6; ++i) {
    // Two bytes per cell, character first and attribute second: row 3, column 10 starts at (3 * 80
    // + 10) * 2 = 500.
    screen[(3 * 80 + 10 + i) * 2] = text[i];
    screen[(3 * 80 + 10 + i) * 2 + 1] = 0x1F;
  }
  const auto lines = headless::ScreenLines();
  ASSERT_EQ(lines.size(), 25u);
  // 10 + 6 + 64 makes 80 columns, but the text is UTF-8, so the string is longer than 80 bytes.
  // The bytes 01h and 00h read back as a smiley and a blank.
  EXPECT_EQ(lines[3], std::string(10, ' ') + "╔═Aä☺ " + std::string(64, ' '));
  EXPECT_EQ(headless::AttributeAt(3, 10), 0x1F);
  EXPECT_EQ(headless::AttributeAt(3, 16), 0x07);
  // Rows run from 0 to 24; a row outside the screen gives 0.
  EXPECT_EQ(headless::AttributeAt(25, 0), 0);
}

TEST_F(HeadlessTest, ClearScreenAndCursor) {
  Screen()[0] = 'X';
  Screen()[1] = 0x70;
  // Moves the cursor off the top left corner, so that the check below shows ClearScreen bringing
  // it back.
  SetCursorPosition(5, 7);
  ClearScreen();
  EXPECT_EQ(headless::ScreenLine(0), std::string(80, ' '));
  EXPECT_EQ(headless::AttributeAt(0, 0), 0x07);
  int row = -1, column = -1;
  GetCursorPosition(row, column);
  EXPECT_EQ(row, 0);
  EXPECT_EQ(column, 0);
  SetCursorShape(0x26, 7);
  std::uint8_t start = 0, end = 0;
  GetCursorShape(start, end);
  EXPECT_EQ(start, 0x26);
  EXPECT_EQ(end, 7);
  EXPECT_EQ(VideoMode(), 3);
}

TEST_F(HeadlessTest, TonesAreRecordedAndResetClearsEverything) {
  Tone(220, 200);
  Tone(440, 100);
  const auto tones = headless::Tones();
  ASSERT_EQ(tones.size(), 2u);
  EXPECT_EQ(tones[1].frequencyHz, 440);
  EXPECT_EQ(tones[1].durationMs, 100);
  headless::SetScript("A");
  Screen()[0] = 'Z';
  Present();
  // A second call starts over: script, screen, tones and the presentation count, all filled above,
  // must be gone.
  UseHeadless();
  EXPECT_TRUE(headless::Tones().empty());
  EXPECT_EQ(headless::KeysLeft(), 0u);
  EXPECT_EQ(headless::PresentCount(), 0u);
  EXPECT_EQ(headless::ScreenLine(0)[0], ' ');
}

TEST_F(HeadlessTest, PresentationIsDifferential) {
  Present();
  EXPECT_EQ(headless::LastPresentation(), "");  // nothing changed yet
  Screen()[(10 * 80 + 20) * 2] = 'Q';
  Present();
  const std::string& bytes = headless::LastPresentation();
  EXPECT_NE(bytes.find('Q'), std::string::npos);
  // The screen has 2000 cells, so fewer than 40 bytes means that only the changed cell was sent,
  // with its control sequences.
  EXPECT_LT(bytes.size(), 40u);
  Present();
  EXPECT_EQ(headless::LastPresentation(), "");
}

}  // namespace
}  // namespace platform::console

namespace platform::console {
namespace {

TEST_F(HeadlessTest, ScreenIsHandedToAStartedProgramInAFile) {
  Screen()[0] = 'H';
  Screen()[1] = 0x4E;
  SetCursorPosition(3, 4);
  SetCursorShape(4, 7);
  ASSERT_TRUE(HandScreenToChild());
  ASSERT_NE(std::getenv(kScreenFileVariable), nullptr);
  // Copied into a string because a later change of the environment may invalidate the pointer from
  // getenv.
  const std::string path = std::getenv(kScreenFileVariable);
  std::ifstream in(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_EQ(bytes.size(), kScreenBytes + 4);
  EXPECT_EQ(bytes.substr(0, 3), "H\x4E ");
  // After the screen come four bytes: cursor row, cursor column, then start and end of the cursor
  // shape.
  EXPECT_EQ(bytes.substr(kScreenBytes), std::string("\x03\x04\x04\x07"));
  // Handing over again reuses the file.
  Screen()[0] = 'I';
  ASSERT_TRUE(HandScreenToChild());
  EXPECT_EQ(std::getenv(kScreenFileVariable), path);
  ::unsetenv(kScreenFileVariable);
}

TEST_F(HeadlessTest, KeyTestPresentsTheScreen) {
  Screen()[0] = 'K';
  EXPECT_FALSE(KeyAvailable());
  // Even a key test that finds nothing presents the screen, so a program that polls for keys still
  // shows what it has drawn.
  EXPECT_EQ(headless::PresentCount(), 1u);
  EXPECT_NE(headless::LastPresentation().find('K'), std::string::npos);
}

}  // namespace
}  // namespace platform::console
