// The floor of the cash book's reports: the date key of QDKB.000 walked in
// C over a bare SQLite connection with the engine's settings, each record
// read and its 6-byte reals decoded as the reports decode them, summed as
// the VAT summary and the trial balance sum. The totals every measure of a
// report must agree on, so that compared times are of the same work.
#pragma once

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <span>
#include <string>
#include <unordered_map>
#include <utility>

#include "platform/real48/real48.h"
#include "shared/records/shared_records.h"
#include "support/engine_floor.h"

namespace reportfloor {

using records::CashBookRecord;

// What each measure of a report must agree on.
struct Totals {
  std::int64_t rows = 0;
  double income = 0;     // the nets (VAT summary) or amounts (trial balance) of "E" entries
  double expense = 0;    // the same of "A" entries
  double incomeVat = 0;  // trial balance only
  double expenseVat = 0;
};

inline bool Near(double a, double b) {
  return std::fabs(a - b) <= 1e-6 * std::max({1.0, std::fabs(a), std::fabs(b)});
}

inline bool Same(const Totals& a, const Totals& b) {
  return a.rows == b.rows && Near(a.income, b.income) && Near(a.expense, b.expense) &&
         Near(a.incomeVat, b.incomeVat) && Near(a.expenseVat, b.expenseVat);
}

inline std::string Describe(const Totals& t) {
  char text[200];
  std::snprintf(text, sizeof text, "rows %lld income %.2f expense %.2f vat %.2f/%.2f", static_cast<long long>(t.rows),
                t.income, t.expense, t.incomeVat, t.expenseVat);
  return text;
}

using testsupport::OpenLikeTheEngine;

inline double RealAt(const std::uint8_t* data, std::size_t offset) {
  return platform::real48::LoadDouble(std::span<const std::uint8_t, 6>(data + offset, 6));
}

inline char KindOf(const std::uint8_t* data) { return static_cast<char>(data[CashBookRecord::kKind.offset]); }

// The date key from the first date on, each row's record read, the walk
// ended after the last date (both JJJJMMTT, bound as the stored bytes).
template <typename PerEntry>
std::int64_t WalkDateKey(sqlite3* db, const char* from, const char* to, PerEntry perEntry) {
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v2(db,
                     "SELECT r.data FROM key1 AS x CROSS JOIN records AS r ON r.pos = x.pos WHERE x.k >= ?1"
                     " ORDER BY x.k, x.seq",
                     -1, &stmt, nullptr);
  sqlite3_bind_blob(stmt, 1, from, 8, SQLITE_STATIC);
  std::int64_t rows = 0;
  while (sqlite3_step(stmt) == SQLITE_ROW) {
    const auto* data = static_cast<const std::uint8_t*>(sqlite3_column_blob(stmt, 0));
    if (sqlite3_column_bytes(stmt, 0) < static_cast<int>(CashBookRecord::kLength)) continue;
    if (std::memcmp(data + CashBookRecord::kDate.offset, to, 8) > 0) break;
    ++rows;
    perEntry(data);
  }
  sqlite3_finalize(stmt);
  return rows;
}

// The nets per rate and kind that the VAT summary shows.
inline Totals VatSummaryFloor(sqlite3* db, const char* from, const char* to) {
  std::map<std::array<std::uint8_t, 6>, std::array<double, 2>> perRate;
  Totals t;
  t.rows = WalkDateKey(db, from, to, [&](const std::uint8_t* data) {
    std::array<std::uint8_t, 6> rate;
    std::memcpy(rate.data(), data + CashBookRecord::kVatRate.offset, 6);
    const double net = RealAt(data, CashBookRecord::kAmount.offset);
    const char kind = KindOf(data);
    if (kind == 'E') perRate[rate][0] += net;
    if (kind == 'A') perRate[rate][1] += net;
  });
  for (const auto& [rate, sums] : perRate) t.income += sums[0], t.expense += sums[1];
  return t;
}

// The gross income and expense sums of one cost type, by its 4 bytes.
using CostTypeSums = std::unordered_map<std::uint32_t, std::array<double, 2>>;

// The gross sums per cost type and the two VAT totals of the trial balance;
// the sums per cost type also into sums, when given, net ones when net.
inline Totals TrialBalanceFloor(sqlite3* db, const char* from, const char* to, CostTypeSums* sums = nullptr,
                                bool net = false) {
  CostTypeSums perCostType;
  Totals t;
  t.rows = WalkDateKey(db, from, to, [&](const std::uint8_t* data) {
    std::uint32_t costType = 0;
    std::memcpy(&costType, data + CashBookRecord::kCostType.offset, 4);
    const double rate = RealAt(data, CashBookRecord::kVatRate.offset);
    const double amount = RealAt(data, CashBookRecord::kAmount.offset);
    const char kind = KindOf(data);
    const double factor = net ? 1 : rate / 100 + 1;
    if (kind == 'E') perCostType[costType][0] += factor * amount, t.incomeVat += rate / 100 * amount;
    if (kind == 'A') perCostType[costType][1] += factor * amount, t.expenseVat += rate / 100 * amount;
  });
  for (const auto& [costType, each] : perCostType) t.income += each[0], t.expense += each[1];
  if (sums) *sums = std::move(perCostType);
  return t;
}

}  // namespace reportfloor
