/*
 * Changes invoices, positions, text lines, stock and cash book in groups of writes that count only
 * together. Each change opens a RecordTransaction, checks its steps and returns before Commit at
 * the first failure. The net of an invoice is summed again from the stored positions, never
 * adjusted, so positions have to be written before it is set. The record units are shared: an
 * update, GetPosition and the next step of a walk all go by the record last read, which fixes the
 * order of the calls. Updates of positions and headers first compare the stored record with the
 * one the caller read.
 */
#include "programs/invoicing/invoice_changes.h"

#include <string>
#include <string_view>

#include "programs/invoicing/invoice_numbers.h"
#include "shared/cashbookentry/cash_book_entry.h"
#include "shared/records/article_file.h"
#include "shared/records/entry_update.h"
#include "shared/records/record_transaction.h"
#include "shared/records/invoice_files.h"
#include "shared/records/record_operations.h"
#include "shared/tools/numbers.h"

namespace programs::invoicing {

using records::ArticleRecord;
using records::InvoicePositionRecord;
using records::InvoiceRecord;
using records::InvoiceTextRecord;

namespace {

// The first of the invoice's positions on or after `from`, key 0.
bool PositionFrom(std::int32_t invoice, std::int32_t from, InvoicePositionRecord& rec, std::int16_t op) {
  rec.Clear();
  rec.Set(InvoicePositionRecord::kInvoice, invoice);
  rec.Set(InvoicePositionRecord::kPosition, from);
  // A read with greater-or-equal can land on the next invoice: if invoice 7 has no positions it
  // may find the first of invoice 8, hence the comparison.
  return records::InvoicePositionUnit().GetRecord(op, rec) && rec.Get(InvoicePositionRecord::kInvoice) == invoice;
}

// Every position of the invoice in order; f returns false to stop (the
// walk then returns false too).
template <class F>
bool ForEachPosition(std::int32_t invoice, F f) {
  // kGetNext goes on from the unit's current record, so an f that reads or writes positions itself
  // must bring the unit back to rec before it returns. An invoice without positions gives true,
  // with f never called.
  InvoicePositionRecord rec;
  for (bool found = PositionFrom(invoice, 0, rec, records::kGetGreaterOrEqual); found;
       found = records::InvoicePositionUnit().GetRecord(records::kGetNext, rec) &&
               rec.Get(InvoicePositionRecord::kInvoice) == invoice) {
    if (!f(rec)) return false;
  }
  // A walk that ended on a fault, not at the end of the invoice, is no walk.
  const records::RecordStatus status = records::InvoicePositionUnit().LastStatus();
  // Ok means the walk ran into another invoice's position; the other two mean that no further
  // record was there.
  return status == records::kStatusOk || status == records::kStatusEndOfFile ||
         status == records::kStatusKeyNotFound;
}

// Leaves the text unit on the record found, which callers then delete or update. False does not
// tell a missing text line from a failed read.
bool FindText(std::int32_t invoice, std::int32_t position, InvoiceTextRecord& text) {
  text.Clear();
  text.Set(InvoiceTextRecord::kInvoice, invoice);
  text.Set(InvoiceTextRecord::kPosition, position);
  records::InvoiceTextUnit().SetKeyNumber(0);
  return records::InvoiceTextUnit().GetRecord(records::kGetEqual, text);
}

// Stock of the article raised by quantity; an article not on file (a text
// position) is left alone.
bool MoveStock(const InvoicePositionRecord& position, double quantity) {
  if (position.IsTextPosition() || quantity == 0) return true;
  ArticleRecord article;
  if (records::ChangeArticleStock(position.Text(InvoicePositionRecord::kArticle), quantity, article)) return true;
  // A blank number left in article is taken as "not on file"; with the number filled in, the
  // failure goes back to the caller and drops the whole change.
  return article.Text(ArticleRecord::kNumber) == std::string(10, ' ');  // not on file: nothing to move
}

// Goes by the number and VAT rate in the record given, so both must be set before the call. The
// sum is rounded once at the end: three parts of 0.333 make 0.999 and so 1.00, not 0.99. The net
// is set even after a broken walk, so the result must be checked before the invoice is stored.
bool SetNetFromPositions(InvoiceRecord& invoice, bool netPrices) {
  double net = 0;
  const double rate = invoice.Value(InvoiceRecord::kVatRate);
  const bool walked = ForEachPosition(invoice.Get(InvoiceRecord::kNumber), [&](const InvoicePositionRecord& p) {
    net += p.Net(rate, netPrices);
    return true;
  });
  invoice.SetValue(InvoiceRecord::kNet, tools::RoundToCents(net));
  return walked;
}

// Three cases: without after the position is deleted, without before it is inserted, with both it
// is updated; with neither the change fails. stored counts only when the result is true.
bool WritePosition(PositionChange& change, std::int32_t& stored) {
  if (!change.after) {
    stored = 0;
    if (!change.before) return false;
    // The stock given back is the quantity stored now.
    if (!records::InvoicePositionUnit().GetDirect(change.beforePosition, *change.before)) return false;
    InvoiceTextRecord text;
    // A text line that is not found does not stop the delete; one that is found must go, or it
    // would be left without its position.
    if (change.before->IsTextPosition() &&
        FindText(change.before->Get(InvoicePositionRecord::kInvoice),
                 change.before->Get(InvoicePositionRecord::kPosition), text) &&
        !records::InvoiceTextUnit().DeleteRecord(records::InvoiceTextUnit().GetPosition()))
      return false;
    return records::InvoicePositionUnit().DeleteRecord(change.beforePosition);
  }
  InvoicePositionRecord& after = *change.after;
  const std::int32_t invoice = after.Get(InvoicePositionRecord::kInvoice);
  // The number shown in the dialog may have been taken by another program since, so a proposed one
  // is fetched again inside the transaction. A typed number is kept as it is.
  if (!change.before && change.proposedNumber) {
    const std::optional<std::int32_t> next =
        NextPositionNumber(invoice, after.IsTextPosition() ? PositionKind::kText : PositionKind::kArticle);
    if (!next) return false;
    after.Set(InvoicePositionRecord::kPosition, *next);
  }
  // Has to follow the renumbering above, so that the text line gets the number the position is
  // really stored under.
  if (change.text) {
    change.text->Set(InvoiceTextRecord::kInvoice, invoice);
    change.text->Set(InvoiceTextRecord::kPosition, after.Get(InvoicePositionRecord::kPosition));
  }
  if (change.before) {
    // Only the position as the dialog read it is written over: the quantity
    // given back to the stock is then the stored one.
    InvoicePositionRecord current;
    if (!records::InvoicePositionUnit().GetDirect(change.beforePosition, current) ||
        !records::StillAsRead(records::InvoicePositionUnit(), current.bytes, change.before->bytes) ||
        !records::InvoicePositionUnit().UpdateRecord(after))
      return false;
    stored = change.beforePosition;
  } else {
    if (!records::InvoicePositionUnit().InsertRecord(after)) return false;
    stored = records::InvoicePositionUnit().GetPosition();
    // 0 is also the answer after a delete, so it cannot stand for a stored position and counts as
    // a failure.
    if (stored == 0) return false;
  }
  if (!change.text) return true;
  // A text line the dialog did not find is inserted, never written over
  // another; one it read is written over only as it read it.
  if (!change.before || !change.textBefore) return records::InvoiceTextUnit().InsertRecord(*change.text);
  InvoiceTextRecord found;
  // Looked up under the old number, as the text line is still filed there. The lookup also puts
  // the unit on the record that UpdateRecord below writes over.
  if (!FindText(invoice, change.before->Get(InvoicePositionRecord::kPosition), found)) {
    records::InvoiceTextUnit().ShowLastStatus();
    return false;
  }
  return records::StillAsRead(records::InvoiceTextUnit(), found.bytes, change.textBefore->bytes) &&
         records::InvoiceTextUnit().UpdateRecord(*change.text);
}

}  // namespace

// change is a copy that WritePosition amends: it fills in a new number and, on a delete, the
// position as stored now. The steps after it rely on these values.
std::optional<std::int32_t> ApplyPositionChange(std::int32_t invoicePosition, PositionChange change,
                                                const PriceRules& rules) {
  records::RecordTransaction group;
  if (!group.Begun()) return {};
  std::int32_t stored = 0;
  if (!WritePosition(change, stored)) return std::nullopt;
  if (rules.stockKeeping) {
    // The old quantity goes back before the new one is taken: 5 changed to 8 of one article moves
    // +5 and then -8, together -3. With another article each gets its own share. On a delete,
    // before is the record just read again: 5 in the dialog but 8 on file gives back 8.
    if (change.before && !MoveStock(*change.before, change.before->Get(InvoicePositionRecord::kQuantity)))
      return std::nullopt;
    if (change.after && !MoveStock(*change.after, -change.after->Get(InvoicePositionRecord::kQuantity)))
      return std::nullopt;
  }
  InvoiceRecord invoice;
  // Read inside the transaction and only now, so that just the net is changed on the header as it
  // stands on file.
  if (!records::InvoiceUnit().GetDirect(invoicePosition, invoice)) return std::nullopt;
  if (!SetNetFromPositions(invoice, rules.netPrices) || !records::InvoiceUnit().UpdateRecord(invoice)) return std::nullopt;
  if (!group.Commit()) return std::nullopt;
  // 0 after a delete is a success too, so callers must test for nullopt and not for the value.
  return stored;
}

bool PositionGone() { return records::RecordGone(records::InvoicePositionUnit()); }

// Like PositionGone, goes by how the unit was left, so ask before using the unit again.
bool InvoiceGone() { return records::RecordGone(records::InvoiceUnit()); }

std::optional<std::int32_t> StoreInvoiceHeader(std::int32_t invoicePosition, InvoiceRecord& invoice,
                                               const InvoiceRecord& asRead, bool proposedNumber, bool netPrices) {
  records::RecordTransaction group;
  if (!group.Begun()) return {};
  // Put back on success and failure alike, for the unit is shared and others go on with the key it
  // had.
  const std::int16_t keyNumber = records::InvoiceUnit().KeyNumber();
  std::int32_t position = invoicePosition;
  bool stored = false;
  if (invoicePosition == 0) {
    const std::optional<std::int32_t> next = proposedNumber ? NextInvoiceNumber() : invoice.Get(InvoiceRecord::kNumber);
    // The number must be in the record before the net is set, because the positions are looked up
    // under it. invoice is the caller's record, so the new number and net are seen there too.
    if (next) invoice.Set(InvoiceRecord::kNumber, *next);
    stored = next && SetNetFromPositions(invoice, netPrices) && records::InvoiceUnit().InsertRecord(invoice);
    if (stored) position = records::InvoiceUnit().GetPosition();
    stored = stored && position != 0;
  } else {
    // Only the invoice as the screen read it is written over.
    InvoiceRecord current;
    // The order carries the check: GetDirect puts the unit on the stored record, StillAsRead
    // compares it, and only then may UpdateRecord write over it.
    stored = records::InvoiceUnit().GetDirect(invoicePosition, current) &&
             records::StillAsRead(records::InvoiceUnit(), current.bytes, asRead.bytes) &&
             SetNetFromPositions(invoice, netPrices) && records::InvoiceUnit().UpdateRecord(invoice);
  }
  records::InvoiceUnit().SetKeyNumber(keyNumber);
  if (!stored || !group.Commit()) return std::nullopt;
  return position;
}

bool BookInvoice(std::int32_t invoicePosition, records::CashBookRecord& entry, const InvoiceRecord* proposedFrom) {
  records::RecordTransaction group;
  if (!group.Begun()) return {};
  InvoiceRecord invoice;
  if (!records::InvoiceUnit().GetDirect(invoicePosition, invoice)) return false;
  if (invoice.Get(InvoiceRecord::kCashBookEntry) > 0) return false;  // booked meanwhile
  if (proposedFrom && !records::StillAsRead(records::InvoiceUnit(), invoice.bytes, proposedFrom->bytes)) return false;
  std::int32_t entryPosition = 0;
  // Inserted first because the entry gets its number only here, and the invoice has to keep that
  // number. If the update of the invoice then fails, the entry is dropped with the transaction.
  if (!cashbookentry::InsertCashBookEntry(entry, entryPosition)) return false;
  invoice.Set(InvoiceRecord::kCashBookEntry, entry.Get(records::CashBookRecord::kNumber));
  if (!records::InvoiceUnit().UpdateRecord(invoice)) return false;
  return group.Commit();
}

std::optional<std::int32_t> CopyInvoice(std::int32_t source, const char (&today)[8]) {
  records::RecordTransaction group;
  if (!group.Begun()) return {};
  const std::int16_t keyNumber = records::InvoiceUnit().KeyNumber();
  InvoiceRecord header;
  header.Clear();
  header.Set(InvoiceRecord::kNumber, source);
  records::InvoiceUnit().SetKeyNumber(records::kInvoiceNumberKey);
  // A new number is fetched only when the source is on file; otherwise next stays empty and every
  // later step is skipped.
  const std::optional<std::int32_t> next =
      records::InvoiceUnit().GetRecord(records::kGetEqual, header) ? NextInvoiceNumber() : std::nullopt;
  const std::int32_t target = next.value_or(0);
  bool copied = next.has_value();
  std::int32_t position = 0;
  if (copied) {
    header.Set(InvoiceRecord::kNumber, target);
    header.SetText(InvoiceRecord::kStatus, "  ");
    header.Set(InvoiceRecord::kCashBookEntry, 0);
    // today has 8 characters and no terminator, so the length must be given.
    header.SetText(InvoiceRecord::kDate, std::string_view(today, 8));
    copied = records::InvoiceUnit().InsertRecord(header);
    if (copied) position = records::InvoiceUnit().GetPosition();
  }
  // Positions keep their numbers and change only the invoice, so position 3 of the source becomes
  // position 3 of the copy. The walk does not run into the copies, as it ends at the first
  // position of another invoice.
  copied = copied && position != 0 && ForEachPosition(source, [&](const InvoicePositionRecord& p) {
    const std::int32_t number = p.Get(InvoicePositionRecord::kPosition);
    InvoicePositionRecord copy = p;
    copy.Set(InvoicePositionRecord::kInvoice, target);
    InvoiceTextRecord text;
    const bool hasText = FindText(source, number, text);
    if (!records::InvoicePositionUnit().InsertRecord(copy)) return false;
    if (hasText) {
      text.Set(InvoiceTextRecord::kInvoice, target);
      if (!records::InvoiceTextUnit().InsertRecord(text)) return false;
    }
    // Back onto the source's position for the next step of the walk.
    InvoicePositionRecord again;
    // The insert has moved the unit onto the copy; kGetNext from there would leave the source. If
    // the source's position cannot be read again, the walk stops and the copy is dropped.
    return PositionFrom(source, number, again, records::kGetEqual);
  });
  records::InvoiceUnit().SetKeyNumber(keyNumber);
  if (!copied || !group.Commit()) return std::nullopt;
  return position;
}

bool DeleteInvoice(std::int32_t invoicePosition) {
  records::RecordTransaction group;
  if (!group.Begun()) return {};
  InvoiceRecord invoice;
  if (!records::InvoiceUnit().GetDirect(invoicePosition, invoice)) return false;
  // Taken from the stored header, so the positions deleted are those of the record that goes at
  // the end.
  const std::int32_t number = invoice.Get(InvoiceRecord::kNumber);
  InvoicePositionRecord rec;
  // Always the first remaining position: deleting moves the walk on.
  while (PositionFrom(number, 0, rec, records::kGetGreaterOrEqual)) {
    const std::int32_t position = records::InvoicePositionUnit().GetPosition();
    InvoiceTextRecord text;
    if (FindText(number, rec.Get(InvoicePositionRecord::kPosition), text) &&
        !records::InvoiceTextUnit().DeleteRecord(records::InvoiceTextUnit().GetPosition()))
      return false;
    // Each pass must remove one position, or the loop would find the same one again; a failure
    // therefore ends the delete at once.
    if (position == 0 || !records::InvoicePositionUnit().DeleteRecord(position)) return false;
  }
  // The loop also ends on a failed read. The header may go only when the status shows that no
  // positions are left, otherwise some would remain without their invoice.
  const records::RecordStatus status = records::InvoicePositionUnit().LastStatus();
  if (status != records::kStatusOk && status != records::kStatusEndOfFile && status != records::kStatusKeyNotFound)
    return false;
  if (!records::InvoiceUnit().DeleteRecord(invoicePosition)) return false;
  return group.Commit();
}

}  // namespace programs::invoicing
