// The VAT summary and the trial balance over a cash book of 1,000,000
// entries, each beside a raw SQLite query that computes the same sums over
// the same file (the records table of the record engine, amounts decoded by
// a registered function). Prints the ratio of each report to its query.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <map>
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
#include "support/temp_dir.h"

namespace {

namespace cb = programs::cashbook;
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
  records::OpenCashBookFile();
  records::OpenCostTypeFile();
  records::BeginTransaction();
  for (const char* number : kCostTypes) {
    records::CostTypeRecord ct;
    ct.Clear();
    ct.SetText(records::CostTypeRecord::kNumber, number);
    ct.SetText(records::CostTypeRecord::kName, "Kostenart");
    records::InsertCostTypeRecord(ct);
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
    records::InsertCashBookRecord(rec);
  }
  records::EndTransaction();
}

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
    sqlite3_open_v2((Dir() / "QDKB.000").c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_create_function(db, "real48", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, Real48Function, nullptr,
                            nullptr);
  }
  return db;
}

// Rows of one query; the sums are kept so that the work is not dropped.
double RunQuery(const char* sql) {
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v2(RawDatabase(), sql, -1, &stmt, nullptr);
  sqlite3_bind_text(stmt, 1, "20200101", -1, SQLITE_STATIC);
  sqlite3_bind_text(stmt, 2, "20241231", -1, SQLITE_STATIC);
  double total = 0;
  while (sqlite3_step(stmt) == SQLITE_ROW) total += sqlite3_column_double(stmt, 2);
  sqlite3_finalize(stmt);
  return total;
}

void BM_VatSummary(benchmark::State& state) {
  MakeCashBook();
  for (auto _ : state) {
    cb::VatRateTable t;
    cb::SumVatRates(t, "20200101", "20241231", {});
    cb::TruncateIncomeNets(t);
    benchmark::DoNotOptimize(t.totals);
  }
}

// The rates in date order as the summary meets them, then the nets per
// rate and kind; the summary's VAT columns follow from these sums.
void BM_VatSummaryRawSql(benchmark::State& state) {
  MakeCashBook();
  for (auto _ : state) {
    benchmark::DoNotOptimize(RunQuery(
        "SELECT substr(data, 83, 6) AS rate, substr(data, 13, 1) AS kind, sum(real48(data, 88)) FROM records"
        " WHERE substr(data, 5, 8) BETWEEN ?1 AND ?2 GROUP BY rate, kind"));
  }
}

void BM_TrialBalance(benchmark::State& state) {
  MakeCashBook();
  for (auto _ : state) {
    trialbalance::TrialBalanceSums sums;
    for (const char* number : kCostTypes) sums.costTypes.push_back({number, 0, 0});
    trialbalance::SumTrialBalance("20200101", "20241231", false, sums, {});
    trialbalance::StoreTrialBalance(sums);
    benchmark::DoNotOptimize(sums.incomeVat);
  }
}

void BM_TrialBalanceRawSql(benchmark::State& state) {
  MakeCashBook();
  for (auto _ : state) {
    benchmark::DoNotOptimize(RunQuery(
        "SELECT substr(data, 39, 4) AS cost, substr(data, 13, 1) AS kind,"
        " sum((real48(data, 82) / 100 + 1) * real48(data, 88)), sum(real48(data, 82) / 100 * real48(data, 88))"
        " FROM records WHERE substr(data, 5, 8) BETWEEN ?1 AND ?2 GROUP BY cost, kind"));
  }
}

// The walk alone: every entry by date through the record unit, for what
// the reports add to it.
void BM_DateWalk(benchmark::State& state) {
  MakeCashBook();
  for (auto _ : state) {
    records::SetCashBookKeyNumber(cb::kKeyDate);
    CashBookRecord rec;
    std::int64_t count = 0;
    bool more = records::GetCashBookRecord(12, rec);
    while (more) {
      ++count;
      more = records::GetCashBookRecord(6, rec);
    }
    benchmark::DoNotOptimize(count);
  }
}

// The same walk as one query: the date key's rows in order, each joined to
// its record (what the engine's ordered reads do underneath).
void BM_DateWalkRawSql(benchmark::State& state) {
  MakeCashBook();
  for (auto _ : state) {
    benchmark::DoNotOptimize(RunQuery(
        "SELECT count(*), 0, sum(length(r.data)) FROM key1 k JOIN records r ON r.pos = k.pos"
        " WHERE ?1 <> ?2 ORDER BY k.k, k.seq"));
  }
}

BENCHMARK(BM_DateWalk)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_DateWalkRawSql)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_VatSummary)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_VatSummaryRawSql)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_TrialBalance)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_TrialBalanceRawSql)->Unit(benchmark::kMillisecond)->Iterations(3);

// The console report, and each report's time over its query's.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) times_[run.benchmark_name()] = run.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
  void PrintRatios() const {
    for (const char* name : {"BM_VatSummary", "BM_TrialBalance"}) {
      const std::string report = std::string(name) + "/iterations:3";
      const std::string raw = std::string(name) + "RawSql/iterations:3";
      if (times_.count(report) && times_.count(raw) && times_.at(raw) > 0)
        std::printf("%s: %.2fx the raw SQLite query (goal: within 3x)\n", name, times_.at(report) / times_.at(raw));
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
  records::ResetCashBookUnit();
  records::ResetCostTypeUnit();
  platform::recordengine::ResetRecordEngine();
  return 0;
}
