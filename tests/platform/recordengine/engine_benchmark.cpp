// Throughput of the record engine: a get-next walk over a million cash-book
// entries through the call against the same walk as a bare SQLite statement
// over the same index with the engine's settings, and inserts with and
// without a transaction (also under --benchmark_repetitions).
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <string>

#include "engine_fixture.h"

namespace recordengine_test {
namespace {

// The fill, the count each walk must reach and the items reported all use this number, so changing
// it here keeps them in step.
constexpr int kWalkRecords = 1'000'000;
constexpr int kTransactionInserts = 100'000;
constexpr int kSingleInserts = 100'000;

double callWalkSeconds = 0;
double rawWalkSeconds = 0;

// Every field derives from n, so each build yields the same file. Entry 29 has the date 20010602,
// kind "E ", partner 29 and cost type "0029". The day stays within 1 to 28 and so exists in every
// month.
Bytes Entry(int n) {
  char date[9];
  std::snprintf(date, sizeof date, "%04d%02d%02d", 2000 + n % 28, 1 + n % 12, 1 + n % 28);
  char cost[5];
  std::snprintf(cost, sizeof cost, "%04d", n % 40);
  return CashRecord(n, date, n % 2 ? "E " : "A ", n % 500, cost);
}

// Numbers run from 1 to count without repeats, so the unique key 0 refuses none of them. A failed
// open or insert aborts the program, because timing a partly filled file would mean nothing.
void Fill(const char* name, int count, bool inTransaction) {
  Handle kb;
  if (kb.Open(name) != re::kStatusOk) std::abort();
  if (inTransaction) Simple(re::kOpBeginTransaction);
  for (int n = 1; n <= count; ++n)
    if (kb.Insert(Entry(n)) != re::kStatusOk) std::abort();
  if (inTransaction) Simple(re::kOpEndTransaction);
  kb.Close();
}

// The file of the walks, built once when the first walk runs.
void NeedWalkFile() {
  // Both walks call this for each key and again for each repetition; the flag lets only the first
  // call pay for the build.
  static bool built = false;
  if (built) return;
  built = true;
  std::printf("building WALK.000 with %d records ...\n", kWalkRecords);
  Create("WALK.000", kCashBook);
  Fill("WALK.000", kWalkRecords, true);
  // Makes the engine drop what it holds from the fill, so that the walks open the file anew.
  re::ResetRecordEngine();
}

void WalkThroughCall(benchmark::State& state) {
  NeedWalkFile();
  int key = static_cast<int>(state.range(0));
  for (auto _ : state) {
    Handle kb;
    kb.Open("WALK.000");
    Bytes data(96), keyBuffer(255);
    std::int16_t length = 96;
    int seen = 0;
    // The clock starts after the open and stops before the close, so only the gets are measured.
    auto start = std::chrono::steady_clock::now();
    std::int16_t status = kb.Raw(re::kOpGetFirst, data, length, keyBuffer, key);
    while (status == re::kStatusOk) {
      ++seen;
      // The length goes in as the room in the buffer and can come back as the length of the record
      // found, so it is set again before each call.
      length = 96;
      status = kb.Raw(re::kOpGetNext, data, length, keyBuffer, key);
    }
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // A walk that broke off on some other status would look fast; it counts only if it saw every
    // record and then met the end of the file.
    if (seen != kWalkRecords || status != re::kStatusEndOfFile) state.SkipWithError("walk incomplete");
    // Each iteration overwrites the value, so the summary in main shows the last walk over key 0,
    // not a mean.
    if (key == 0) callWalkSeconds = seconds;
    state.SetIterationTime(seconds);
    kb.Close();
  }
  state.SetItemsProcessed(state.iterations() * kWalkRecords);
}

void WalkRawStatement(benchmark::State& state) {
  NeedWalkFile();
  int key = static_cast<int>(state.range(0));
  sqlite3* db = nullptr;
  sqlite3_open_v2("WALK.000", &db, SQLITE_OPEN_READONLY, nullptr);
  // The engine's settings for a record file (recordfile.cpp, database.cpp).
  sqlite3_exec(db, "PRAGMA temp_store = MEMORY; PRAGMA cache_size = -8192; PRAGMA mmap_size = 1073741824", nullptr,
               nullptr, nullptr);
  // CROSS JOIN keeps SQLite from swapping the tables: it walks the key table in order of value and
  // sequence and looks up each record by position, as a get-next walk must. Key 2 reads from table
  // key2.
  std::string sql = "SELECT r.data FROM key" + std::to_string(key) +
                    " AS x CROSS JOIN records AS r ON r.pos = x.pos ORDER BY x.k, x.seq";
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr);
  Bytes data(96);
  for (auto _ : state) {
    int seen = 0;
    auto start = std::chrono::steady_clock::now();
    while (sqlite3_step(statement) == SQLITE_ROW) {
      // The copy gives this side the same work as the call, which also delivers each record into
      // the caller's buffer. SQLite's own pointer holds only until the next step.
      std::memcpy(data.data(), sqlite3_column_blob(statement, 0),
                  static_cast<std::size_t>(sqlite3_column_bytes(statement, 0)));
      ++seen;
    }
    // Rewinds the statement so that the next iteration starts at the first row again; it is
    // prepared only once.
    sqlite3_reset(statement);
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (seen != kWalkRecords) state.SkipWithError("walk incomplete");
    if (key == 0) rawWalkSeconds = seconds;
    state.SetIterationTime(seconds);
  }
  sqlite3_finalize(statement);
  sqlite3_close(db);
  state.SetItemsProcessed(state.iterations() * kWalkRecords);
}

// Each run fills a file of its own; the count goes on over repetitions,
// which call this again.
void Inserts(benchmark::State& state, bool inTransaction, int count) {
  // Both kinds of insert share the counter, so the first two runs may fill TRX0.000 and ONE1.000.
  // No run meets a file that an earlier one has filled.
  static int run = 0;
  for (auto _ : state) {
    // Creating the file is left out of the time; the open and close inside Fill are part of it.
    state.PauseTiming();
    std::string name = (inTransaction ? "TRX" : "ONE") + std::to_string(run++) + ".000";
    Create(name, kCashBook);
    state.ResumeTiming();
    Fill(name.c_str(), count, inTransaction);
  }
  state.SetItemsProcessed(state.iterations() * count);
}

void InsertsInOneTransaction(benchmark::State& state) { Inserts(state, true, kTransactionInserts); }
void InsertsEachOnItsOwn(benchmark::State& state) { Inserts(state, false, kSingleInserts); }

}  // namespace
}  // namespace recordengine_test

