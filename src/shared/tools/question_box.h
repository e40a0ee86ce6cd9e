// The two small boxes every program puts over its screen: a J/N question
// and a message with one 12-character text. The masks come from the
// program's mask file; the screen under a box is the same afterwards.
#pragma once

#include <cstdint>
#include <string_view>

namespace tools {

// Question mask `mask` with " Ja " in field 1 and "Nein" in field 2; the
// selection starts on " Ja " for defaultAnswer 'J', else on "Nein". True
// only when " Ja " is confirmed with Enter; Esc answers false.
[[nodiscard]] bool AskYesNo(std::int16_t mask, char defaultAnswer);

// Message mask `mask` with the first 12 characters of text (blank-padded)
// in field 1, a beep, and one key after whatever was typed ahead is dropped.
void ShowMessageMask(std::int16_t mask, std::string_view text);

}  // namespace tools
