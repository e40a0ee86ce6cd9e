// J/N question and message box over the current screen.
#include "shared/tools/question_box.h"

#include <algorithm>
#include <array>

#include "shared/mask/field_loop.h"
#include "shared/mask/fields.h"
#include "shared/mask/keys.h"
#include "shared/mask/screen.h"
#include "shared/tools/text.h"

namespace tools {

namespace {

constexpr std::int16_t kYesField = 1;
constexpr std::int16_t kNoField = 2;
constexpr std::size_t kMessageLength = 12;

// With just two fields to choose from, forwards and backwards lead to the same other field, so
// every one of these keys simply flips the choice.
bool SwitchesChoice(mask::KeyCode key) {
  namespace k = mask::key;
  switch (key) {
    case k::kBackspace: case k::kTab: case k::kShiftTab: case k::kBlank: case k::kUp: case k::kDown:
    case k::kLeft: case k::kRight: case k::kPgUp: case k::kPgDn:
      return true;
    default:
      return false;
  }
}

}  // namespace

bool AskYesNo(std::int16_t maskNumber, char defaultAnswer) {
  std::array<char, 4> yes = {' ', 'J', 'a', ' '};
  std::array<char, 4> no = {'N', 'e', 'i', 'n'};
  // Taken before ShowMask draws, so that it holds the screen without the box; its scope ends with
  // the function, whichever key ended the loop.
  const mask::SavedScreen saved;
  mask::ShowMask(maskNumber);
  mask::BindField(kYesField, yes);
  mask::BindField(kNoField, no);
  mask::DisplayFields(0);
  std::int16_t selected = defaultAnswer == 'J' ? kYesField : kNoField;
  bool answer = false;
  while (true) {
    std::int16_t field = selected;
    mask::KeyCode key = mask::SelectField(field);
    if (key == mask::key::kEnter) {
      // The answer comes from field as SelectField left it, not from selected, which is only the
      // proposal for the next round.
      answer = field == kYesField;
      break;
    }
    // answer is still false here, so Esc means no even when the selection started on " Ja ".
    if (key == mask::key::kEsc) break;
    if (SwitchesChoice(key)) selected = field == kYesField ? kNoField : kYesField;
    else if (key == 'J' || key == 'j') selected = kYesField;
    else if (key == 'N' || key == 'n') selected = kNoField;
    else selected = field;
  }
  return answer;
}

void ShowMessageMask(std::int16_t maskNumber, std::string_view text) {
  // Bound as field 1, so it has to live until the key has been pressed.
  std::array<char, kMessageLength> copy{};
  CopyPadded(copy, text);
  const mask::SavedScreen saved;
  mask::ShowMask(maskNumber);
  mask::BindField(1, copy);
  mask::DisplayFields(1);
  mask::Beep(0);
  mask::WaitForAnyKey();
}

}  // namespace tools
