// The five records that several programs share: cash-book entries, cost
// types, booking-text proposals, customers and suppliers. Dates are the
// eight characters JJJJMMTT; an empty text is all blanks.
#pragma once

#include "shared/records/record_bytes.h"

namespace records {

struct CashBookRecord : RecordBytes<96> {
  static constexpr Int32Field kNumber{0};
  static constexpr TextField kDate{4, 8};
  static constexpr TextField kKind{12, 2};  // "E " income, "A " expense
  static constexpr Int32Field kPartner{14};  // customer for "E ", supplier for "A ", 0 = none
  static constexpr TextField kInvoiceNumber{18, 20};
  static constexpr TextField kCostType{38, 4};
  static constexpr TextField kText{42, 40};
  static constexpr RealField kVatRate{82};  // percent
  static constexpr RealField kAmount{88};   // net
  static constexpr TextField kPaymentKind{94, 1};  // K, B or P
  static constexpr TextField kReserved{95, 1};

  // Blanks, partner, VAT rate and amount 0; the number stays four blanks
  // until the writer sets it.
  void Clear();
};

struct CostTypeRecord : RecordBytes<46> {
  static constexpr TextField kNumber{0, 4};
  static constexpr TextField kName{4, 30};
  static constexpr RealField kIncomeSum{34};
  static constexpr RealField kExpenseSum{40};

  void Clear();  // blanks, both sums 0
};

struct BookingTextRecord : RecordBytes<62> {
  static constexpr TextField kLetter{0, 2};  // letter A-Z and a blank
  static constexpr TextField kText{2, 60};

  void Clear();  // blanks
};

// The first 370 bytes of customers and suppliers.
struct AddressFields {
  static constexpr Int32Field kNumber{0};
  static constexpr TextField kSalutation{4, 40};
  static constexpr TextField kShortName{44, 20};
  static constexpr TextField kName1{64, 40};
  static constexpr TextField kName2{104, 40};
  static constexpr TextField kPostBox{144, 40};
  static constexpr TextField kStreet{184, 40};
  static constexpr TextField kPostcode{224, 8};
  static constexpr TextField kTown{232, 40};
  static constexpr TextField kTelephone{272, 20};
  static constexpr TextField kTelefax{292, 20};
  static constexpr TextField kText11{312, 40};
  static constexpr TextField kText12{352, 8};
  static constexpr TextField kText13{360, 10};
  static constexpr TextField kReserved{638, 60};
};

struct CustomerRecord : RecordBytes<698>, AddressFields {
  static constexpr TextField kTextLine1{370, 60};
  static constexpr TextField kTextLine2{430, 60};
  static constexpr TextField kTextLine3{490, 60};
  static constexpr TextField kPlaceholderValue{550, 20};  // KULINU of letters
  static constexpr TextField kLetterSalutation{570, 60};
  static constexpr RealField kValue14{630};
  static constexpr Int16Field kValue15{636};

  void Clear();  // blanks, number, value 14 and value 15 0
};

struct SupplierRecord : RecordBytes<698>, AddressFields {
  static constexpr TextField kPlaceholderValue{370, 20};  // LIKUNU of letters
  static constexpr RealField kValue14{390};
  static constexpr Int16Field kValue15{396};
  static constexpr TextField kTextLine1{398, 60};
  static constexpr TextField kTextLine2{458, 60};
  static constexpr TextField kTextLine3{518, 60};
  static constexpr TextField kLetterSalutation{578, 60};

  void Clear();  // blanks, number, value 14 and value 15 0
};

}  // namespace records
