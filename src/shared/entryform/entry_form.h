// The entry screen of one record, run from a description. The frame shows
// the mask, has the program bind its fields, starts from a new record, a
// copy or the stored one (read again by its position), and runs the key
// loop: the fields are shown, edited and read back after every key; Enter
// moves down and saves in the last field, Up moves up; F2 and Ctrl-Enter
// save after the checks, F1 shows the help mask, F5 prints the screen area,
// F8 deletes (when the form deletes), Esc leaves. A new record is inserted;
// a stored one is updated as it was read (records::UpdateAsRead: status 80
// when another program changed it meanwhile, the screen stays).
//
//   constexpr entryform::Check kChecks[] = {{kLetterField, LetterGiven}};
//   const entryform::EntryForm kForm{.unit = records::AsFileUnit<records::BookingTextUnit>, .record = Record,
//       .bind = BindFields, .lastField = kTextField, .checks = kChecks,
//       .listOutputName = ListOutputName, .prepareNew = ClearRecord};
//   entryform::RunEntryForm(kForm, {.position = position, .row = row, .refillRow = refill});
//
// A program's own keys come first (ownKey); what it leaves goes to the
// frame.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "shared/mask/mask_types.h"
#include "shared/mask/standard_masks.h"
#include "shared/records/entry_update.h"
#include "shared/records/record_file_unit.h"

namespace entryform {

// One check before a save: when ok() is false the cursor goes to field.
struct Check {
  std::int16_t field;
  bool (*ok)();
};

// The screen rows and columns (0-based, inclusive) F5 prints, three blank
// lines below the header and behind the left margin of the print settings
// (or of one blank).
struct HardcopyArea {
  std::int16_t row1 = 5;
  std::int16_t row2 = 23;
  std::int16_t column1 = 2;
  std::int16_t column2 = 77;
  bool oneBlankMargin = false;
};

struct EntryForm {
  records::RecordFileUnit& (*unit)() = nullptr;  // the file of the record
  std::span<std::uint8_t> (*record)() = nullptr;  // the record buffer the fields show
  void (*bind)() = nullptr;                       // binds the fields once the mask stands
  std::int16_t lastField = 1;                     // Up and Enter move within 1..lastField
  std::int16_t startField = 1;
  std::span<const Check> checks{};               // in the order they are made
  std::string& (*listOutputName)() = nullptr;     // where F5 prints
  void (*prepareNew)() = nullptr;                 // a new record (not a copy) in the buffer
  // In place of prepareNew: a new record or a copy (the buffer holds the
  // copied one) made ready; false when the screen does not open (the
  // reason has been shown).
  bool (*startNew)(bool copy) = nullptr;
  // After the start record stands, before the first key (copy: it is a copy).
  void (*started)(bool copy) = nullptr;
  // Before every display of the fields, as each key's pass begins.
  void (*beforeShow)() = nullptr;
  // After every key, once the fields are read back.
  void (*afterRead)() = nullptr;
  // A failed check: a beep unless the form shows its own message.
  void (*showFault)(std::int16_t field) = nullptr;
  // A key of the program's own: true when it took the key; it may move the
  // cursor (field) or end the screen (ends).
  bool (*ownKey)(mask::KeyCode key, std::int16_t edited, std::int16_t& field, bool& ends) = nullptr;
  // After the checks of a save, before the write: the screen's own values
  // into the record.
  void (*beforeSave)() = nullptr;
  // The save's write the program's own way (one change over several files,
  // say) in place of StoreRecord; kWritten and kGone end the screen, a
  // refusal has been shown and the screen stays.
  records::EntryUpdate (*store)(std::int32_t& position) = nullptr;
  bool deletes = false;  // F8 deletes a stored record (never a copy)
  // F8 on a record gone meanwhile: the screen stays after the status box
  // (else it ends as after a delete).
  bool staysWhenGone = false;
  // The delete of the record at position (the unit's current record), true
  // when done, a failure shown; without it the unit deletes its current
  // record and shows the status when that fails.
  bool (*remove)(std::int32_t position) = nullptr;
  HardcopyArea hardcopy{};
  std::int16_t mask = mask::kEntryMask;
  std::int16_t helpMask = mask::kEntryHelpMask;
};

// Where the screen starts. position: the stored record (0: a new one, or a
// copy of the record buffer when copy); on return the stored record's
// position, 0 when none was stored or it was deleted. refillRow(row) shows
// a saved record's list row again when row is above 0.
struct EntryStart {
  std::int32_t& position;
  std::int16_t row = 0;
  bool copy = false;
  std::function<void(int row)> refillRow{};
  bool recordRead = false;  // the caller has read the stored record into the buffer
};

void RunEntryForm(const EntryForm& form, const EntryStart& start);

// The write of a save: an insert when position is 0 (position := the new
// record's), else the update of the record as read. A refused write has
// shown the status box.
records::EntryUpdate StoreRecord(const EntryForm& form, std::int32_t& position);

// F5 of an entry screen: the area printed to the list output, asked for
// first.
void PrintScreenArea(const HardcopyArea& area, std::string& listOutputName);

}  // namespace entryform
