// Today's date and the current time as compact digit fields for records.
#pragma once

#include <span>

namespace tools {

// JJJJMMTT, e.g. 20240307 for 7 March 2024.
void CompactDateText(std::span<char, 8> d);
// HHMMSS, e.g. 090503 for 9:05:03.
void CompactTimeText(std::span<char, 6> t);

}  // namespace tools
