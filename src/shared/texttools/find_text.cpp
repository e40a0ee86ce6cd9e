/*
 * Tries the pattern at one position after another and returns 1-based positions, which leaves 0
 * free for not found.
 */
#include "shared/texttools/find_text.h"

namespace texttools {

namespace {

char UpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }

bool MatchesAt(std::string_view pattern, std::string_view text, std::size_t at) {
  for (std::size_t i = 0; i < pattern.size(); ++i)
    if (UpperAscii(pattern[i]) != UpperAscii(text[at + i])) return false;
  return true;
}

}  // namespace

int FindTextNoCase(std::string_view pattern, std::string_view text, int start) {
  if (pattern.empty()) return 0;
  if (start < 1) start = 1;
  if (static_cast<std::size_t>(start) > text.size() || pattern.size() > text.size()) return 0;
  // The size check above keeps this from wrapping. Text of 10 and pattern of 4 give last = 6; a
  // start of 8 then skips the loop.
  const std::size_t last = text.size() - pattern.size();
  for (std::size_t at = static_cast<std::size_t>(start - 1); at <= last; ++at)
    if (MatchesAt(pattern, text, at)) return static_cast<int>(at + 1);
  return 0;
}

}  // namespace texttools
