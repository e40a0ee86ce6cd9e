// The evaluation menu's small on-screen evaluations: the cash-shortfall
// check, the turnover of one customer or supplier, and the balances by
// payment kind.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "programs/cashbook/report_common.h"

namespace programs::cashbook {

// The position of the first entry, in date order, at which the cash
// balance (entries paid 'K', gross, from 0) falls below zero at the cent;
// 0 when it never does or a read failed. Leaves the cash book on key 1.
std::int32_t FindCashShortfall();

struct PartnerTurnover {
  double sum = 0;
  std::int32_t count = 0;
};
// The entries of kind 'E' (customer) or 'A' (supplier) of one partner
// from..to, net or gross; onEntry after each one. Uses key 2.
PartnerTurnover SumPartnerTurnover(char kind, std::int32_t partner, std::string_view fromDate,
                                   std::string_view toDate, bool net, const std::function<void(const PartnerTurnover&)>& onEntry);

struct PaymentTotals {
  double cash = 0, bank = 0, post = 0;  // K, B, P
};
// Every entry in the file's current order, gross; onEntry after each one,
// whose false stops the walk (false then).
bool SumPaymentTotals(PaymentTotals& totals, const std::function<bool(const PaymentTotals&)>& onEntry);

// Mask 38 for customers (item 4) or suppliers (item 5).
void EvaluateCustomerTurnover(const ListState& list);
void EvaluateSupplierTurnover(const ListState& list);
// Mask 43.
void ShowPaymentTypeTotals();

void ResetQuickEvaluations();

}  // namespace programs::cashbook
