#include "programs/smallmasters/closing_text_entry.h"

#include <algorithm>
#include <array>

#include "programs/smallmasters/closing_text_state.h"
#include "shared/mask/mask.h"
#include "shared/records/closing_text_file.h"
#include "shared/records/entry_update.h"
#include "shared/tools/list_output.h"
#include "shared/tools/print_settings.h"
#include "shared/tools/question_box.h"

namespace programs::smallmasters {

namespace key = mask::key;
using records::ClosingTextRecord;

namespace {

constexpr std::int16_t kDeleteQuestion = 8;
enum Field : std::int16_t { kKindField = 1, kNumberField, kTextField, kActiveField };

constexpr std::array<std::string_view, 5> kKinds = {"RE", "AB", "BE", "LS", "AN"};

// The field to correct, or 0 when the text may be saved.
std::int16_t FirstFault(const ClosingTextRecord& rec, std::int32_t number) {
  if (!IsClosingTextKind(rec.Text(ClosingTextRecord::kKind))) return kKindField;
  if (number <= 0) return kNumberField;
  if (rec.Text(ClosingTextRecord::kActive) == "  ") return kActiveField;
  return 0;
}

// True when the screen ends: the text was stored, or it has gone since the
// screen read it. A refused write has shown the status box.
bool Save(std::int32_t& position, ClosingTextRecord& rec) {
  if (position == 0) {
    if (!records::InsertClosingTextRecord(rec)) return false;
    position = records::GetClosingTextPosition();
    return true;
  }
  return records::EndsEntry(records::UpdateAsRead(records::ClosingTextUnit(), rec.bytes, position));
}

// The record as it starts: empty and active, read again, or the copied one.
bool Load(std::int32_t& position, bool copy, ClosingTextRecord& rec) {
  if (position == 0 && !copy) {
    rec.Clear();
    rec.SetText(ClosingTextRecord::kActive, "J ");
    return true;
  }
  if (position == 0 || records::GetClosingTextDirect(position, rec)) return true;
  position = 0;  // gone since the list was filled (the status box has said so)
  return false;
}

}  // namespace

bool IsClosingTextKind(std::string_view kind) { return std::ranges::find(kKinds, kind) != kKinds.end(); }

void EditClosingText(std::int32_t& position, std::int16_t row, bool copy,
                     const std::function<void(int row)>& refillRow) {
  ClosingTextState& s = ClosingTexts();
  ClosingTextRecord& rec = s.record;
  mask::ShowMask(mask::kEntryMask);
  mask::BindField(kKindField, rec.Area(ClosingTextRecord::kKind));
  mask::BindField(kNumberField, s.number);
  mask::BindField(kTextField, rec.Area(ClosingTextRecord::kText));
  mask::BindField(kActiveField, rec.Area(ClosingTextRecord::kActive).first(1));
  mask::SetFieldChars(kActiveField, mask::CharSetOf("JN"));
  if (!Load(position, copy, rec)) return;
  s.number = rec.Get(ClosingTextRecord::kNumber);
  mask::DisplayFields(0);
  std::int16_t field = kKindField;
  for (;;) {
    const std::int16_t edited = field;
    mask::KeyCode k = mask::EditFields(field);
    mask::ReadFields(0);
    rec.Set(ClosingTextRecord::kNumber, s.number);
    if (k == key::kEnter && edited == kActiveField) k = key::kF2;
    switch (k) {
      case key::kEsc: return;
      case key::kF1: mask::ShowMask(mask::kEntryHelpMask); break;
      case key::kF2:
      case key::kCtrlEnter:
        if (const std::int16_t fault = FirstFault(rec, s.number); fault != 0) {
          mask::Beep(0);
          field = fault;
          break;
        }
        if (!Save(position, rec)) break;
        if (row > 0 && position != 0) refillRow(row);
        return;
      case key::kF5:  // whole rows: the text line fills its row
        tools::HardcopyScreenArea(3, tools::LeftMargin(), 5, 23, 0, 79, mask::kOutputPromptMask, mask::kOutputErrorMask,
                                  s.listOutputName, tools::PrinterInitString(), tools::PageEndString());
        break;
      case key::kF8:
        if (position == 0 || copy || !tools::AskYesNo(kDeleteQuestion, 'J')) break;
        // A failed delete has been shown (its read) or is shown here; the screen stays.
        if (!records::DeleteClosingTextRecord(position)) {
          records::ShowClosingTextStatus();
          break;
        }
        position = 0;
        return;
      case key::kUp: field = std::max<std::int16_t>(kKindField, static_cast<std::int16_t>(edited - 1)); break;
      case key::kDown:
      case key::kEnter: field = std::min<std::int16_t>(kActiveField, static_cast<std::int16_t>(edited + 1)); break;
      default: break;
    }
    mask::DisplayFields(0);
  }
}

}  // namespace programs::smallmasters
