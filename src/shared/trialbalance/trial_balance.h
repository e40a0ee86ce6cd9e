// The trial balance: the cash-book entries of a date range summed per cost
// type and stored in the cost types, an 8-row list of the cost types with
// their sums, and the printed list with or without the sums. The cost-type
// program runs the same compute and print with its own masks, its own net
// flag and its own list output.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <functional>
#include <vector>

#include "shared/tools/print_page.h"

namespace trialbalance {

// The sums of one computation before they are written.
struct TrialBalanceSums {
  struct CostTypeSums {
    std::string number;
    double income = 0;
    double expense = 0;
  };
  std::vector<CostTypeSums> costTypes;  // in the cost-type file's key order
  double incomeVat = 0;
  double expenseVat = 0;
};

// Date dialog on `mask` (fields 1 from, 2 to, 3 progress), summing and
// writing the sums. True when the sums were computed and written; false
// after Esc (the stored sums stay as they were) or a failed read.
bool ComputeTrialBalance(std::int16_t mask, bool net);

// The summing alone, over the entries from..to (JJJJMMTT) by date; every
// entry first calls onEntry, whose false stops the summing (false).
bool SumTrialBalance(std::string_view fromDate, std::string_view toDate, bool net, TrialBalanceSums& sums,
                     const std::function<bool()>& onEntry);
// Writes the sums into the cost types (each changed record once), the VAT
// totals into the cost types of QD.PRM 114 (income) and 113 (expense).
void StoreTrialBalance(const TrialBalanceSums& sums);

// The list window on `mask`; F5 prints it with the sums.
void ShowTrialBalanceList(std::int16_t mask, bool net, std::string& outputName);

// The printed cost-type list, asked for on mask 7.
void PrintTrialBalance(bool withSums, bool net, std::string& outputName);
// The same on an open output.
void WriteTrialBalance(tools::PrintPage& page, bool withSums, bool net);

// The date range shared by the compute and the print.
std::string TrialBalanceFromDate();
std::string TrialBalanceToDate();
void SetTrialBalanceDates(std::string_view fromDate, std::string_view toDate);
void ResetTrialBalance();

}  // namespace trialbalance
