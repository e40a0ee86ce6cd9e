/*
 * Keeps one state in a function-local static; the reset assigns defaults, then clears the record.
 */
#include "programs/smallmasters/closing_text_state.h"

namespace programs::smallmasters {

ClosingTextState& ClosingTexts() {
  static ClosingTextState state;
  return state;
}

void ResetClosingTextState() {
  ClosingTexts() = ClosingTextState{};
  ClosingTexts().record.Clear();
}

}  // namespace programs::smallmasters
