/*
 * Runs the clock on the headless console with a fixed time, so each drawn text is known in
 * advance. StartClock draws at once; later drawing happens in the idle handler, which runs while a
 * key is awaited. The tests therefore change the fixed time, wait once with an idle step, and read
 * the screen row again. Clock state and fixed time are global and are put back after each test.
 */
#include "shared/clock/screen_clock.h"

#include <gtest/gtest.h>

#include "platform/console/console.h"
#include "platform/dos/clock.h"

namespace screenclock {
namespace {

namespace console = platform::console;
namespace headless = platform::console::headless;

platform::dos::DateTime At(int day, int weekday, int hour, int minute) {
  platform::dos::DateTime t;
  t.year = 2024;
  t.month = 2;
  t.day = day;
  t.weekday = weekday;
  t.hour = hour;
  t.minute = minute;
  return t;
}

class ScreenClockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    console::UseHeadless();
    ResetClockModule();
    platform::dos::SetFixedTime(At(28, 3, 23, 59));
  }
  void TearDown() override {
    ResetClockModule();
    platform::dos::ClearFixedTime();
  }
  // Waits for one key while the script lets the idle handler run once.
  static void WaitWithOneIdle() {
    // The idle step must stand before Enter, because ReadRawKey returns with the first key. 13 is
    // the code of Enter.
    headless::SetScript("Idle Enter");
    EXPECT_EQ(console::ReadRawKey(), 13);
  }
  static std::string ClockAt(int row, int col) {
    // The headless screen starts blank, so the gaps that the clock does not write read as blanks
    // here.
    return headless::ScreenLine(row).substr(static_cast<std::size_t>(col), 18);
  }
};

TEST_F(ScreenClockTest, DrawsAtOnceAndAgainWhileWaiting) {
  StartClock(1, 60);
  EXPECT_TRUE(ClockRunning());
  EXPECT_EQ(ClockAt(1, 60), "Mi 28.02.24  23:59");
  EXPECT_EQ(console::Screen()[(1 * 80 + 60) * 2 + 1], 0x07);  // attribute as it was

  // Crosses midnight into the leap day, so weekday, date and time all have to change in one
  // redraw.
  platform::dos::SetFixedTime(At(29, 4, 0, 0));
  WaitWithOneIdle();
  EXPECT_EQ(ClockAt(1, 60), "Do 29.02.24  00:00");
}

TEST_F(ScreenClockTest, StartWhileRunningAndStopWhileStoppedDoNothing) {
  StartClock(1, 60);
  StartClock(5, 0);  // ignored: the clock stays where it is
  EXPECT_EQ(headless::ScreenLine(5).substr(0, 18), std::string(18, ' '));

  StopClock();
  StopClock();
  EXPECT_FALSE(ClockRunning());
  platform::dos::SetFixedTime(At(29, 4, 0, 0));
  // The time has moved on and an idle step runs, so an unchanged row shows that the stopped clock
  // no longer draws.
  WaitWithOneIdle();
  EXPECT_EQ(ClockAt(1, 60), "Mi 28.02.24  23:59");  // the last drawn clock stays

  StartClock(2, 60);  // started again, as around a child program
  EXPECT_EQ(ClockAt(2, 60), "Do 29.02.24  00:00");
  platform::dos::SetFixedTime(At(29, 4, 0, 1));
  WaitWithOneIdle();
  EXPECT_EQ(ClockAt(2, 60), "Do 29.02.24  00:01");
  // The new position does not clear the old one: row 1 still holds the text of the first run.
  EXPECT_EQ(ClockAt(1, 60), "Mi 28.02.24  23:59");
}

TEST_F(ScreenClockTest, ExitProcedureStopsTheClock) {
  StartClock(1, 60);
  InstallClockExit();
  InstallClockExit();
  // Called directly, so the exit step is tested without ending the process. Installing it twice
  // beforehand must not change the result.
  ClockExitProc();
  EXPECT_FALSE(ClockRunning());
  platform::dos::SetFixedTime(At(29, 4, 0, 0));
  WaitWithOneIdle();
  EXPECT_EQ(ClockAt(1, 60), "Mi 28.02.24  23:59");  // nothing draws after the exit step
}

}  // namespace
}  // namespace screenclock
