// The screen as the mask run time sees it: 25 rows of 80 cells written
// directly (never through text output, so nothing moves the cursor or
// scrolls), masks composed off screen and shown in one move, window
// shadows, and the stack of saved screens.
#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

namespace mask {

void GotoRowCol(std::int16_t row, std::int16_t column);
void GetRowCol(std::int16_t& row, std::int16_t& column);

// Writes the text from the cell on, running on into the next row past
// column 79. Attribute 0 keeps each cell's attribute. The byte FFh and the
// byte after it take no cell; that byte becomes the attribute for the rest.
void WriteText(std::int16_t row, std::int16_t column, std::uint8_t attribute, std::string_view text);
void PaintAttr(std::int16_t row, std::int16_t column, std::int16_t length, std::uint8_t attribute);
std::string ReadScreenText(std::int16_t row, std::int16_t column, std::int16_t length);
// n copies of ch; empty for n outside 0..255.
std::string FillString(std::uint8_t ch, std::int16_t n);

// Shows a mask of the open mask file; 0 clears the screen. A page mask
// (kind 2) is shown over a saved screen and paged with Up/PgUp and
// Down/PgDn until Enter or Esc, then the screen comes back.
void ShowMask(std::int16_t maskNumber);
// The shadow of the current mask's window, on the screen.
void DrawShadow();

// Saves the screen with the current mask, its field table and filters.
void PushScreen();
// Restores and drops the newest frame; with none, only sets the normal
// cursor at 0,0.
void PopScreen();

// The screen saved for as long as the guard lives: a function that opens a
// window over the screen holds one, and the screen comes back on every
// return. A run stopped by an exception (a test's key script that ends)
// leaves the screen as it stands, to be read back.
class SavedScreen {
 public:
  SavedScreen() : exceptions_(std::uncaught_exceptions()) { PushScreen(); }
  ~SavedScreen() {
    if (std::uncaught_exceptions() == exceptions_) PopScreen();
  }
  SavedScreen(const SavedScreen&) = delete;
  SavedScreen& operator=(const SavedScreen&) = delete;

  // Shows the saved screen again and keeps it saved (a message over the
  // caller's screen instead of the window).
  void ShowAgain() {
    PopScreen();
    PushScreen();
  }

 private:
  int exceptions_;
};

// fn run over the saved screen, which comes back afterwards (a window a
// list key opens); fn's result.
template <class Fn>
auto OverSavedScreen(Fn&& fn) {
  const SavedScreen saved;
  return fn();
}

}  // namespace mask
