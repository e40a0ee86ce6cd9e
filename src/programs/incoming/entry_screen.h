// The entry screen of the incoming invoices (mask 3): a new invoice, a copy
// of the invoice buffer, or an existing invoice to change, delete or pay.
// The amount is typed net or gross as the entry mode says and stored net.
#pragma once

#include <cstdint>

namespace programs::incoming {

// position 0: a new invoice (a copy of the invoice buffer when copy), else
// the invoice at that position, read again. On return: the stored
// invoice's position after an insert (also one made by a payment), 0 after
// a delete or when the invoice can no longer be read. row > 0: that list
// row is refilled after a save or a payment.
void EditIncomingInvoice(std::int32_t& position, std::int16_t row, bool copy);

}  // namespace programs::incoming
