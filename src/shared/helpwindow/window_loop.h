// What the text and memo windows share: the frame, the editor set up inside
// it, the edit loop with its questions, and the module's state (which
// window is open, which memo it shows).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace helpwindow::internal {

inline constexpr std::uint8_t kWindowAttr = 0x51;

struct Frame {
  std::int16_t top = 0, left = 0, height = 0, width = 0;
  std::int16_t BottomRow() const { return static_cast<std::int16_t>(top + height - 1); }
};

// What the edit loop does with the text.
struct WindowTarget {
  bool readOnly = false;        // changes are dropped at once, never saved
  std::function<bool()> save;   // true when the text is stored (it then clears Modified)
  std::function<void()> print;  // empty: the print command does nothing
};

// Sets the editor up on the inside of the frame, holding at most capacity
// bytes; the editor's result (0 ready).
int InitEditor(const Frame& frame, std::size_t capacity);
void DrawFrame(const Frame& frame);
// Turns insert mode on and edits until the window ends.
void RunWindow(const Frame& frame, const WindowTarget& target);
// A message on the frame's bottom row, until a key is pressed.
void ShowWindowMessage(const Frame& frame, std::string_view text);

// The screen saved around a window or a started program; false (nothing
// saved) when the stack of saved screens is full.
bool SaveScreen();
void RestoreScreen();

// Marks the one window as open for its lifetime.
class OpenWindow {
 public:
  OpenWindow();
  ~OpenWindow();
  OpenWindow(const OpenWindow&) = delete;
  OpenWindow& operator=(const OpenWindow&) = delete;
};
bool IsWindowOpen();

// The memo the open window shows (for printing it from the window).
void SetShownMemo(std::string_view fileName, std::int32_t number);
bool ShowsMemo(std::string_view fileName, std::int32_t number);

void ResetWindowState();

}  // namespace helpwindow::internal
