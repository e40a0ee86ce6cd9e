// The VAT summary and the trial balance over a cash book of 1,000,000
// entries, each beside two measures of the same work over the same file:
// a raw SQLite query of the records table (amounts decoded by a registered
// function) and the floor, a walk of the date key in C with the 6-byte reals
// decoded as the reports decode them. Both raw connections have the
// engine's settings, the dates are bound as the stored bytes, and every
// measure must find the engine's row count and sums, or it reports an error
// instead of a time. Prints each report's time over its floor and query.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <array>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <cmath>
#include <map>
#include <unordered_map>
#include <string>

#include "platform/console/console.h"
#include "platform/real48/real48.h"
#include "platform/recordengine/recordengine.h"
#include "programs/cashbook/report_common.h"
#include "programs/cashbook/vat_summary.h"
#include "shared/trialbalance/trial_balance.h"
#include "shared/records/cash_book_file.h"
#include "shared/records/cost_type_file.h"
#include "shared/records/record_files.h"
#include "shared/records/record_manager.h"
#include "programs/cashbook/bench/report_floor.h"
#include "support/temp_dir.h"

namespace {

namespace cb = programs::cashbook;
using reportfloor::Describe;
using reportfloor::Same;
using reportfloor::Totals;
using records::CashBookRecord;

constexpr int kEntries = 1'000'000;
constexpr std::array<double, 4> kRates = {0, 7, 16, 19};
constexpr std::array<const char*, 8> kCostTypes = {"1576", "1776", "3100", "4120", "4600", "8300", "8400", "9000"};

testsupport::TempDir& Dir() {
  static testsupport::TempDir dir;
  return dir;
}

// The cash book, made once: entries written in date order, as a cash book
// is kept, over five years (the 1st to the 28th of each month), with four
// rates, eight cost types and both kinds.
void MakeCashBook() {
  static bool made = false;
  if (made) return;
  made = true;
  platform::console::UseHeadless();
  Dir().Enter();
  for (const records::RecordFileDescription* file : {&records::kCashBookFile, &records::kCostTypeFile})
    platform::recordengine::CreateRecordFile(records::TrimmedFileName(*file), records::DefinitionText(*file));
  if (!records::CashBookUnit().OpenFile() || !records::CostTypeUnit().OpenFile()) std::abort();
  records::BeginTransaction();
  for (const char* number : kCostTypes) {
    records::CostTypeRecord ct;
    ct.Clear();
    ct.SetText(records::CostTypeRecord::kNumber, number);
    ct.SetText(records::CostTypeRecord::kName, "Kostenart");
    if (!records::CostTypeUnit().InsertRecord(ct)) std::abort();
  }
  CashBookRecord rec;
  for (int i = 0; i < kEntries; ++i) {
    rec.Clear();
    char date[9];
    const int day = static_cast<int>(static_cast<std::int64_t>(i) * 5 * 12 * 28 / kEntries);
    std::snprintf(date, sizeof date, "%04d%02d%02d", 2020 + day / (12 * 28), 1 + day / 28 % 12, 1 + day % 28);
    rec.Set(CashBookRecord::kNumber, i + 1);
    rec.SetText(CashBookRecord::kDate, date);
    rec.SetText(CashBookRecord::kKind, i % 3 == 0 ? "A " : "E ");
    rec.SetText(CashBookRecord::kCostType, kCostTypes[static_cast<std::size_t>(i) % kCostTypes.size()]);
    rec.SetValue(CashBookRecord::kVatRate, kRates[static_cast<std::size_t>(i / 7) % kRates.size()]);
    rec.SetValue(CashBookRecord::kAmount, (i % 10000) / 100.0);
    rec.SetText(CashBookRecord::kPaymentKind, "K");
    if (!records::CashBookUnit().InsertRecord(rec)) std::abort();
  }
  records::EndTransaction();
}


constexpr char kFrom[] = "20200101";
constexpr char kTo[] = "20241231";

void Real48Function(sqlite3_context* ctx, int, sqlite3_value** argv) {
  const auto* data = static_cast<const std::uint8_t*>(sqlite3_value_blob(argv[0]));
  const int size = sqlite3_value_bytes(argv[0]);
  const int offset = sqlite3_value_int(argv[1]);
  if (data == nullptr || offset < 0 || offset + 6 > size) {
    sqlite3_result_null(ctx);
    return;
  }
  sqlite3_result_double(ctx, platform::real48::LoadDouble(std::span<const std::uint8_t, 6>(data + offset, 6)));
}

sqlite3* RawDatabase() {
  static sqlite3* db = nullptr;
  if (db == nullptr) {
    db = reportfloor::OpenLikeTheEngine((Dir() / "QDKB.000").string());
    sqlite3_create_function(db, "real48", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, Real48Function, nullptr,
                            nullptr);
  }
  return db;
}

// The range's dates bound as the bytes the records hold (a blob compares
// with a blob, never with text).
void BindDates(sqlite3_stmt* stmt) {
  sqlite3_bind_blob(stmt, 1, kFrom, 8, SQLITE_STATIC);
  sqlite3_bind_blob(stmt, 2, kTo, 8, SQLITE_STATIC);
}

// Rows of a grouped query: column 0 the kind byte, 1 the row count, 2 and
// 3 the sums of amount and VAT.
Totals RunQuery(const char* sql) {
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v2(RawDatabase(), sql, -1, &stmt, nullptr);
  BindDates(stmt);
  Totals t;
  while (sqlite3_step(stmt) == SQLITE_ROW) {
    const auto* kind = static_cast<const char*>(sqlite3_column_blob(stmt, 0));
    t.rows += sqlite3_column_int64(stmt, 1);
    const bool income = kind != nullptr && *kind == 'E';
    const bool expense = kind != nullptr && *kind == 'A';
    if (income) t.income += sqlite3_column_double(stmt, 2), t.incomeVat += sqlite3_column_double(stmt, 3);
    if (expense) t.expense += sqlite3_column_double(stmt, 2), t.expenseVat += sqlite3_column_double(stmt, 3);
  }
  sqlite3_finalize(stmt);
  return t;
}

Totals VatSummaryByEngine() {
  cb::VatRateTable table;
  Totals t;
  cb::SumVatRates(table, kFrom, kTo, [&t] {
    ++t.rows;
    return true;
  });
  for (const cb::VatRateRow& row : table.rows) t.income += row.incomeSum, t.expense += row.expenseSum;
  return t;
}

trialbalance::TrialBalanceSums TrialBalanceSums() {
  trialbalance::TrialBalanceSums sums;
  for (const char* number : kCostTypes) sums.costTypes.push_back({number, 0, 0});
  return sums;
}

Totals TrialBalanceByEngine() {
  trialbalance::TrialBalanceSums sums = TrialBalanceSums();
  Totals t;
  trialbalance::SumTrialBalance(kFrom, kTo, false, sums, [&t] {
    ++t.rows;
    return true;
  });
  for (const auto& ct : sums.costTypes) t.income += ct.income, t.expense += ct.expense;
  t.incomeVat = sums.incomeVat;
  t.expenseVat = sums.expenseVat;
  return t;
}

// The engine's totals of each report, taken once.
const Totals& EngineTotals(bool vat) {
  static const Totals vatTotals = (MakeCashBook(), VatSummaryByEngine());
  static const Totals balanceTotals = (MakeCashBook(), TrialBalanceByEngine());
  return vat ? vatTotals : balanceTotals;
}

// A measure that does not find the engine's rows and sums has measured
// other work: an error, not a time.
void Check(benchmark::State& state, const Totals& measured, bool vat) {
  const Totals& engine = EngineTotals(vat);
  state.counters["rows"] = static_cast<double>(measured.rows);
  if (!Same(measured, engine))
    state.SkipWithError(("not the engine's work: " + Describe(measured) + " against " + Describe(engine)).c_str());
}

// Each report walks under a held read, as in the program (its walk
// progress holds the reads).
void BM_VatSummary(benchmark::State& state) {
  MakeCashBook();
  for (auto _ : state) {
    platform::recordengine::HoldReads();
    cb::VatRateTable t;
    cb::SumVatRates(t, kFrom, kTo, {});
    platform::recordengine::ReleaseReads();
    cb::TruncateIncomeNets(t);
    benchmark::DoNotOptimize(t.totals);
  }
  Check(state, EngineTotals(true), true);
}

void BM_VatSummaryFloor(benchmark::State& state) {
  MakeCashBook();
  Totals t;
  for (auto _ : state) benchmark::DoNotOptimize(t = reportfloor::VatSummaryFloor(RawDatabase(), kFrom, kTo));
  Check(state, t, true);
}

void BM_VatSummaryRawSql(benchmark::State& state) {
  MakeCashBook();
  Totals t;
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        t = RunQuery("SELECT substr(data, 13, 1) AS kind, count(*), sum(real48(data, 88)), 0 FROM records"
                     " WHERE substr(data, 5, 8) BETWEEN ?1 AND ?2 GROUP BY substr(data, 83, 6), kind"));
  }
  Check(state, t, true);
}

