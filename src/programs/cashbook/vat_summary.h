// The VAT summary: the entries of a date range summed by VAT rate (at most
// 11 rates), per rate the net income and its VAT, the net expense and its
// VAT and their differences, with a total line; shown on screen, printable.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/real48/real48.h"
#include "programs/cashbook/report_common.h"

namespace programs::cashbook {

using platform::real48::Real48;

inline constexpr std::int16_t kVatRateRows = 11;

struct VatRateRow {
  Real48 rate;
  char mark = ' ';  // '%' once an entry of this rate was summed
  Real48 incomeNet, incomeVat, expenseNet, expenseVat, netDifference, vatDifference;
  // The two nets while summing; the fields above follow with ComputeVatRow.
  double incomeSum = 0, expenseSum = 0;
};

struct VatRateTable {
  std::array<VatRateRow, kVatRateRows> rows{};  // rows 1..11 are rows[0..10]
  std::int16_t count = 0;                       // rates found
  std::array<Real48, 6> totals{};               // per amount column
  // Entries whose rate found no row (the twelfth and further rates).
  std::int32_t unlistedEntries = 0;
};

VatRateTable& VatRates();
void ClearVatRateTable(VatRateTable& t);
std::int16_t FindVatRateRow(const VatRateTable& t, const Real48& rate);  // 1-based, 0 = none
// Marks row i (1-based) and computes its nets from the sums, then the VAT
// columns and differences.
void ComputeVatRow(VatRateTable& t, std::int16_t i);
// ComputeVatRow for every summed row, then the totals.
void ComputeVatRows(VatRateTable& t);
void ComputeVatTotals(VatRateTable& t);
// Income nets cut to whole units (toward zero), totals again.
void TruncateIncomeNets(VatRateTable& t);
std::int16_t LastVatRowField(const VatRateTable& t);

// Sums the entries from..to by date into the rows of their rates; a rate
// without a row gets one at its sorted place while fewer than 11 are
// listed, so that collecting and summing take one walk. Entries of
// further rates are counted in unlistedEntries. onEntry after each entry,
// whose false stops the summing. False when stopped or a read failed.
bool SumVatRates(VatRateTable& t, std::string_view fromDate, std::string_view toDate,
                 const std::function<bool()>& onEntry);

// The summary on masks 21 (dialog and result), 41 (nothing found), 42 (help).
void ShowVatSummary(const ListState& list);

void InitVatSummaryUnit();
void ResetVatSummary();

}  // namespace programs::cashbook
