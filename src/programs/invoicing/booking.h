// Booking an invoice into the cash book: the income entry proposed from the
// invoice and its customer, its date and text checked in mask 12 (F10
// books, Esc leaves it), then entry and invoice stored as one change.
#pragma once

#include <cstdint>

#include "shared/records/invoice_records.h"
#include "shared/records/shared_records.h"

namespace programs::invoicing {

// The entry as proposed: today, "E ", the invoice's number, customer, VAT
// rate and net, the default cost type and payment kind, and the text
// "<Kurzname> Rg. <number> v. <TT.MM.JJ>".
records::CashBookRecord ProposedEntry(const records::InvoiceRecord& invoice, const records::CustomerRecord& customer,
                                      const char (&today)[8]);

// Mask 31 with its beep: the invoice is booked already.
void ShowAlreadyBooked();
// Whether the stored invoice at invoicePosition carries a cash-book entry.
bool InvoiceBookedNow(std::int32_t invoicePosition);

// The dialog and the booking; true when booked. An invoice that another
// program has booked meanwhile is not booked twice, and mask 31 says so.
bool BookInvoiceToCashBook(std::int32_t invoicePosition, const records::InvoiceRecord& invoice,
                           const records::CustomerRecord& customer);

}  // namespace programs::invoicing
