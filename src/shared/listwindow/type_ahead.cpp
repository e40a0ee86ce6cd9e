/*
 * Decides which typed keys begin a search and starts it by queueing keystrokes.
 */
#include "shared/listwindow/type_ahead.h"

#include <string>
#include <string_view>

#include "shared/mask/mask.h"

namespace listwindow {

namespace key = mask::key;

bool IsSearchLetter(mask::KeyCode k) {
  constexpr std::string_view kUmlauts = "\x81\x84\x8E\x94\x99\x9A";  // ü ä Ä ö Ö Ü
  return (k >= 'A' && k <= 'Z') || (k >= 'a' && k <= 'z') || kUmlauts.find(static_cast<char>(k)) != std::string_view::npos;
}

bool StartsTypeAhead(mask::KeyCode k, char firstDigit) {
  return IsSearchLetter(k) || (k >= static_cast<mask::KeyCode>(firstDigit) && k <= '9');
}

void TypeAheadSearch(mask::KeyCode k) {
  // Replaces keys still pending. The list of characters keeps the leading zero byte, at which a
  // plain C string would end.
  mask::PendingKeys() =
      std::string{'\0', static_cast<char>(key::kAltS), static_cast<char>(key::kCtrlE), static_cast<char>(k)};
}

}  // namespace listwindow
