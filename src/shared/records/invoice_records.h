// The three records of the invoicing files: the invoice header (QDF1.000),
// its positions (QDF2.000) and the text lines of its text positions
// (QDF3.000). Positions and text lines are keyed by invoice number and
// position number together.
#pragma once

#include <string_view>

#include "shared/records/record_bytes.h"

namespace records {

struct InvoiceRecord : RecordBytes<68> {
  static constexpr Int32Field kNumber{0};
  static constexpr TextField kDate{4, 8};
  static constexpr TextField kStatus{12, 2};  // "  " open, "L ", "F ", "B " paid, "M1".."M3" dunned
  static constexpr Int32Field kCustomer{14};
  static constexpr Int32Field kCashBookEntry{18};  // 0 = not booked
  static constexpr RealField kNet{22};
  static constexpr RealField kVatRate{28};  // percent
  static constexpr TextField kDunningDate1{34, 8};
  static constexpr TextField kDunningDate2{42, 8};
  static constexpr TextField kDunningDate3{50, 8};
  static constexpr TextField kReserved{58, 10};

  // Blanks; number, customer, cash-book entry, net and VAT rate 0.
  void Clear();
};

// The text a text position carries in place of an article number.
inline constexpr std::string_view kTextPositionArticle = "TEXT      ";

struct InvoicePositionRecord : RecordBytes<28> {
  static constexpr Int32Field kInvoice{0};
  static constexpr Int32Field kPosition{4};
  static constexpr TextField kArticle{8, 10};
  static constexpr Int32Field kQuantity{18};  // 1 for a text position
  static constexpr RealField kPrice{22};      // net or gross as the program's price setting says

  // Blanks; both numbers, quantity and price 0.
  void Clear();
  bool IsTextPosition() const { return Text(kArticle) == kTextPositionArticle; }
  // Quantity x price, without the VAT when prices include it, rounded to cents.
  double Net(double vatRate, bool netPrices) const;
};

struct InvoiceTextRecord : RecordBytes<88> {
  static constexpr Int32Field kInvoice{0};
  static constexpr Int32Field kPosition{4};
  static constexpr TextField kText{8, 80};

  // Blanks; both numbers 0.
  void Clear();
};

}  // namespace records
