// Clear rules of the shared records: blanks, then the numeric fields 0.
#include "shared/records/shared_records.h"

namespace records {

namespace {
const platform::real48::Real48 kZero{};
}  // namespace

void CashBookRecord::Clear() {
  FillBlanks();
  Set(kPartner, 0);
  Set(kVatRate, kZero);
  Set(kAmount, kZero);
}

void CostTypeRecord::Clear() {
  FillBlanks();
  Set(kIncomeSum, kZero);
  Set(kExpenseSum, kZero);
}

void BookingTextRecord::Clear() { FillBlanks(); }

void CustomerRecord::Clear() {
  FillBlanks();
  Set(kNumber, 0);
  Set(kValue14, kZero);
  Set(kValue15, 0);
}

void SupplierRecord::Clear() {
  FillBlanks();
  Set(kNumber, 0);
  Set(kValue14, kZero);
  Set(kValue15, 0);
}

}  // namespace records
