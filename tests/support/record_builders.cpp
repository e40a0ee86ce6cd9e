/*
 * Turns short test arguments into complete records and inserts them through the unit of the file
 * they belong to. Each builder clears a fresh record and then sets a few fields, so whatever it
 * does not set keeps its cleared content. The record then goes to StoreRecord or StoreRecords,
 * which open the unit, insert and reset it. CashBookEntryRecord stops before that step and hands
 * the record back, for a test that inserts it itself.
 */
#include "support/record_builders.h"

#include <string_view>

namespace testsupport {

records::CashBookRecord CashBookEntryRecord(const CashBookEntry& e) {
  using records::CashBookRecord;
  CashBookRecord rec;
  rec.Clear();
  rec.Set(CashBookRecord::kNumber, e.number);
  rec.SetText(CashBookRecord::kDate, e.date);
  rec.SetText(CashBookRecord::kKind, e.kind);
  rec.Set(CashBookRecord::kPartner, e.partner);
  rec.SetText(CashBookRecord::kCostType, e.costType);
  rec.SetText(CashBookRecord::kText, e.text);
  rec.SetValue(CashBookRecord::kVatRate, e.vatRate);
  rec.SetValue(CashBookRecord::kAmount, e.net);
  rec.SetText(CashBookRecord::kPaymentKind, e.payment);
  return rec;
}

void AddCashBookEntries(const std::vector<CashBookEntry>& entries) {
  std::vector<records::CashBookRecord> recs;
  for (const CashBookEntry& e : entries) recs.push_back(CashBookEntryRecord(e));
  // An empty list still opens the file and resets the unit, so a file that does not open fails the
  // test even then.
  StoreRecords(records::CashBookUnit(), recs);
}

namespace {

// Works for a record type that has these four field names, which customers and suppliers share.
template <typename Record>
Record Address(std::int32_t number, const char* name1, const char* town, const char* shortName) {
  Record rec;
  rec.Clear();
  rec.Set(Record::kNumber, number);
  rec.SetText(Record::kName1, name1);
  rec.SetText(Record::kTown, town);
  rec.SetText(Record::kShortName, shortName);
  return rec;
}

}  // namespace

void AddCustomer(std::int32_t number, const char* name1, const char* town, const char* shortName) {
  StoreRecord(records::CustomerUnit(), Address<records::CustomerRecord>(number, name1, town, shortName));
}

void AddSupplier(std::int32_t number, const char* name1, const char* town) {
  StoreRecord(records::SupplierUnit(), Address<records::SupplierRecord>(number, name1, town, ""));
}

void AddCostType(const char* number, const char* name) {
  records::CostTypeRecord rec;
  rec.Clear();
  rec.SetText(records::CostTypeRecord::kNumber, number);
  rec.SetText(records::CostTypeRecord::kName, name);
  StoreRecord(records::CostTypeUnit(), rec);
}

void AddBookingText(char letter, const char* text) {
  records::BookingTextRecord rec;
  rec.Clear();
  // The letter is padded with a blank to two characters ('K' gives "K "). The array has no
  // terminating zero, so the view needs its explicit length.
  const char key[] = {letter, ' '};
  rec.SetText(records::BookingTextRecord::kLetter, std::string_view(key, 2));
  rec.SetText(records::BookingTextRecord::kText, text);
  StoreRecord(records::BookingTextUnit(), rec);
}

void AddClosingText(const char* kind, std::int32_t number, const char* text, bool active) {
  using records::ClosingTextRecord;
  ClosingTextRecord rec;
  rec.Clear();
  rec.SetText(ClosingTextRecord::kKind, kind);
  rec.Set(ClosingTextRecord::kNumber, number);
  rec.SetText(ClosingTextRecord::kText, text);
  rec.SetText(ClosingTextRecord::kActive, active ? "J " : "N ");
  StoreRecord(records::ClosingTextUnit(), rec);
}

}  // namespace testsupport
