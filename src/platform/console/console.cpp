/*
 * Holds the console's single state and passes work on to the active back end. Drawing and cursor
 * calls change only the frame, which reaches the back end when something presents it. Key bytes go
 * the other way, from the back end into a queue that ReadRawKey empties one byte at a time. The
 * state has no lock, so its users must not run at the same time.
 */
#include "platform/console/console.h"

#include <algorithm>

#include "platform/console/backend.h"
#include "platform/console/handover.h"

namespace platform::console {
namespace {

struct ConsoleState {
  detail::Frame frame = detail::BlankFrame();
  // Key bytes taken from the back end and not yet read: the scan code after
  // the 0 of an extended key, and keys that a key test found waiting.
  std::string keys;
  IdleHandler idle = nullptr;
  int idlePeriodMs = 0;
  KeyWaitHandler keyWait = nullptr;
  // Not owned and never null; SelectBackend takes a reference.
  detail::Backend* backend = &detail::HeadlessBackend();
};

// Built on the first call, so it is ready even for static initialisers elsewhere. The member
// initialisers must not call State() themselves.
ConsoleState& State() {
  static ConsoleState state;
  return state;
}

}  // namespace

namespace detail {

Frame BlankFrame() {
  Frame frame;
  for (std::size_t i = 0; i < kScreenBytes; i += 2) {
    frame.cells[i] = ' ';
    frame.cells[i + 1] = 0x07;
  }
  return frame;
}

const Frame& CurrentFrame() { return State().frame; }
Frame& MutableFrame() { return State().frame; }

int IdlePeriodMs() { return State().idle == nullptr ? 0 : State().idlePeriodMs; }

void RunIdle() {
  if (State().idle != nullptr) State().idle();
}

// Switches the back end; the caller has prepared the new one.
void SelectBackend(Backend& backend) {
  // Leave runs while the old back end is still the active one. Selecting the same back end again
  // skips Leave but still drops the queued keys.
  ConsoleState& state = State();
  if (state.backend != &backend) state.backend->Leave();
  state.backend = &backend;
  state.keys.clear();
}

}  // namespace detail

// A view of the live cells: the frame is only ever assigned in place, so a span taken earlier
// stays valid.
std::span<std::uint8_t, kScreenBytes> Screen() { return State().frame.cells; }

// The cursor's shape is left as it was.
void ClearScreen() {
  detail::Frame& frame = State().frame;
  const detail::Frame blank = detail::BlankFrame();
  frame.cells = blank.cells;
  frame.row = 0;
  frame.column = 0;
}

// Values off the screen go to the nearest edge: (30, -2) becomes (24, 0).
void SetCursorPosition(int row, int column) {
  detail::Frame& frame = State().frame;
  frame.row = std::clamp(row, 0, kRows - 1);
  frame.column = std::clamp(column, 0, kColumns - 1);
}

void GetCursorPosition(int& row, int& column) {
  row = State().frame.row;
  column = State().frame.column;
}

void SetCursorShape(std::uint8_t startLine, std::uint8_t endLine) {
  State().frame.shapeStart = startLine;
  State().frame.shapeEnd = endLine;
}

void GetCursorShape(std::uint8_t& startLine, std::uint8_t& endLine) {
  startLine = State().frame.shapeStart;
  endLine = State().frame.shapeEnd;
}

int VideoMode() { return 3; }

void Tone(int frequencyHz, int durationMs) { State().backend->Tone(frequencyHz, durationMs); }

void Present() { State().backend->Present(State().frame); }

// With F1 the wait appends 0 and 3Bh; this call returns 0, and the next finds 3Bh queued and
// returns it without presenting or waiting.
std::uint8_t ReadRawKey() {
  ConsoleState& state = State();
  if (state.keys.empty()) {
    // Runs before Present, so that anything the handler draws is shown during the wait.
    if (state.keyWait != nullptr) state.keyWait();
    state.backend->Present(state.frame);
    state.backend->WaitForKeys(state.keys);
  }
  const auto byte = static_cast<std::uint8_t>(state.keys.front());
  state.keys.erase(0, 1);
  return byte;
}

// Polled bytes stay in the queue for ReadRawKey, so testing loses no key.
bool KeyAvailable() {
  ConsoleState& state = State();
  if (!state.keys.empty()) return true;
  // Programs that work without waiting for keys look here for Esc; what
  // they draw meanwhile shows, as it did on the live video memory.
  state.backend->Present(state.frame);
  state.backend->PollKeys(state.keys);
  return !state.keys.empty();
}

// Both places are emptied, as an earlier KeyAvailable may have moved keys into the queue.
void FlushKeyboard() {
  ConsoleState& state = State();
  state.backend->DropKeys();
  state.keys.clear();
}

void SetIdleHandler(IdleHandler handler, int periodMs) {
  State().idle = handler;
  // A period of 0 means no handler, so a real handler gets at least 1 ms.
  State().idlePeriodMs = handler == nullptr ? 0 : std::max(periodMs, 1);
}

void SetKeyWaitHandler(KeyWaitHandler handler) { State().keyWait = handler; }

bool HandScreenToChild() {
  ConsoleState& state = State();
  state.backend->Present(state.frame);
  const bool handed = detail::WriteHandover(state.frame);
  // Called even when the write failed.
  state.backend->ScreenTakenOver();
  return handed;
}

// Does nothing when the terminal is not active, so it can be called repeatedly; frame and handlers
// are kept.
void RestoreTerminal() {
  if (State().backend == &detail::TerminalBackend()) {
    detail::SelectBackend(detail::HeadlessBackend());
  }
}

int RunOnTerminal(int (*run)()) {
  if (!UseTerminal()) return 1;
  const int code = run();
  RestoreTerminal();
  return code;
}

bool UsesTerminal() { return State().backend == &detail::TerminalBackend(); }

void UseHeadless() {
  // The switch comes before the reset, so the back end being left still finds the old frame.
  detail::SelectBackend(detail::HeadlessBackend());
  ConsoleState& state = State();
  state.frame = detail::BlankFrame();
  state.idle = nullptr;
  state.idlePeriodMs = 0;
  state.keyWait = nullptr;
  detail::ResetHeadless();
}

}  // namespace platform::console
