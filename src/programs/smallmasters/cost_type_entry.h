// The entry screen of the cost types (mask 3): number and name, saved on
// F2, Ctrl-Enter or Enter in the name; F8 deletes. The sums stay as they
// are (a copy starts with none).
#pragma once

#include <cstdint>
#include <functional>

namespace programs::smallmasters {

// position 0: a new cost type (a copy of the record buffer when copy). On
// return: the stored cost type's position, 0 after a delete. refillRow(row)
// shows a saved row again when row is above 0.
void EditCostType(std::int32_t& position, std::int16_t row, bool copy, const std::function<void(int row)>& refillRow);

}  // namespace programs::smallmasters
