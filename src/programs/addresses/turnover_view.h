// The turnover of an address (mask 14, F6 in the entry screen): the sum
// and count of its cash-book entries, income for a customer and expense
// for a supplier, from one date to another. The dates are offered again
// for the rest of the run.
#pragma once

#include "programs/addresses/address_kind.h"

namespace programs::addresses {

void ShowAddressTurnover(AddressRecord address);

}  // namespace programs::addresses
