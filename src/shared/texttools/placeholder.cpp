/*
 * Fills the fields of one line in place, with a flag beside each character that tells whether it
 * came from a value. ReplacePlaceholder finds a name and its closing ampersand, passes over a
 * field that touches flagged characters, and otherwise writes the value and flags it. Text and
 * flags must keep the same length through each erase, insert and cut, because text positions index
 * the flags.
 */
#include "shared/texttools/placeholder.h"

#include <algorithm>

#include "shared/texttools/find_text.h"
#include "shared/tools/text.h"

namespace texttools {

namespace {

constexpr std::size_t kMaxLine = tools::kMaxTextLength;

// Position (0-based) of pattern in text at or after from; npos when none.
std::size_t Find(std::string_view pattern, const std::string& text, std::size_t from) {
  const int at = FindTextNoCase(pattern, text, static_cast<int>(from) + 1);
  return at == 0 ? std::string::npos : static_cast<std::size_t>(at - 1);
}

}  // namespace

PlaceholderLine::PlaceholderLine(std::string_view text)
    : text_(text.substr(0, std::min(text.size(), kMaxLine))), filled_(text_.size(), false) {}

bool PlaceholderLine::AnyFilled(std::size_t from, std::size_t to) const {
  return std::any_of(filled_.begin() + static_cast<std::ptrdiff_t>(from),
                     filled_.begin() + static_cast<std::ptrdiff_t>(to), [](bool f) { return f; });
}

void ReplacePlaceholder(std::string_view name, std::string_view valueIn, PlaceholderLine& line) {
  if (name.empty()) return;
  std::string value(valueIn);
  std::string& text = line.text_;
  std::vector<bool>& filled = line.filled_;
  std::size_t from = 0;
  while (from < text.size()) {
    const std::size_t s = Find(name, text, from);
    if (s == std::string::npos) return;
    // Searching from s + 2 skips the two leading ampersands but still finds the one that ends a
    // name such as &&KUNR&.
    const std::size_t e = Find("&", text, s + 2);
    if (e == std::string::npos) return;
    if (line.AnyFilled(s, e + 1)) {  // the name or its field lies in a filled value
      from = s + 1;
      continue;
    }
    std::size_t w = e - s + 1;
    const char form = text[e - 1];
    std::size_t at = s;  // where the value starts in the field
    if (form == kRightAlignedMark) {
      tools::TrimText(value);
      // With s = 5 and w = 10, a value of 4 characters starts at 11 and ends at 14, where the
      // closing ampersand stood. A value wider than the field keeps at = s and loses its right
      // end.
      if (value.size() < w) at = s + w - value.size();
    } else if (form == kVariableLengthMark) {
      text.erase(s, w);
      filled.erase(filled.begin() + static_cast<std::ptrdiff_t>(s),
                   filled.begin() + static_cast<std::ptrdiff_t>(s + w));
      tools::TrimText(value);
      text.insert(s, value.size(), ' ');
      filled.insert(filled.begin() + static_cast<std::ptrdiff_t>(s), value.size(), false);
      if (text.size() > kMaxLine) {
        text.resize(kMaxLine);
        filled.resize(kMaxLine);
      }
      // With s = 250, a value of 10 characters has only 5 places left before the limit of 255. An
      // empty value gives w = 0, and the search goes on at s with the text that moved up.
      w = std::min(value.size(), text.size() - s);  // the value is cut where the line ends
    }
    std::fill_n(text.begin() + static_cast<std::ptrdiff_t>(s), w, ' ');
    std::copy_n(value.begin(), std::min(value.size(), s + w - at), text.begin() + static_cast<std::ptrdiff_t>(at));
    std::fill_n(filled.begin() + static_cast<std::ptrdiff_t>(s), w, true);
    from = s + w;  // on behind the value, never into it
  }
}

}  // namespace texttools
