// The stack of saved screens: each frame holds the screen cells and the
// current mask with its field table and filters.
#include <algorithm>
#include <new>

#include "shared/mask/keys.h"
#include "shared/mask/mask_state.h"
#include "shared/mask/message_line.h"
#include "shared/mask/screen.h"

namespace mask {
using internal::State;

void PushScreen() {
  internal::ModuleState& s = State();
  if (SavedScreenCount() >= s.settings.maxSavedScreens) return;
  std::unique_ptr<internal::SavedScreenFrame> frame(new (std::nothrow) internal::SavedScreenFrame);
  if (!frame) {
    ShowMaskError(5);
    return;
  }
  auto cells = internal::Cells();
  std::copy(cells.begin(), cells.end(), frame->cells.begin());
  frame->mask = s.screen;
  s.savedScreens.push_back(std::move(frame));
}

void PopScreen() {
  internal::ModuleState& s = State();
  if (s.savedScreens.empty()) {
    SetNormalCursor();
    GotoRowCol(0, 0);
    return;
  }
  const internal::SavedScreenFrame& frame = *s.savedScreens.back();
  std::copy(frame.cells.begin(), frame.cells.end(), internal::Cells().begin());
  s.screen = frame.mask;
  s.savedScreens.pop_back();
}

}  // namespace mask
