#include "programs/smallmasters/cost_type_entry.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

#include "programs/smallmasters/cost_type_state.h"
#include "shared/mask/mask.h"
#include "shared/records/cost_type_file.h"
#include "shared/records/entry_update.h"
#include "shared/tools/list_output.h"
#include "shared/tools/print_settings.h"
#include "shared/tools/question_box.h"

namespace programs::smallmasters {

namespace key = mask::key;
using platform::real48::Real48;
using records::CostTypeRecord;

namespace {

constexpr std::int16_t kDeleteQuestion = 8;
enum Field : std::int16_t { kNumberField = 1, kNameField, kMessageField };
constexpr std::uint8_t kMessageAttribute = 0x9F;
constexpr std::uint8_t kQuietAttribute = 0x17;
constexpr std::string_view kNoNumber = "Kostenartennummer angegeben";

void SetMessage(std::array<char, 40>& text, bool shown) {
  text.fill(' ');
  if (!shown) {
    mask::SetFieldColour(kMessageField, kQuietAttribute, 1);
    return;
  }
  std::copy(kNoNumber.begin(), kNoNumber.end(), text.end() - static_cast<std::ptrdiff_t>(kNoNumber.size()));
  mask::SetFieldColour(kMessageField, kMessageAttribute, 1);
  mask::Beep(0);
}

// True when the screen ends: the cost type was stored, or it has gone since
// the screen read it. A refused write has shown the status box. The update
// keeps the sums the screen read; sums that an evaluation has rewritten
// since are a change by another program (80), not overwritten.
bool Save(std::int32_t& position, CostTypeRecord& rec) {
  if (position == 0) {
    if (!records::InsertCostTypeRecord(rec)) return false;
    position = records::GetCostTypePosition();
    return true;
  }
  return records::EndsEntry(records::UpdateAsRead(records::CostTypeUnit(), rec.bytes, position));
}

}  // namespace

void EditCostType(std::int32_t& position, std::int16_t row, bool copy, const std::function<void(int row)>& refillRow) {
  CostTypeRecord& rec = CostTypes().record;
  std::array<char, 40> message{};
  mask::ShowMask(mask::kEntryMask);
  mask::BindField(kNumberField, rec.Area(CostTypeRecord::kNumber));
  mask::BindField(kNameField, rec.Area(CostTypeRecord::kName));
  mask::BindField(kMessageField, std::span<char>(message));
  mask::SetFieldChars(kNumberField, mask::CharSetOf(" 0123456789"));
  SetMessage(message, false);
  if (position == 0 && !copy) {
    rec.Clear();
  } else if (position != 0 && !records::GetCostTypeDirect(position, rec)) {
    position = 0;  // gone since the list was filled (the status box has said so)
    return;
  }
  if (copy) {
    // A copy starts without the sums of its source.
    rec.Set(CostTypeRecord::kIncomeSum, Real48{});
    rec.Set(CostTypeRecord::kExpenseSum, Real48{});
    mask::WriteText(5, 68, 0, " Kopiert ");
  }
  std::int16_t field = kNumberField;
  for (;;) {
    mask::DisplayFields(0);
    const std::int16_t edited = field;
    mask::KeyCode k = mask::EditFields(field);
    if (k == key::kEnter && edited == kNameField) k = key::kF2;
    mask::ReadFields(0);
    SetMessage(message, false);
    switch (k) {
      case key::kEsc: return;
      case key::kF1: mask::ShowMask(mask::kEntryHelpMask); break;
      case key::kF2:
      case key::kCtrlEnter:
        if (rec.Text(CostTypeRecord::kNumber) <= "    ") {
          SetMessage(message, true);
          field = kNumberField;
          break;
        }
        if (!Save(position, rec)) break;
        if (row > 0 && position != 0) refillRow(row);
        return;
      case key::kF5:
        tools::HardcopyScreenArea(3, 1, 5, 23, 2, 77, mask::kOutputPromptMask, mask::kOutputErrorMask, CostTypes().listOutputName,
                                  tools::PrinterInitString(), tools::PageEndString());
        break;
      case key::kF8:
        if (position == 0 || copy || !tools::AskYesNo(kDeleteQuestion, 'J')) break;
        // A failed delete has been shown (its read) or is shown here; the screen stays.
        if (!records::DeleteCostTypeRecord(position)) {
          records::ShowCostTypeStatus();
          break;
        }
        position = 0;
        return;
      case key::kUp:
        field = kNumberField;
        break;
      case key::kDown:
      case key::kEnter:
        field = kNameField;
        break;
      case key::kPgUp: field = kNumberField; break;
      case key::kPgDn: field = kNameField; break;
      default: break;
    }
  }
}

}  // namespace programs::smallmasters
