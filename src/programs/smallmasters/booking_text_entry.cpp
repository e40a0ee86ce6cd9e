#include "programs/smallmasters/booking_text_entry.h"

#include "programs/smallmasters/booking_text_state.h"
#include "shared/mask/mask.h"
#include "shared/records/booking_text_file.h"
#include "shared/records/entry_update.h"
#include "shared/tools/list_output.h"
#include "shared/tools/print_settings.h"

namespace programs::smallmasters {

namespace key = mask::key;
using records::BookingTextRecord;

namespace {

constexpr std::int16_t kLetterField = 1;
constexpr std::int16_t kTextField = 2;

// The letter must not be blank (nor below a blank).
bool LetterGiven(const BookingTextRecord& rec) { return rec.Text(BookingTextRecord::kLetter) > "  "; }

// True when the screen ends: the proposal was stored, or it has gone since
// the screen read it. A refused write has shown the status box.
bool Save(std::int32_t& position, BookingTextRecord& rec) {
  if (position == 0) {
    if (!records::InsertBookingTextRecord(rec)) return false;
    position = records::GetBookingTextPosition();
    return true;
  }
  return records::EndsEntry(records::UpdateAsRead(records::BookingTextUnit(), rec.bytes, position));
}

}  // namespace

void EditBookingText(std::int32_t& position, std::int16_t row, const std::function<void(int row)>& refillRow) {
  BookingTextRecord& rec = BookingTexts().record;
  mask::ShowMask(mask::kEntryMask);
  mask::BindField(kLetterField, rec.Area(BookingTextRecord::kLetter));
  mask::BindField(kTextField, rec.Area(BookingTextRecord::kText));
  if (position == 0) {
    rec.Clear();
  } else if (!records::GetBookingTextDirect(position, rec)) {
    // Gone since the list was filled (the status box has said so).
    position = 0;
    return;
  }
  mask::DisplayFields(0);
  std::int16_t field = kTextField;
  for (;;) {
    const std::int16_t edited = field;
    mask::KeyCode k = mask::EditFields(field);
    mask::ReadFields(0);
    if (k == key::kEnter && edited == kTextField) k = key::kF2;
    switch (k) {
      case key::kEsc: return;
      case key::kF1: mask::ShowMask(mask::kEntryHelpMask); break;
      case key::kF2:
      case key::kCtrlEnter:
        if (!LetterGiven(rec)) {
          mask::Beep(0);
          field = kLetterField;
          break;
        }
        if (!Save(position, rec)) break;
        if (row > 0 && position != 0) refillRow(row);
        return;
      case key::kF5:
        tools::HardcopyScreenArea(3, 1, 5, 23, 2, 77, mask::kOutputPromptMask, mask::kOutputErrorMask, BookingTexts().listOutputName,
                                  tools::PrinterInitString(), tools::PageEndString());
        break;
      case key::kEnter:
      case key::kDown:
        if (edited == kLetterField) field = kTextField;
        break;
      case key::kUp:
        if (edited == kTextField) field = kLetterField;
        break;
      default: break;
    }
    mask::DisplayFields(0);
  }
}

}  // namespace programs::smallmasters
