// The message line: a text over one screen row that, by the mark in it,
// asks for a one-key answer ("#" confirmed with Enter, "$" at once), shows
// and returns ("@"), or waits for any key (no mark). The run time's own
// errors TM0001@ .. TM0007@ go through it onto row 24.
#pragma once

#include <cstdint>
#include <string_view>

#include "shared/mask/mask_types.h"

namespace mask {

// In a build with a plain message line (profile.h) the answer keys are not
// looked at: every key goes into the answer cell.
std::uint8_t ShowMessageLine(std::int16_t row, std::int16_t column, std::uint8_t attribute,
                             std::uint8_t defaultAnswer, const CharSet& answerKeys,
                             std::string_view text);

// Shows "TM000n@" on row 24 and sets LastMaskError to n.
void ShowMaskError(std::int16_t code);

}  // namespace mask
