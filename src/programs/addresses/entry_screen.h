// The entry screen of an address (mask 3): a new address (F3), a copy
// (F4), a listed address (Enter) and the address a letter was started
// from. It saves (F2, Ctrl-Enter, Enter in the last field), deletes with
// the memo (F8), prints the screen (F5), shows the turnover (F6), edits
// the memo (Alt-E) and starts a letter (Alt-T).
#pragma once

#include <cstdint>

namespace programs::addresses {

// position: the stored address to show (0 = a new one, or a copy when the
// state says so, from the working record). Afterwards the position of the
// address stored, 0 after a delete, when a new one was not stored, or
// when the address can no longer be read. row: the list row refilled after
// a save, 0 for none.
void EditAddress(std::int32_t& position, std::int16_t row);

}  // namespace programs::addresses
