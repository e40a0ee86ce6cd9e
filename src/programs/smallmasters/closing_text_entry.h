// The entry screen of the closing texts (mask 3): kind, number, text and
// active mark, checked and saved on F2, Ctrl-Enter or Enter in the active
// mark; F8 deletes.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

namespace programs::smallmasters {

// position 0: a new text (a copy of the record buffer when copy). On
// return: the stored text's position, 0 after a delete. refillRow(row)
// shows a saved row again when row is above 0.
void EditClosingText(std::int32_t& position, std::int16_t row, bool copy,
                     const std::function<void(int row)>& refillRow);

// The kinds of document a closing text belongs to.
bool IsClosingTextKind(std::string_view kind);

}  // namespace programs::smallmasters
