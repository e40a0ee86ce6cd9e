/*
 * Runs the dialogue for an output name and the error mask. The prompt loop edits the caller's
 * string in place through the bound field, and leaves only on Esc or on Enter with a name.
 */
#include "shared/tools/output_prompt.h"

#include "shared/mask/field_loop.h"
#include "shared/mask/fields.h"
#include "shared/mask/keys.h"
#include "shared/mask/screen.h"
#include "shared/mask/settings.h"
#include "shared/params/parameter_file.h"
#include "shared/params/parameter_numbers.h"
#include "shared/tools/text.h"

namespace tools::internal {

namespace {
constexpr std::int16_t kNameField = 1;
constexpr mask::KeyCode kCtrlF2 = mask::key::kCtrlF1 + 1;
}  // namespace

PopupShadowSwitch::PopupShadowSwitch() : saved_(mask::ShadowOnPopups()) { mask::ShadowOnPopups() = true; }
// Puts back the value found at construction, so nested switches unwind correctly.
PopupShadowSwitch::~PopupShadowSwitch() { mask::ShadowOnPopups() = saved_; }

bool AskOutputName(std::string& name, std::int16_t askMask, bool beepOnEmpty, int defaultParameter) {
  // Esc uses nothing: the name offered (or the one Ctrl-F2 kept) is the
  // last one used and is offered again.
  std::string kept = name;
  mask::ShowMask(askMask);
  mask::BindStringField(kNameField, name);
  mask::DisplayFields(kNameField);
  while (true) {
    std::int16_t field = kNameField;
    const mask::KeyCode key = mask::EditFields(field);
    // The field must be read back before the key is judged, since both Ctrl-F2 and Enter use the
    // name just typed.
    mask::ReadFields(kNameField);
    TrimText(name);
    if (key == mask::key::kEsc) {
      name = kept;
      return false;
    }
    // Only a successful write changes what Esc gives back; after a failed one, Esc still returns
    // the earlier name.
    if (key == kCtrlF2 && defaultParameter > 0 &&
        params::WriteParameter(params::kMainParameterFile, defaultParameter, name))
      kept = name;
    if (key != mask::key::kEnter) continue;
    if (!name.empty()) return true;
    if (beepOnEmpty) mask::Beep(0);
  }
}

void WaitOnErrorMask(std::int16_t errMask) {
  mask::ShowMask(errMask);
  mask::WaitForAnyKey();
}

}  // namespace tools::internal
