// Today's date and the current time as compact digit fields for records.
#pragma once

#include <span>

namespace tools {

// JJJJMMTT, e.g. 20240307 for 7 March 2024.
void CompactDateText(std::span<char, 8> d);
// JJMMTT, e.g. 960305 for 5 March 1996 (the date of list headers).
void ShortDateText(std::span<char, 6> d);
// HHMMSS, e.g. 090503 for 9:05:03.
void CompactTimeText(std::span<char, 6> t);

}  // namespace tools
