// The customer program over 100,000 addresses, on the headless console:
// the start-up to the first shown list, and an Alt-S search by each of the
// four keys (number, Kurzname, PLZ, Ort), timed less the start-up.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "address_fixture.h"
#include "shared/records/record_manager.h"
#include "support/bench_timing.h"

namespace {

namespace headless = platform::console::headless;
namespace addresses = programs::addresses;
using Clock = std::chrono::steady_clock;

constexpr int kAddresses = 100'000;

testsupport::TempDir& Dir() {
  static testsupport::TempDir dir;
  return dir;
}

const addresses::AddressKind& Kind() { return addresses::kCustomerProgram; }

// Address i: Kurzname, PLZ and Ort spread so that each order differs from
// the number order.
void FillAddress(int i, addresses::AddressRecord& rec) {
  using R = addresses::AddressRecord;
  addresses::ClearAddressRecord(Kind(), rec);
  rec.Set(R::kNumber, i);
  const int spread = (i * 7919) % kAddresses;
  rec.SetText(R::kShortName, "Kunde " + std::to_string(spread));
  rec.SetText(R::kName1, "Firma " + std::to_string(i));
  rec.SetText(R::kPostcode, std::to_string(10000 + spread % 89999));
  rec.SetText(R::kTown, "Ort " + std::to_string(spread % 5000));
}

// The data directory, made once: the set-up with the program's mask file,
// then 100,000 customers in one transaction.
bool MakeDataDirectory() {
  static const bool made = [] {
    platform::console::UseHeadless();
    std::filesystem::create_directories(Dir() / "data");
    if (const ::testing::AssertionResult made = testsupport::PrepareDataDirectory(Dir() / "data", {"QDMODKU"});
        !made) {
      std::fprintf(stderr, "set-up failed: %s\n", made.message());
      return false;
    }
    std::filesystem::current_path(Dir() / "data");
    const auto start = Clock::now();
    addresses::test::ResetAllModules();
    records::RecordFileUnit& unit = Kind().unit();
    if (!unit.OpenFile() || records::BeginTransaction() != records::kStatusOk) return false;
    addresses::AddressRecord rec;
    for (int i = 1; i <= kAddresses; ++i) {
      FillAddress(i, rec);
      if (!unit.InsertRecord(rec.bytes)) return false;
    }
    if (records::EndTransaction() != records::kStatusOk) return false;
    addresses::test::ResetAllModules();
    std::fprintf(stderr, "%d addresses stored in %.1f s\n", kAddresses,
                 std::chrono::duration<double>(Clock::now() - start).count());
    platform::dos::SetProgramDirectory(Dir() / "bin");
    return true;
  }();
  return made;
}

// One run from fresh modules; true when the program ended by itself.
bool Run(const std::string& script) {
  platform::console::UseHeadless();
  return testsupport::RunScenario([] { return addresses::RunAddressProgram(Kind()); }, script);
}

double Seconds(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// Start-up to the first key wait (the list shown).
void BM_StartUpToFirstList(benchmark::State& state) {
  if (!MakeDataDirectory()) return state.SkipWithError("no data directory");
  for (auto _ : state) {
    if (Run("")) return state.SkipWithError("the program ended without waiting for a key");
  }
  state.SetLabel(headless::ScreenLine(6));
}

// Alt-S on the key's field (Down moves from the number to the next one), a
// value in the middle of the order and Enter: the list filled from the
// record found. The iteration time is the run less the start-up.
void BM_SearchByKey(benchmark::State& state) {
  if (!MakeDataDirectory()) return state.SkipWithError("no data directory");
  static const char* const kValues[] = {"\"50000\"", "\"Kunde 5\"", "\"5\"", "\"Ort 25\""};
  const int k = static_cast<int>(state.range(0));
  std::string script = "Alt-S";
  for (int i = 0; i < k; ++i) script += " Down";
  script += std::string(" Ctrl-E ") + kValues[k] + " Enter";
  const double startUp = testsupport::MeanSeconds(5, [] { Run(""); });
  for (auto _ : state) {
    const auto start = Clock::now();
    if (Run(script)) return state.SkipWithError("the program ended during the search");
    state.SetIterationTime(std::max(0.0, Seconds(start) - startUp));
  }
  state.SetLabel(headless::ScreenLine(6));
  state.counters["startup_ms"] = startUp * 1000;
}

}  // namespace

BENCHMARK(BM_StartUpToFirstList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchByKey)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

BENCHMARK_MAIN();
