// The list loop and the hand-over to the entry screen.
#include "shared/listwindow/list_loop.h"

#include "shared/mask/keys.h"
#include "shared/mask/screen.h"

namespace listwindow {

namespace key = mask::key;

namespace {

// The entry screen may change the file's access path; the list goes on
// under the key it had.
class KeptKeyNumber {
 public:
  explicit KeptKeyNumber(records::RecordFileUnit& unit) : unit_(unit), key_(unit.KeyNumber()) {}
  ~KeptKeyNumber() {
    if (unit_.KeyNumber() != key_) unit_.SetKeyNumber(key_);
  }
  KeptKeyNumber(const KeptKeyNumber&) = delete;
  KeptKeyNumber& operator=(const KeptKeyNumber&) = delete;

 private:
  records::RecordFileUnit& unit_;
  std::int16_t key_;
};

void RunEntryScreen(const EntryScreen& entryScreen, std::int32_t& position, std::int16_t row) {
  const mask::SavedScreen saved;
  entryScreen(position, row);
}

}  // namespace

mask::KeyCode EmptyListPrompt(std::int16_t emptyListMask) {
  const mask::SavedScreen saved;
  mask::ShowMask(emptyListMask);
  mask::Beep(0);
  return mask::GetKey();
}

void EditRowEntry(RowWindow& window, const EntryScreen& entryScreen) {
  const int row = window.CursorRow();
  std::int32_t position = window.PositionAt(row);
  {
    KeptKeyNumber kept(window.Unit());
    RunEntryScreen(entryScreen, position, static_cast<std::int16_t>(row));
  }
  if (position != 0) return;
  window.ScrollList(kFromStart);
  window.SetCursorRow(1);
}

void NewRecordEntry(RowWindow& window, const EntryScreen& entryScreen, bool copyRow) {
  if (copyRow && (window.RowCount() == 0 ||
                  !window.Unit().GetDirect(window.PositionAt(window.CursorRow()), window.Record())))
    return;
  std::int32_t position = 0;
  {
    KeptKeyNumber kept(window.Unit());
    RunEntryScreen(entryScreen, position, 0);
  }
  window.ScrollList(position != 0 ? kFromCurrent : kFromStart);
}

void RunListLoop(RowWindow& window, const ListProgram& program) {
  mask::KeyCode previous = 0;
  for (;;) {
    if (!program.displayWanted || program.displayWanted(previous)) window.DisplayRows();
    mask::KeyCode k = 0;
    if (window.RowCount() <= 0) {
      // A file that cannot be read is not empty: no first record is
      // offered; after its status box the program ends, as it does when
      // its file cannot be opened.
      if (window.Unreadable()) return;
      k = EmptyListPrompt(program.emptyListMask);
      if (k != key::kF3) return;
    } else {
      k = window.SelectRow();
    }
    previous = k;
    if (k == key::kEsc) return;
    if (window.Navigate(k)) continue;
    if (k == key::kEnter) {
      if (program.entryScreen) EditRowEntry(window, program.entryScreen);
    } else if (k == key::kF1) {
      if (program.helpMask > 0) mask::ShowMask(program.helpMask);
    } else if (program.programKey && !program.programKey(k)) {
      return;
    }
  }
}

}  // namespace listwindow
