// What the console core asks of its back end (terminal or headless). Only
// the console's own sources include this.
#pragma once

#include <cstdint>
#include <string>

#include "platform/console/encoder.h"

namespace platform::console::detail {

// The screen as the programs left it: cells and the PC cursor state.
struct Frame {
  Cells cells{};
  int row = 0;
  int column = 0;
  std::uint8_t shapeStart = 6;
  std::uint8_t shapeEnd = 7;
};

class Backend {
 public:
  virtual ~Backend() = default;
  // Makes the frame visible.
  virtual void Present(const Frame& frame) = 0;
  // Appends the bytes of at least one key, waiting for it; calls the idle
  // handler (RunIdle) while it waits.
  virtual void WaitForKeys(std::string& keys) = 0;
  // Appends the bytes of the keys that are waiting, without waiting.
  virtual void PollKeys(std::string& keys) = 0;
  // Drops every key typed so far, a key still being decoded included.
  virtual void DropKeys() {
    std::string dropped;
    PollKeys(dropped);
  }
  virtual void Tone(int frequencyHz, int durationMs) = 0;
  // Leaves the back end (the terminal goes back to its own state).
  virtual void Leave() {}
  // Another program draws on the output now; what it shows is unknown.
  virtual void ScreenTakenOver() {}
};

Backend& HeadlessBackend();
Backend& TerminalBackend();
void ResetHeadless();

// Makes backend the active one (leaving the one before) and drops the keys
// taken from the one before.
void SelectBackend(Backend& backend);

// The core's frame, for the back ends.
const Frame& CurrentFrame();
Frame& MutableFrame();

// The idle handler's period (0: none) and one call of it.
int IdlePeriodMs();
void RunIdle();

// Frame of blanks in attribute 07h, cursor at 0,0, normal shape.
Frame BlankFrame();

}  // namespace platform::console::detail
