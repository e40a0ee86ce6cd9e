// Byte layouts and clear rules of the shared records.
#include <gtest/gtest.h>

#include <string>

#include "shared/records/booking_text_file.h"
#include "shared/records/cash_book_file.h"
#include "shared/records/cost_type_file.h"
#include "shared/records/customer_file.h"
#include "shared/records/supplier_file.h"

namespace {

using namespace records;

// The bytes of a record that are not blank, as "offset:value" pairs.
template <class Record>
std::string NonBlank(const Record& rec) {
  // Zero bytes are listed too, as "14:0 ", since only the blank counts as empty here. The result
  // can be compared directly with the text that Zeros builds.
  std::string out;
  for (std::size_t i = 0; i < rec.bytes.size(); ++i)
    if (rec.bytes[i] != ' ') out += std::to_string(i) + ":" + std::to_string(rec.bytes[i]) + " ";
  return out;
}

// Zeros(14, 4) gives "14:0 15:0 16:0 17:0 ", with the closing blank that NonBlank also writes, so
// several ranges can be joined with +. They must be joined in rising order.
std::string Zeros(std::size_t from, std::size_t count) {
  std::string out;
  for (std::size_t i = from; i < from + count; ++i) out += std::to_string(i) + ":0 ";
  return out;
}

TEST(SharedRecordsTest, ClearRulesBlankTheTextsAndZeroTheNumbers) {
  CashBookRecord cash;
  // Filled with a byte that is neither blank nor zero, so a byte that ClearRecord leaves out
  // appears in the list.
  cash.bytes.fill(0xAA);
  CashBookUnit().ClearRecord(cash);
  EXPECT_EQ(NonBlank(cash), Zeros(14, 4) + Zeros(82, 12));  // the number stays four blanks

  CostTypeRecord cost;
  CostTypeUnit().ClearRecord(cost);
  EXPECT_EQ(NonBlank(cost), Zeros(34, 12));

  BookingTextRecord text;
  text.bytes.fill(0);
  BookingTextUnit().ClearRecord(text);
  EXPECT_EQ(NonBlank(text), "");

  CustomerRecord customer;
  CustomerUnit().ClearRecord(customer);
  EXPECT_EQ(NonBlank(customer), Zeros(0, 4) + Zeros(630, 8));

  SupplierRecord supplier;
  SupplierUnit().ClearRecord(supplier);
  EXPECT_EQ(NonBlank(supplier), Zeros(0, 4) + Zeros(390, 8));
}

TEST(SharedRecordsTest, FieldsLieWhereTheFilesHoldThem) {
  CashBookRecord cash;
  CashBookUnit().ClearRecord(cash);
  // Numbers lie low byte first: 0x01020304 puts 0x04 at offset 0 and 0x01 at offset 3. The partner
  // -2 is 0xFFFFFFFE, hence 0xFE at 14 and 0xFF at 17.
  cash.Set(CashBookRecord::kNumber, 0x01020304);
  cash.Set(CashBookRecord::kPartner, -2);
  // A text shorter than its field is filled up with blanks, so "A" reads back as "A ".
  cash.SetText(CashBookRecord::kKind, "A");
  cash.SetText(CashBookRecord::kCostType, "4900xx");  // cut to its width
  cash.SetValue(CashBookRecord::kAmount, 12.5);
  EXPECT_EQ(cash.bytes[0], 0x04);
  EXPECT_EQ(cash.bytes[3], 0x01);
  EXPECT_EQ(cash.bytes[14], 0xFE);
  EXPECT_EQ(cash.bytes[17], 0xFF);
  EXPECT_EQ(cash.Text(CashBookRecord::kKind), "A ");
  EXPECT_EQ(cash.Text(CashBookRecord::kCostType), "4900");
  EXPECT_EQ(cash.bytes[42], ' ');  // the text after it untouched
  EXPECT_EQ(cash.Value(CashBookRecord::kAmount), 12.5);
  EXPECT_EQ(cash.bytes[88], 129 + 3);  // 12.5 = 1.5625 * 2^3

  SupplierRecord supplier;
  SupplierUnit().ClearRecord(supplier);
  // The value takes two bytes, and -1 sets both of them to 0xFF.
  supplier.Set(SupplierRecord::kValue15, -1);
  supplier.SetText(SupplierRecord::kLetterSalutation, "Sehr geehrte Damen und Herren,");
  EXPECT_EQ(supplier.bytes[396], 0xFF);
  EXPECT_EQ(supplier.bytes[397], 0xFF);
  EXPECT_EQ(supplier.bytes[578], 'S');
  EXPECT_EQ(supplier.Text(AddressFields::kReserved), std::string(60, ' '));
  CustomerRecord customer;
  // Here the record is blanked by hand, without the clear rules, because only the place of the one
  // number matters.
  customer.bytes.fill(' ');
  customer.Set(CustomerRecord::kValue15, 7);
  EXPECT_EQ(customer.bytes[636], 7);
}

}  // namespace
