/*
 * Turns an invoice into a proposed income entry, lets the user correct it and passes it on to be
 * stored. The proposal, including its entry number, is complete before the mask opens, and the
 * mask edits that same record in place. When storing fails, the invoice is read again to choose
 * between the two messages.
 */
#include "programs/invoicing/booking.h"

#include <string>
#include <string_view>

#include "programs/invoicing/invoice_changes.h"
#include "programs/invoicing/invoicing_state.h"
#include "shared/cashbookentry/cash_book_entry.h"
#include "shared/mask/mask.h"
#include "shared/records/invoice_files.h"
#include "shared/reports/report_helpers.h"
#include "shared/tools/numbers.h"
#include "shared/tools/question_box.h"
#include "shared/tools/text.h"

namespace programs::invoicing {

namespace key = mask::key;
using records::CashBookRecord;
using records::CustomerRecord;
using records::InvoiceRecord;

namespace {
constexpr std::int16_t kBookingMask = 12;
constexpr std::int16_t kBookingFailedMask = 19;
constexpr std::int16_t kBookedMask = 31;

}  // namespace

bool InvoiceBookedNow(std::int32_t invoicePosition) {
  InvoiceRecord stored;
  // A failed read also gives false, so false does not prove that the invoice is unbooked.
  return records::InvoiceUnit().GetDirect(invoicePosition, stored) && stored.Get(InvoiceRecord::kCashBookEntry) > 0;
}

void ShowAlreadyBooked() { tools::ShowMessageMask(kBookedMask, ""); }

CashBookRecord ProposedEntry(const InvoiceRecord& invoice, const CustomerRecord& customer, const char (&today)[8]) {
  cashbookentry::CashBookEntry e;
  e.kind = cashbookentry::EntryKind::kIncome;
  e.date = std::string(today, 8);
  const std::int32_t number = invoice.Get(InvoiceRecord::kNumber);
  e.invoiceNumber = std::to_string(number);
  e.partner = invoice.Get(InvoiceRecord::kCustomer);
  e.vatRate = invoice.Get(InvoiceRecord::kVatRate);
  e.net = invoice.Get(InvoiceRecord::kNet);
  e.costType = cashbookentry::DefaultCostType(e.kind);
  e.paymentKind = cashbookentry::DefaultPaymentKind();
  std::string shortName = customer.Text(CustomerRecord::kShortName);
  tools::TrimText(shortName);
  const std::string date = invoice.Text(InvoiceRecord::kDate);
  // Short name Mustermann GmbH, number 1042 and date 20240315 give "Mustermann Rg. 1042 v.
  // 15.03.24": the name is cut to 10 characters after trimming, and substr(2, 6) drops the
  // century.
  e.text = shortName.substr(0, 10) + " Rg. " + tools::IntToText(number, 0) + " v. " +
           mask::FormatDate6(std::string_view(date).substr(2, 6));
  CashBookRecord entry = cashbookentry::MakeCashBookRecord(e);
  // May be 0 when no number can be had; the caller must check it before using the entry.
  entry.Set(CashBookRecord::kNumber, cashbookentry::NextEntryNumber());
  return entry;
}

bool BookInvoiceToCashBook(std::int32_t invoicePosition, const InvoiceRecord& invoice,
                           const CustomerRecord& customer) {
  CashBookRecord entry = ProposedEntry(invoice, customer, Invoicing().today);
  // No number to propose (the status box has said why): no booking screen.
  if (entry.Get(CashBookRecord::kNumber) == 0) return false;
  mask::ShowMask(kBookingMask);
  // The fields are bound to the entry's own bytes, so what is typed here is what BookInvoice
  // receives. Only date and text can be changed.
  mask::BindField(1, entry.Area(CashBookRecord::kDate));
  mask::BindField(2, entry.Area(CashBookRecord::kText));
  mask::DisplayFields(0);
  // Leaving the mask returns false without a message, whereas a failed booking shows a mask before
  // it returns false.
  if (!reports::EditFieldsUntil(key::kF10)) return false;
  if (BookInvoice(invoicePosition, entry, &invoice)) return true;
  // Booked by another program since the screen read it: it is booked, not
  // left unbooked.
  if (InvoiceBookedNow(invoicePosition))
    ShowAlreadyBooked();
  else
    tools::ShowMessageMask(kBookingFailedMask, "");  // with its beep
  return false;
}

}  // namespace programs::invoicing
