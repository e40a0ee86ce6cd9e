// The article record (QDAR.000): number, two description lines, purchase
// and sales price, supplier with order data, stock and unit. Kept by the
// article program; invoicing reads it and changes the stock.
#pragma once

#include "shared/records/record_bytes.h"

namespace records {

struct ArticleRecord : RecordBytes<208> {
  static constexpr TextField kNumber{0, 10};
  static constexpr TextField kDescription{10, 40};
  static constexpr TextField kDescription2{50, 40};
  static constexpr RealField kPurchasePrice{90};
  static constexpr RealField kSalesPrice{96};
  static constexpr Int32Field kSupplier{102};  // supplier number, 0 = none
  static constexpr TextField kOrderNumber{106, 10};
  static constexpr TextField kOrderDescription{116, 40};
  static constexpr TextField kOrderDescription2{156, 40};
  static constexpr RealField kStock{196};
  static constexpr TextField kUnit{202, 6};

  // Blanks; both prices, the stock and the supplier number 0.
  void Clear() {
    FillBlanks();
    const platform::real48::Real48 zero{};
    Set(kPurchasePrice, zero);
    Set(kSalesPrice, zero);
    Set(kSupplier, 0);
    Set(kStock, zero);
  }
};

}  // namespace records
