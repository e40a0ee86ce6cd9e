// The entry screen of one invoice (mask 3): number, date, status, customer
// and VAT rate with net, VAT and gross, and ten rows of its positions. From
// here positions are entered and changed, the status chosen, the invoice
// booked into the cash book and deleted.
#pragma once

#include <cstdint>

namespace programs::invoicing {

// position: the invoice's record position, 0 for a new invoice or a copy
// of the invoice in the state's buffer (Invoicing().copy); it receives the
// position of a stored invoice and 0 after a delete. row: the list row to
// refill, 0 for none.
void EditInvoice(std::int32_t& position, std::int16_t row);

// Mask 30: the seven statuses; false on Esc.
bool ChooseInvoiceStatus(char (&status)[2]);

}  // namespace programs::invoicing
