// Records put into a data directory before a program runs, and read back
// after it. Each helper opens the file through its unit and leaves the unit
// reset (file closed), so the program starts on it as on a fresh file.
//
//   testsupport::AddCashBookEntries({{1, "20240105", "E ", 10, 16}});
//   testsupport::StoreRecord(records::ArticleUnit(), article);
//   auto stored = testsupport::StoredRecords<records::CashBookRecord>(records::CashBookUnit());
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "shared/records/booking_text_file.h"
#include "shared/records/cash_book_file.h"
#include "shared/records/closing_text_file.h"
#include "shared/records/cost_type_file.h"
#include "shared/records/customer_file.h"
#include "shared/records/record_file_unit.h"
#include "shared/records/supplier_file.h"

namespace testsupport {

// Inserts the records; a failed open or insert fails the test.
template <typename Record>
void StoreRecords(records::RecordFileUnit& unit, std::vector<Record> recs) {
  ASSERT_TRUE(unit.OpenFile()) << unit.FileName();
  for (Record& rec : recs) ASSERT_TRUE(unit.InsertRecord(rec.bytes)) << unit.FileName();
  unit.Reset();
}
template <typename Record>
void StoreRecord(records::RecordFileUnit& unit, Record rec) {
  StoreRecords(unit, std::vector<Record>{rec});
}

// Every record of the file in the order of key 0 (empty when it does not open).
template <typename Record>
std::vector<Record> StoredRecords(records::RecordFileUnit& unit) {
  std::vector<Record> out;
  unit.Reset();
  if (!unit.OpenFile()) return out;
  Record rec;
  rec.Clear();
  for (bool ok = unit.GetRecord(12, rec.bytes); ok; ok = unit.GetRecord(6, rec.bytes)) out.push_back(rec);
  unit.Reset();
  return out;
}

struct CashBookEntry {
  std::int32_t number;
  const char* date;  // JJJJMMTT
  const char* kind;  // "E " or "A "
  double net;
  double vatRate = 0;
  std::int32_t partner = 0;
  const char* costType = "    ";
  const char* payment = "K";
  const char* text = "";
};

records::CashBookRecord CashBookEntryRecord(const CashBookEntry& e);
void AddCashBookEntries(const std::vector<CashBookEntry>& entries);
void AddCustomer(std::int32_t number, const char* name1, const char* town, const char* shortName = "");
void AddSupplier(std::int32_t number, const char* name1, const char* town);
void AddCostType(const char* number, const char* name);
void AddBookingText(char letter, const char* text);
// A closing text of a document kind ("RE", "AB", ...), active or kept.
void AddClosingText(const char* kind, std::int32_t number, const char* text, bool active = true);

}  // namespace testsupport
