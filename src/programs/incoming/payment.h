// Paying an incoming invoice: mask 18 asks for the cost type and the
// payment kind of the expense, then one transaction reads the invoice
// again, books the expense into the cash book under the next entry number
// and marks the invoice paid with that number. It happens whole or not at
// all; a failure is shown only after the transaction has been undone.
#pragma once

#include <cstdint>

namespace programs::incoming {

// position: the stored invoice. True when the payment was booked; false on
// Esc, and when the invoice is gone or paid meanwhile or anything fails
// (then the status box where the engine refused, and mask 19).
bool PayIncomingInvoice(std::int32_t position);

}  // namespace programs::incoming
