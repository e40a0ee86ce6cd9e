// TXSHOW: the help on the commands of the text editor. A menu of nine
// topics; Enter shows the chosen topic's pages, which the user pages
// through, and the program ends; Esc ends it at once.
#pragma once

#include <array>
#include <cstdint>

namespace programs::display {

inline constexpr int kTopicCount = 9;
inline constexpr std::size_t kTopicTextLength = 40;
inline constexpr std::int16_t kFirstTopicPage = 100;  // topic n: page mask 100 + n

// The menu texts of the topics, CP437, each 40 characters.
const std::array<std::array<char, kTopicTextLength>, kTopicCount>& TopicTexts();

// The program on the console chosen beforehand: 0, or 1 when TXSHOW.MSK
// does not open.
int RunTxShow();

}  // namespace programs::display