void BM_TrialBalance(benchmark::State& state) {
  MakeCashBook();
  for (auto _ : state) {
    trialbalance::TrialBalanceSums sums = TrialBalanceSums();
    platform::recordengine::HoldReads();
    trialbalance::SumTrialBalance(kFrom, kTo, false, sums, {});
    platform::recordengine::ReleaseReads();
    trialbalance::StoreTrialBalance(sums);
    benchmark::DoNotOptimize(sums.incomeVat);
  }
  Check(state, EngineTotals(false), false);
}

void BM_TrialBalanceFloor(benchmark::State& state) {
  MakeCashBook();
  Totals t;
  for (auto _ : state) benchmark::DoNotOptimize(t = reportfloor::TrialBalanceFloor(RawDatabase(), kFrom, kTo));
  Check(state, t, false);
}

void BM_TrialBalanceRawSql(benchmark::State& state) {
  MakeCashBook();
  Totals t;
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        t = RunQuery("SELECT substr(data, 13, 1) AS kind, count(*),"
                     " sum((real48(data, 82) / 100 + 1) * real48(data, 88)), sum(real48(data, 82) / 100 * real48(data, 88))"
                     " FROM records WHERE substr(data, 5, 8) BETWEEN ?1 AND ?2 GROUP BY substr(data, 39, 4), kind"));
  }
  Check(state, t, false);
}

