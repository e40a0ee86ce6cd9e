// The list loop of a working program's main screen and the hand-over of a
// row to the program's entry screen. The loop shows the rows, lets the user
// pick one, and does the navigation keys itself; Enter goes to the entry
// screen, F1 to the list's help, Esc ends the loop, and every other key to
// the program. An empty list shows the empty-list prompt instead; F3 there
// goes to the program (a new record), any other key ends the loop. A list
// left empty by a fill whose reads failed (RowWindow::Unreadable) ends the
// loop without the prompt.
#pragma once

#include <cstdint>
#include <functional>

#include "shared/listwindow/row_window.h"
#include "shared/mask/mask_types.h"

namespace listwindow {

// The program's entry screen. position: the record to show (0 = a new
// one); the routine reads it again by that position, leaves in it the
// position of the record stored (0 when it stored none, or deleted the
// record) and may refill its row (FillListRow). row: the list row it came
// from, 0 for a new record.
using EntryScreen = std::function<void(std::int32_t& position, std::int16_t row)>;

struct ListProgram {
  EntryScreen entryScreen{};
  // A key the loop does not handle itself; false ends the loop.
  std::function<bool(mask::KeyCode key)> programKey{};
  // When given, the rows are shown on a pass only when it says so, given
  // the key of the previous pass (0 on the first).
  std::function<bool(mask::KeyCode previousKey)> displayWanted{};
  std::int16_t helpMask = 2;
  std::int16_t emptyListMask = 5;
};

void RunListLoop(RowWindow& window, const ListProgram& program);

// The prompt over an empty list: mask emptyListMask over the saved screen,
// a beep and one key, which it returns; the screen as it was afterwards.
mask::KeyCode EmptyListPrompt(std::int16_t emptyListMask);

// Enter: the highlighted row's record in the entry screen, the screen saved
// around it and the file's key number as before. A row whose position the
// entry screen set to 0 makes the list start again at the first record.
void EditRowEntry(RowWindow& window, const EntryScreen& entryScreen);

// F3 (a new record) and F4 (copyRow: the entry screen starts from the
// highlighted row's record, read into the record buffer): afterwards the
// list is filled from the stored record with the highlight on it, or from
// the start when nothing was stored. A copy whose record can no longer be
// read does not open the entry screen.
void NewRecordEntry(RowWindow& window, const EntryScreen& entryScreen, bool copyRow);

}  // namespace listwindow
