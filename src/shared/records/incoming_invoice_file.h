// The incoming invoices (QDER.000): the invoices received from suppliers,
// in date order, and the unit typed for IncomingInvoiceRecord (typed_unit.h).
// Amounts are stored net with their VAT rate; a paid invoice names the
// cash-book entry that paid it.
#pragma once

#include "shared/records/record_bytes.h"
#include "shared/records/typed_unit.h"

namespace records {

struct IncomingInvoiceRecord : RecordBytes<84> {
  static constexpr TextField kNumber{0, 14};  // the supplier's invoice number, free text
  static constexpr TextField kDate{14, 8};    // JJJJMMTT; key 0
  static constexpr TextField kText{22, 40};
  static constexpr RealField kVatRate{62};  // percent
  static constexpr RealField kAmount{68};   // net
  static constexpr TextField kPaid{74, 1};  // "J" paid; "N" or blank not paid
  static constexpr Int32Field kCashBookEntry{75};  // number of the paying entry, 0 = none
  static constexpr TextField kReserved{79, 1};
  static constexpr Int32Field kSupplier{80};  // 0 = none

  // Blanks; VAT rate, amount, cash-book entry and supplier 0.
  void Clear() {
    FillBlanks();
    const platform::real48::Real48 zero{};
    Set(kVatRate, zero);
    Set(kAmount, zero);
    Set(kCashBookEntry, 0);
    Set(kSupplier, 0);
  }
  bool IsPaid() const { return bytes[kPaid.offset] == 'J'; }
};

Unit<IncomingInvoiceRecord>& IncomingInvoiceUnit();

}  // namespace records
