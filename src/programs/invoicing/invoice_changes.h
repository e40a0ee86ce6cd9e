// The changes of invoicing that touch several records, each one record
// transaction (shared/records/record_transaction.h): storing a position
// with its text line, the invoice's net and the stock; booking into the
// cash book; the copy; the delete. Each runs when its dialog has been
// confirmed, aborts on the first failure (the status box then follows) and
// leaves nothing half-done.
#pragma once

#include <cstdint>
#include <optional>

#include "shared/records/invoice_records.h"
#include "shared/records/shared_records.h"

namespace programs::invoicing {

// Price setting and stock keeping the changes follow (QD.PRM 73 and 240).
struct PriceRules {
  bool netPrices = false;
  bool stockKeeping = false;
};

// A position as its dialog left it: the stored one before (none for a new
// position), the one to store (none: delete the old one), and for a text
// position its text line.
struct PositionChange {
  std::optional<records::InvoicePositionRecord> before;
  std::optional<records::InvoicePositionRecord> after;
  std::optional<records::InvoiceTextRecord> text;
  // The text line of `before` as the dialog read it (none: not on file).
  std::optional<records::InvoiceTextRecord> textBefore;
  std::int32_t beforePosition = 0;  // record position of `before`
  // A new position whose number was proposed, not typed: taken again.
  bool proposedNumber = false;
};

// Writes the position (insert, update or delete, with its text line), sets
// the invoice's net to the sum of its positions and moves the stock of the
// old and the new article. invoicePosition: the invoice's record position.
// Returns the record position of the stored position (0 after a delete),
// or nullopt when the change was dropped. A position or text line that
// another program has changed since `before` was read is not written over
// (80); a delete gives back the quantity stored when it is written.
std::optional<std::int32_t> ApplyPositionChange(std::int32_t invoicePosition, PositionChange change,
                                                const PriceRules& rules);
// True when the last change was dropped because its position has gone.
bool PositionGone();

// Stores the header with its net set again from the positions (the VAT
// rate may have changed). invoicePosition 0: a new invoice, inserted with
// the number taken again when proposedNumber. A stored invoice is written
// over only while it is still asRead (the screen's read); one that another
// program has changed meanwhile is refused (80). Returns the record
// position.
std::optional<std::int32_t> StoreInvoiceHeader(std::int32_t invoicePosition, records::InvoiceRecord& invoice,
                                               const records::InvoiceRecord& asRead, bool proposedNumber,
                                               bool netPrices);
// True when the last header store was refused because the invoice has gone.
bool InvoiceGone();

// Inserts the cash-book entry (its number taken at the insert) and keeps
// its number in the invoice, which must not be booked meanwhile. With
// proposedFrom, the invoice the entry was made from, the stored invoice
// must still be that one (80 when another program changed it since, its
// amount say). False when nothing was stored.
bool BookInvoice(std::int32_t invoicePosition, records::CashBookRecord& entry,
                 const records::InvoiceRecord* proposedFrom = nullptr);

// A new invoice from invoice `source`: header (open, unbooked, dated
// today), positions and text lines under the next number. Returns the new
// invoice's record position.
std::optional<std::int32_t> CopyInvoice(std::int32_t source, const char (&today)[8]);

// Deletes text lines, positions and the header at invoicePosition.
bool DeleteInvoice(std::int32_t invoicePosition);

}  // namespace programs::invoicing
