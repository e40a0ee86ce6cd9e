// The entry screen of the booking texts (mask 3): the letter and the text
// of one proposal, saved on F2, Ctrl-Enter or Enter in the text.
#pragma once

#include <cstdint>
#include <functional>

namespace programs::smallmasters {

// position: the proposal to change (0: a new one, which the list never
// asks for; copy is never asked for either); after a save it holds the
// stored proposal's position, and refillRow(row) shows the row again when
// row is above 0.
void EditBookingText(std::int32_t& position, std::int16_t row, bool copy,
                     const std::function<void(int row)>& refillRow);

}  // namespace programs::smallmasters
