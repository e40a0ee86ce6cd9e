// The booking-text proposals of a text field in an entry screen: Alt and a
// letter fetch the proposal of that letter, F7 picks one from the list;
// the first characters of its text replace the field's, and the field goes
// on with the cursor behind them and one blank (the cash book, the incoming
// invoices) or right behind them (the text lines of invoicing).
#pragma once

#include <cstdint>
#include <span>

#include "shared/mask/mask_types.h"

namespace listwindow {

// True for the keys that fetch a proposal (Alt-A..Alt-Z, F7).
bool IsProposalKey(mask::KeyCode key);

// Where the cursor goes on after a proposal was taken.
enum class ProposalCursor { kAfterBlank, kAtEnd };

// The proposal for key into text (blank-padded, cut to its size); F7 shows
// the pick list on pickMask with helpMask. False, text unchanged, when
// there is none (no such letter, Esc in the list).
bool TakeBookingTextProposal(mask::KeyCode key, std::int16_t pickMask, std::int16_t helpMask, std::span<std::uint8_t> text,
                             ProposalCursor cursor = ProposalCursor::kAfterBlank);

}  // namespace listwindow
