#include "shared/cashbookentry/shown_amount.h"

#include <cmath>

#include "shared/cashbookentry/cash_book_entry.h"
#include "shared/tools/numbers.h"

namespace cashbookentry {

namespace {

// A typed amount this close to the two-decimal form the field showed is
// the shown one: far below a cent, far above the noise of the conversion.
constexpr double kSameAmount = 0.004;

}  // namespace

ShownAmount::ShownAmount(const Real48& stored, const Real48& vatRate, bool net)
    : known_(true),
      stored_(stored),
      shown_(net ? stored : GrossOf(stored, vatRate)),
      shownCents_(tools::RoundToCents(shown_.ToDouble())),
      vatRate_(vatRate),
      net_(net) {}

bool ShownAmount::Unchanged(const Real48& typed, const Real48& vatRate, bool net) const {
  return known_ && net == net_ && vatRate == vatRate_ && std::fabs(typed.ToDouble() - shownCents_) < kSameAmount;
}

Real48 ShownAmount::NetToStore(const Real48& typed, const Real48& vatRate, bool net) const {
  if (Unchanged(typed, vatRate, net)) return stored_;
  return net ? typed : NetOf(typed, vatRate);
}

}  // namespace cashbookentry
