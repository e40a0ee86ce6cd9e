// The short business report: revenues, cost of goods, personnel and other
// costs by ranges of cost types, total costs and the provisional result,
// each for the month and the year of the report date, and two ratios;
// summed on screen, printed as one page.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "programs/cashbook/report_common.h"
#include "shared/tools/print_page.h"

namespace programs::cashbook {

// The report's lines, in the order of the screen and the print.
enum BwaLine { kRevenues, kCostOfGoods, kPersonnel, kOtherCosts, kTotalCosts, kResult, kBwaLines };

struct BwaValues {
  std::array<double, kBwaLines> month{};
  std::array<double, kBwaLines> year{};
  double returnOnSales = 0;  // percent
  double tradeMargin = 0;    // percent
};

// The number in characters 5 and 6 of a JJJJMMTT date.
std::int16_t MonthOfDate(std::string_view date);
// 'E' adds the amount to the year value, 'A' subtracts it, other kinds
// change nothing; the month value likewise when both dates share a month.
void AddBwaAmount(double& month, double& year, double amount, char kind, std::string_view entryDate,
                  std::string_view reportDate);

// Which lines a cost type enters (bounds included; the parameter's cost
// type counts as other costs in addition to its range).
struct BwaLines {
  bool revenues = false, costOfGoods = false, personnel = false, otherCosts = false;
};
BwaLines LinesOfCostType(std::string_view costType, std::string_view otherCostType);

// Adds one entry (gross) and recomputes totals, result and ratios.
void AddBwaEntry(BwaValues& v, const records::CashBookRecord& rec, std::string_view reportDate,
                 std::string_view otherCostType);

// Sums the entries of 1 January to the report date by date (key 1);
// onEntry after each entry is added, whose false stops it. False when stopped or a
// read failed.
bool SumBwaReport(BwaValues& v, std::string_view reportDate, std::string_view otherCostType,
                  const std::function<bool()>& onEntry);

// The dialog and summing on mask 24 (help 29, stop question 30).
void RunBwaReport(const ListState& list);

// The page, asked for on mask 7.
void PrintBwaReport(std::string_view reportDate, const BwaValues& v, std::string& outputName);
// The page on an open output, after the printer initialisation; sender
// holds the texts of QD.PRM 500-504.
void WriteBwaReport(tools::PrintPage& page, std::string_view reportDate, const BwaValues& v,
                    const std::array<std::string, 5>& sender);

void ResetBwaReport();

}  // namespace programs::cashbook
