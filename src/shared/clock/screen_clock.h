// The screen clock: weekday, date and time in the top part of the screen
// while a program runs. It is drawn from the key wait (the console's idle
// handler) with the system time, so it needs no cooperation from the rest of
// the program. Programs stop it around the start of another program, which
// runs its own clock.
#pragma once

namespace screenclock {

// How often the waiting key read lets the clock redraw itself.
inline constexpr int kClockPeriodMs = 1000;

// Shows the clock with its first cell at (row, col), 0-based, and keeps it
// current while the program waits for keys. Does nothing while it runs.
void StartClock(int row, int col);
// Stops redrawing; the last drawn clock stays on the screen. Does nothing
// while it is stopped.
void StopClock();
bool ClockRunning();

// The module's start-up step: makes the clock stop when the program ends.
void InstallClockExit();
void ClockExitProc();

// Draws the running clock once with the current time.
void DrawClock();

// Back to the start state (stopped) for tests.
void ResetClockModule();

}  // namespace screenclock
