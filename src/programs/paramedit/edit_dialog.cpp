#include "programs/paramedit/edit_dialog.h"

#include <algorithm>

#include "programs/paramedit/parameter_list.h"
#include "shared/mask/mask.h"

namespace programs::paramedit {
namespace {

namespace key = mask::key;

constexpr std::int16_t kDialogMask = 3;
constexpr std::int16_t kDialogHelpMask = 12;
constexpr std::int16_t kNumberField = 1, kTypeField = 2, kDescriptionField = 3, kValueField = 4;

// What may be typed into the value field for a record's type.
void SetValueRule(std::int16_t type) {
  switch (type) {
    case params::kTypeString:
    case params::kTypeStringUpper:
    case params::kTypeStringLower:
      mask::SetFieldType(kValueField, static_cast<std::uint8_t>(type));
      break;
    case params::kTypeInteger2:
    case params::kTypeInteger4:
    case params::kTypeDate6:
    case params::kTypeDate8:
    case params::kTypeTime4:
    case params::kTypeTime6:
      mask::SetFieldChars(kValueField, mask::CharSetOf(" &0123456789"));
      break;
    case params::kTypeReal:
    case params::kTypeReal8:
      mask::SetFieldChars(kValueField, mask::CharSetOf(" &0123456789.,"));
      break;
    default:
      break;
  }
}

// A comma typed into a real value is its decimal point, as in the number
// fields of every mask; the file keeps the point.
void TakeCommaAsPoint(ParameterRecord& rec) {
  if (rec.ValueType != params::kTypeReal && rec.ValueType != params::kTypeReal8) return;
  std::replace(std::begin(rec.Value), std::end(rec.Value), ',', '.');
}

}  // namespace

void EditParameter(std::int32_t& number, std::int32_t line) {
  ParameterEditor& e = Editor();
  ParameterRecord rec = params::EmptyParameterRecord(0);
  if (!e.file.GetByNumber(number, rec)) {
    mask::Beep(0);
    return;
  }
  mask::ShowMask(kDialogMask);
  mask::BindField(kNumberField, rec.Number);
  mask::BindField(kDescriptionField, std::span<char>(rec.Description));
  mask::BindField(kValueField, std::span<char>(rec.Value));
  // The number of a stored record is never edited: a changed number would
  // write over another parameter.
  mask::SetFieldInput(kNumberField, 0);
  TypeNameText typeName = ParameterTypeNameText(rec.ValueType);
  SetValueRule(rec.ValueType);
  std::int16_t field = kValueField;
  for (;;) {
    if (field == kNumberField) field = kTypeField;
    mask::BindField(kTypeField, std::span<char>(typeName));
    mask::DisplayFields(0);
    const mask::KeyCode k = mask::EditFields(field);
    mask::ReadFields(0);
    if (k == key::kEsc) return;
    if (k == key::kF1) mask::ShowMask(kDialogHelpMask);
    if ((k == key::kEnter && field == kValueField) || k == key::kF2) {
      if (rec.Number < 1) {
        mask::Beep(0);
        field = kNumberField;
        continue;
      }
      number = rec.Number;
      TakeCommaAsPoint(rec);
      if (!e.file.Write(rec)) {
        mask::Beep(0);
        continue;
      }
      if (line > 0) {
        e.current = rec;
        FillParameterListRow(line);
      }
      return;
    }
    if (k == key::kEnter && field < kValueField) ++field;
  }
}

}  // namespace programs::paramedit
