#include "shared/mask/field_loop.h"

#include "shared/mask/field_binding.h"
#include "shared/mask/field_editors.h"
#include "shared/mask/fields.h"
#include "shared/mask/keys.h"
#include "shared/mask/mask_file.h"
#include "shared/mask/mask_state.h"
#include "shared/mask/message_line.h"
#include "shared/mask/screen.h"
#include "shared/mask/settings.h"

namespace mask {
namespace {

constexpr std::int16_t kEditStartError = 3, kSelectStartError = 4, kNoInputFieldError = 7;

bool IsInput(const MaskField& f) { return TestFlags(f.def.flags, format::kFlagInput); }

void Paint(const MaskField& f, std::uint8_t attribute) {
  PaintAttr(f.def.row, f.def.column, f.def.length, attribute);
}

KeyCode RunEditor(const format::FieldDef& def) {
  if (internal::IsNumberType(def.type)) return EditNumberField(def);
  if (def.type == fieldtype::kDate6 || def.type == fieldtype::kDate8) return EditDateField(def);
  if (def.type == fieldtype::kTime4 || def.type == fieldtype::kTime6) return EditTimeField(def);
  return EditTextField(def);
}

void RunHook(KeyCode& key) {
  if (KeyHookProc hook = internal::ActiveKeyHook()) hook(key);
}

// The field after `current` for a key, or 0 when the loop ends there.
std::int16_t NextField(std::int16_t current, bool back, bool forward) {
  if (back) return current > 1 ? static_cast<std::int16_t>(current - 1) : 0;
  if (forward) return current < GetFieldCount() ? static_cast<std::int16_t>(current + 1) : 0;
  return 0;
}

bool StartInRange(std::int16_t number) { return number >= 1 && number <= GetFieldCount(); }

// A pass that met no input field (a mask without any, or a damaged one
// whose display field ends the loop first) would let every loop around the
// field loop turn without waiting: TM0007 and one key read, which goes back
// to the caller, so Esc leaves.
KeyCode NoInputField() {
  ShowMaskError(kNoInputFieldError);
  return GetKey();
}

}  // namespace

KeyCode EditFields(std::int16_t& fieldNumber) {
  if (!StartInRange(fieldNumber)) {
    ShowMaskError(kEditStartError);
    return key::kEsc;
  }
  bool keyRead = false;
  KeyCode key = key::kDown;
  std::int16_t current = fieldNumber;
  while (current != 0) {
    if (const MaskField* f = FieldAt(current); f != nullptr && IsInput(*f) && f->def.length > 0) {
      GotoRowCol(f->def.row, f->def.column);
      Paint(*f, f->def.activeAttr);
      key = RunEditor(f->def);
      keyRead = true;
      fieldNumber = current;
    }
    RunHook(key);
    const MaskField* f = FieldAt(current);  // the hook may have shown another mask
    if (f == nullptr) break;
    const bool end = TestFlags(f->def.flags, format::kFlagEndAfter);
    const std::int16_t next =
        NextField(current, key == key::kUp, key == key::kDown || key == key::kEnter);
    Paint(*f, f->def.normalAttr);
    current = end ? 0 : next;
  }
  HideCursor();
  return keyRead ? key : NoInputField();
}

KeyCode SelectField(std::int16_t& fieldNumber) {
  HideCursor();
  if (internal::State().profile.keyWaitHomesCursor) GotoRowCol(0, 0);
  if (!StartInRange(fieldNumber)) {
    ShowMaskError(kSelectStartError);
    return key::kEsc;
  }
  bool keyRead = false;
  KeyCode key = key::kDown;
  std::int16_t current = fieldNumber;
  while (current != 0) {
    HideCursor();
    const MaskField* f = FieldAt(current);
    if (f == nullptr) break;
    if (IsInput(*f)) {
      Paint(*f, f->def.activeAttr);
      fieldNumber = current;
      key = GetKey();
      keyRead = true;
      f = FieldAt(current);  // the hook inside GetKey may have shown another mask
      if (f == nullptr) break;
    }
    const bool back = key == key::kBackspace || key == key::kLeft || key == key::kUp;
    const bool forward = key == key::kBlank || key == key::kRight || key == key::kDown;
    const std::int16_t next = NextField(current, back, forward);
    Paint(*f, f->def.normalAttr);
    current = TestFlags(f->def.flags, format::kFlagEndAfter) ? 0 : next;
  }
  return keyRead ? key : NoInputField();
}

bool ChooseField(std::int16_t& fieldNumber) {
  for (;;) {
    const KeyCode k = SelectField(fieldNumber);
    if (k == key::kEsc) return false;
    if (k == key::kEnter) return true;
  }
}

}  // namespace mask
