// The masks that stand at the same number in every program's mask file.
#pragma once

#include <cstdint>

namespace mask {

inline constexpr std::int16_t kEntryMask = 3;           // the entry screen of one record
inline constexpr std::int16_t kEntryHelpMask = 4;       // F1 on the entry screen
inline constexpr std::int16_t kOutputPromptMask = 7;    // the list output's name, asked before printing
inline constexpr std::int16_t kDeleteQuestionMask = 8;  // F8 on the entry screen: delete the record?
inline constexpr std::int16_t kOutputErrorMask = 9;     // the list output cannot be opened
inline constexpr std::int16_t kStopQuestionMask = 13;   // Esc during a long walk: stop it?
inline constexpr std::int16_t kPickListMask = 25;       // F7 in a number field: the pick list of its file
inline constexpr std::int16_t kPickListHelpMask = 26;   // F1 in that pick list

}  // namespace mask
