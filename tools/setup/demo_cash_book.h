// The example company's cash book: entries made from a table of patterns
// (data/demo/kassenbuch.txt) with a fixed seed, so that every set-up makes
// the same year. A plan can also make any number of entries from the same
// patterns, for tests and benchmarks with a large cash book.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "shared/records/shared_records.h"

namespace setup {

struct EntryPattern {
  std::string kind;           // "E " income, "A " expense
  std::string costType;       // CP437
  std::string text;           // CP437; "%M" becomes the month's name
  double vatRate = 0;         // whole percent in the table
  std::string paymentKinds;   // one or more of K, B, P; each entry takes one
  std::int64_t minCents = 0;  // net amount range
  std::int64_t maxCents = 0;
  int perYear = 0;
  int day = 0;                         // 0: random working days (no holidays); else this day spread over the months
  bool anyPartner = false;             // any customer ("E ") or supplier ("A ")
  std::vector<std::int32_t> partners;  // else one of these; none when empty
  std::string where;                   // source line, for messages
};

// Reads and checks the pattern table. False with a message on any fault.
bool ReadEntryPatterns(const std::filesystem::path& file, std::vector<EntryPattern>& patterns, std::ostream& errors);

inline constexpr std::uint64_t kDemoSeed = 19460101;

struct CashBookPlan {
  // The last day of the twelve months the entries cover (31.12. of a year:
  // that calendar year).
  std::chrono::year_month_day lastDay{};
  std::size_t count = 0;  // 0: each pattern's count per year; else this many, chosen by those weights
  std::uint64_t seed = kDemoSeed;
};

struct DemoEntry {
  std::string date;  // JJJJMMTT
  const EntryPattern* pattern = nullptr;
  std::int32_t partner = 0;
  std::int64_t cents = 0;
  char paymentKind = 'K';
  std::uint32_t reference = 0;  // the supplier's invoice number
};

// The entries of the plan in date order (entries of one day in the order
// they were made).
std::vector<DemoEntry> PlanCashBook(std::span<const EntryPattern> patterns, const CashBookPlan& plan,
                                    std::span<const std::int32_t> customers, std::span<const std::int32_t> suppliers);

// The record of an entry under its number. Income from a customer gets the
// next of our invoice numbers ("JJJJ-0001"; invoices counts them), expense
// to a supplier the supplier's invoice number.
void MakeCashBookRecord(const DemoEntry& entry, std::int32_t number, int& invoices, records::CashBookRecord& rec);

}  // namespace setup
