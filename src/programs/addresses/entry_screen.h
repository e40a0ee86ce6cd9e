// The entry screen of an address (mask 3) on the shared entry form: a new
// address (F3), a copy (F4), a listed address (Enter) and the address a
// letter was started from. Besides the form's keys it jumps to the first
// and last field (PgUp, PgDn), shows the turnover (F6), edits the memo
// (Alt-E) and starts a letter (Alt-T); F8 deletes the memo with the
// address.
#pragma once

#include <cstdint>
#include <functional>

namespace programs::addresses {

// position: the stored address to show (0 = a new one, or a copy of the
// working record when copy). Afterwards the position of the address
// stored, 0 after a delete, when a new one was not stored, or when the
// address can no longer be read. refillRow(row) shows a saved address's
// list row again when row is above 0.
void EditAddress(std::int32_t& position, std::int16_t row, bool copy, const std::function<void(int row)>& refillRow);

}  // namespace programs::addresses