int main(int argc, char** argv) {
  using namespace recordengine_test;
  benchmark::Initialize(&argc, argv);
  // Must outlive the benchmarks, since they name their files relative to the current directory.
  TempDataDir dir;
  // Key 0 is unique. Key 2 joins kind, partner and date, which repeat together every 10500
  // entries, so its walk passes through runs of about 95 duplicates.
  for (int key : {0, 2}) {
    benchmark::RegisterBenchmark("GetNextThroughCall", WalkThroughCall)
        ->Arg(key)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("GetNextRawStatement", WalkRawStatement)
        ->Arg(key)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
  }
  benchmark::RegisterBenchmark("Insert100000InOneTransaction", InsertsInOneTransaction)
      ->Iterations(1)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Insert100000EachOnItsOwn", InsertsEachOnItsOwn)
      ->Iterations(1)->Unit(benchmark::kMillisecond);
  benchmark::RunSpecifiedBenchmarks();
  // The raw time stays 0 when a filter leaves out that walk on key 0; the test then avoids a
  // division by zero.
  if (rawWalkSeconds > 0)
    std::printf("get-next over %d records on key 0: call %.3f s, raw statement %.3f s, ratio %.2f\n",
                kWalkRecords, callWalkSeconds, rawWalkSeconds, callWalkSeconds / rawWalkSeconds);
  benchmark::Shutdown();
  return 0;
}
