// The customer program over 100,000 addresses, on the headless console:
// the start-up to the first shown list, and Alt-S searches by each of the
// four keys (number, Kurzname, PLZ, Ort): one run makes 100 searches of
// different values, so that the run less the start-up stands far above
// the start-up's own spread, which is printed beside it.
#include <benchmark/benchmark.h>

#include <algorithm>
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

constexpr int kSearches = 100;

// The value of search j by key k, spread over the key's order.
std::string SearchValue(int k, int j) {
  switch (k) {
    case 0: return std::to_string(1 + j * 997 % kAddresses);
    case 1: return "Kunde " + std::to_string(j * 1999 % kAddresses);
    case 2: return std::to_string(10000 + j * 877 % 89999);
    default: return "Ort " + std::to_string(j * 47 % 5000);
  }
}

// What the list's first row shows of the address a search for value found:
// the value itself, but for the Kurzname, which the list does not show, the
// name of its address.
std::string ShownOnTop(int k, const std::string& value) {
  if (k == 0 || k == 2) return value;
  const std::string number = value.substr(value.find(' ') + 1);
  if (k == 3) return "Ort " + number;
  for (int i = 1; i <= kAddresses; ++i)
    if ((i * 7919) % kAddresses == std::stoi(number)) return "Firma " + std::to_string(i) + " ";
  return value;
}

// Alt-S on the key's field (Down moves from the number to the next one), a
// value and Enter: the list filled from the record found; kSearches of them
// in one run. The iteration time is the run less the start-up, per search.
void BM_SearchByKey(benchmark::State& state) {
  if (!MakeDataDirectory()) return state.SkipWithError("no data directory");
  const int k = static_cast<int>(state.range(0));
  std::string script;
  for (int j = 0; j < kSearches; ++j) {
    // The search mask opens on the field of the order shown: only the
    // first search moves to the key's field.
    script += "Alt-S";
    for (int i = 0; j == 0 && i < k; ++i) script += " Down";
    script += " Ctrl-E \"" + SearchValue(k, j) + "\" Enter ";
  }
  std::vector<double> startUps;
  for (int i = 0; i < 9; ++i) startUps.push_back(testsupport::MeanSeconds(1, [] { Run(""); }));
  const double startUp = testsupport::Median(startUps);
  const auto [low, high] = std::minmax_element(startUps.begin(), startUps.end());
  for (auto _ : state) {
    const auto start = Clock::now();
    if (Run(script)) return state.SkipWithError("the program ended during the searches");
    state.SetIterationTime((Seconds(start) - startUp) / kSearches);
  }
  const std::string last = SearchValue(k, kSearches - 1);
  if (headless::ScreenLine(6).find(ShownOnTop(k, last)) == std::string::npos)
    return state.SkipWithError(("the last search did not find " + last + ": " + headless::ScreenLine(6)).c_str());
  state.SetLabel(headless::ScreenLine(6));
  state.counters["startup_ms"] = startUp * 1000;
  state.counters["startup_spread_ms"] = (*high - *low) * 1000;
}

}  // namespace

BENCHMARK(BM_StartUpToFirstList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchByKey)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

BENCHMARK_MAIN();
