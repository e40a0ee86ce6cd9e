// Writing an entry into the cash book (QDKB.000) the way the cash book's
// entry screen does, for every program that books into it: the entry
// screen, the payment of an incoming invoice, the booking of an invoice.
//
// How another program writes an entry:
//
//   cashbookentry::CashBookEntry e;
//   e.kind = cashbookentry::EntryKind::kExpense;
//   e.date = invoice date (JJJJMMTT); e.invoiceNumber, e.text, e.partner;
//   e.vatRate = rate; e.net = cashbookentry::NetOf(gross, rate) or the net;
//   e.costType = cashbookentry::DefaultCostType(e.kind);  // or the chosen one
//   e.paymentKind = cashbookentry::DefaultPaymentKind();  // or the chosen one
//   records::CashBookRecord rec = cashbookentry::MakeCashBookRecord(e);
//   std::int32_t position = 0;
//   if (cashbookentry::InsertCashBookEntry(rec, position)) {
//     ... rec holds the number it was stored under (keep it in the invoice)
//   }
//
// QDKB.000 must be open (records::CashBookUnit().OpenFile()). The number is taken
// again at the insert, so a number shown beforehand (NextEntryNumber) may
// change when another program has booked meanwhile. A failed insert has
// shown the status box and stored nothing. Nothing here opens a
// transaction: a caller that writes more than the entry (invoicing: the
// entry and the invoice's entry number) brackets both itself with
// records::BeginTransaction / EndTransaction (AbortTransaction on failure).
// The cash-book file is left on key 0; a list on another key sets its key
// again.
#pragma once

#include <cstdint>
#include <string>

#include "platform/real48/real48.h"
#include "shared/records/shared_records.h"

namespace cashbookentry {

using platform::real48::Real48;

enum class EntryKind { kIncome, kExpense };  // "E " and "A "

// The number of a new entry: the highest number on file + 1; in an empty
// file QD.PRM 39, or 1 when that cannot be read. 0 when the last entry
// cannot be read (the status box has said so): never taken as an empty
// file. Reads into a record of its own (no caller's buffer changes);
// leaves the file on key 0.
std::int32_t NextEntryNumber();

// gross = net x (rate / 100 + 1), rate in percent; not cut to cents.
double GrossFactor(const Real48& vatRate);
// The same of a rate already decoded.
double GrossFactor(double vatRate);
Real48 GrossOf(const Real48& net, const Real48& vatRate);
Real48 NetOf(const Real48& gross, const Real48& vatRate);

// The defaults of a new entry from QD.PRM: the VAT rate (33, else 0); the
// cost type of an income (35) or an expense (34), its first four
// characters blank-padded, "" when the parameter cannot be read; the
// payment kind (first character of 38, else 'K').
Real48 DefaultVatRate();
std::string DefaultCostType(EntryKind kind);
char DefaultPaymentKind();

// What an entry holds besides its number. Texts longer than their field
// are cut, shorter ones blank-padded.
struct CashBookEntry {
  EntryKind kind = EntryKind::kIncome;
  std::string date;           // JJJJMMTT
  std::string invoiceNumber;  // up to 20
  std::string text;           // up to 40
  std::int32_t partner = 0;   // customer of an income, supplier of an expense, 0 = none
  Real48 vatRate;             // percent
  Real48 net;                 // stored as it is, not cut to cents
  std::string costType;       // up to 4
  char paymentKind = 'K';     // B, K or P
};

// Sets every field of the entry in rec; the number and the reserved byte
// stay as they are (an update keeps them).
void FillCashBookRecord(const CashBookEntry& entry, records::CashBookRecord& rec);
// A cleared record filled with the entry; its number is set at the insert.
records::CashBookRecord MakeCashBookRecord(const CashBookEntry& entry);

// Takes the next number into rec and inserts it; position := the new
// entry's position. False (status box shown, nothing stored) when the
// insert failed; rec keeps the number it tried.
[[nodiscard]] bool InsertCashBookEntry(records::CashBookRecord& rec, std::int32_t& position);

}  // namespace cashbookentry