// The walk alone: every entry by date through the record unit, for what
// the reports add to it.
void BM_DateWalk(benchmark::State& state) {
  MakeCashBook();
  std::int64_t count = 0;
  for (auto _ : state) {
    records::CashBookUnit().SetKeyNumber(cb::kKeyDate);
    CashBookRecord rec;
    count = 0;
    bool more = records::CashBookUnit().GetRecord(12, rec);
    while (more) {
      ++count;
      more = records::CashBookUnit().GetRecord(6, rec);
    }
    benchmark::DoNotOptimize(count);
  }
  state.counters["rows"] = static_cast<double>(count);
}

// The same walk in C over the raw connection: the date key's rows in
// order, each joined to its record.
void BM_DateWalkRawSql(benchmark::State& state) {
  MakeCashBook();
  std::int64_t count = 0;
  for (auto _ : state) {
    std::int64_t bytes = 0;
    count = reportfloor::WalkDateKey(RawDatabase(), kFrom, kTo, [&bytes](const std::uint8_t* data) { bytes += data[0]; });
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["rows"] = static_cast<double>(count);
  if (count != kEntries) state.SkipWithError("the walk did not find every entry");
}

BENCHMARK(BM_DateWalk)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_DateWalkRawSql)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_VatSummary)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_VatSummaryFloor)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_VatSummaryRawSql)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_TrialBalance)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_TrialBalanceFloor)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_TrialBalanceRawSql)->Unit(benchmark::kMillisecond)->Iterations(3);

// The console report, and each report's time over its floor and its query.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs)
      if (!run.error_occurred) times_[run.benchmark_name()] = run.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
  void PrintRatios() const {
    for (const char* name : {"BM_VatSummary", "BM_TrialBalance"}) {
      const std::string report = std::string(name) + "/iterations:3";
      for (const char* other : {"Floor", "RawSql"}) {
        const std::string raw = std::string(name) + other + "/iterations:3";
        if (times_.count(report) && times_.count(raw) && times_.at(raw) > 0)
          std::printf("%s: %.2fx the %s\n", name, times_.at(report) / times_.at(raw),
                      std::string(other) == "Floor" ? "C walk of the date key" : "raw SQLite query");
      }
    }
  }

 private:
  std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios();
  benchmark::Shutdown();
  records::CashBookUnit().Reset();
  records::CostTypeUnit().Reset();
  platform::recordengine::ResetRecordEngine();
  return 0;
}
