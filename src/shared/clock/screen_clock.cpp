#include "shared/clock/screen_clock.h"

#include <cstdlib>

#include "platform/console/console.h"
#include "platform/dos/clock.h"
#include "shared/clock/clock_cells.h"

namespace screenclock {

namespace {

struct ClockState {
  bool running = false;
  int row = 0;
  int col = 0;
  bool exitInstalled = false;
};
ClockState state;

// Called by the key wait every kClockPeriodMs while it sleeps.
void ClockTick() { DrawClock(); }

}  // namespace

// Ctrl-Break needs no switching off here: the terminal's raw mode already
// delivers Ctrl-C as a key instead of ending the program.
void StartClock(int row, int col) {
  if (state.running) return;
  state.running = true;
  state.row = row;
  state.col = col;
  DrawClock();
  platform::console::SetIdleHandler(&ClockTick, kClockPeriodMs);
}

void StopClock() {
  if (!state.running) return;
  state.running = false;
  platform::console::SetIdleHandler(nullptr, 0);
}

bool ClockRunning() { return state.running; }

void DrawClock() {
  if (!state.running) return;
  DrawClockCells(platform::console::Screen(), state.row, state.col,
                 platform::dos::CurrentDateTime());
}

void InstallClockExit() {
  if (state.exitInstalled) return;
  state.exitInstalled = true;
  std::atexit(&ClockExitProc);
}

// Runs at exit, when the console may be gone already: only the mark is
// dropped, so that nothing draws the clock from then on.
void ClockExitProc() { state.running = false; }

void ResetClockModule() {
  StopClock();
  state.row = 0;
  state.col = 0;
}

}  // namespace screenclock
