// The cash book over 1,000,000 entries (the demo company's year).
//
// The VAT summary and the trial balance of the real QDMODKB in an 80x25
// pseudo-terminal, each beside its floor (the date key walked in C with the
// reals decoded, report_floor.h) in the same run: the time from F10 to the
// finished report on the terminal, the bytes the terminal received
// meanwhile, and the ratio to the floor; medians of paired runs. The trial
// balance's net sums, as the program stored them in the cost types, must
// be the floor's.
//
// The trial balance is finished when its list shows. The VAT summary shows
// no such mark, so once the terminal has been quiet for a while an F5 asks
// for its print: the output prompt answers only when the summing is done
// (a key during the walk is taken and dropped), and the report's time ends
// with the last output before that quiet spell.
//
// The range delete of 1,000 entries in the middle of the file, run by the
// program on the headless console (its start-up measured apart and taken
// off), beside the same deletes through the record unit in one
// transaction on a twin of the file: each pair deletes the same range, a
// range of its own per pair.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>
#include <array>
#include <cstring>

#include "platform/console/console.h"
#include "platform/dos/clock.h"
#include "platform/dos/process.h"
#include "platform/recordengine/recordengine.h"
#include "programs/cashbook/bench/report_floor.h"
#include "programs/cashbook/cashbook_modules.h"
#include "shared/records/cash_book_file.h"
#include "shared/records/cost_type_file.h"
#include "shared/params/parameter_file.h"
#include "shared/params/parameter_numbers.h"
#include "shared/records/record_manager.h"
#include "programs/cashbook/bench/demo_data_directory.h"
#include "support/bench_timing.h"
#include "support/program_terminal.h"
#include "support/scenario.h"
#include "support/temp_dir.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t kEntries = 1'000'000;

namespace keys = testsupport::terminalkeys;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

testsupport::TempDir& Dir() {
  static testsupport::TempDir dir;
  return dir;
}

// The demo company's year, which the entries fill, and its first and last
// day as JJJJMMTT.
int DemoYear() {
  static const int year = platform::dos::CurrentDateTime().year - 1;
  return year;
}
std::string YearDay(const char* monthDay) { return std::to_string(DemoYear()) + monthDay; }

// The data directory, made once.
bool MakeDataDirectory() {
  static const bool made = cashbookbench::MakeDemoDataDirectory(Dir(), kEntries);
  return made;
}

// The program in a pseudo-terminal, its clock on the last day of the demo
// year (so the dialogs propose the whole year).
bool StartProgram(testsupport::ProgramTerminal& t) {
  return t.Start(SUITE_PROGRAM, {{"QD_FIXED_TIME", YearDay("1231") + "120000"}});
}

struct ReportRun {
  double seconds = 0;
  std::size_t terminalBytes = 0;
};

// Start-up to the list (the newest entry's number), F9 and the menu item.
bool OpenMenuItem(testsupport::ProgramTerminal& t, int item) {
  if (!StartProgram(t) || !t.WaitFor(std::to_string(kEntries), 20)) return false;
  t.Mark();
  t.Send(keys::kF9);
  if (!t.WaitFor("Auswertungen", 5)) return false;
  for (int i = 1; i < item; ++i) t.Send(keys::kDown);
  t.Send(keys::kEnter);
  return true;
}

bool RunVatSummary(ReportRun& run) {
  testsupport::ProgramTerminal t;
  if (!OpenMenuItem(t, 2) || !t.WaitFor("Umsatzsteuer-", 5)) return false;
  t.Mark();
  const auto start = Clock::now();
  t.Send(keys::kF10);
  for (;;) {
    t.WaitQuiet(0.3);
    const Clock::time_point last = t.LastOutput();
    const std::size_t bytes = t.BytesSinceMark();
    if (Seconds(last - start) > 120) return false;
    t.Send(keys::kF5);
    if (t.WaitFor("Listenausgabe", 1)) {
      run = {Seconds(last - start), bytes};
      return t.Quit();
    }
  }
}

bool RunTrialBalance(ReportRun& run) {
  testsupport::ProgramTerminal t;
  if (!OpenMenuItem(t, 6) || !t.WaitFor("Kassenbuch auswerten", 5)) return false;
  t.Mark();
  const auto start = Clock::now();
  t.Send(keys::kF10);
  if (!t.WaitFor("Pfeil/Bild", 120)) return false;
  run = {Seconds(t.LastOutput() - start), t.BytesSinceMark()};
  return t.Quit();
}

struct Figures {
  double floor = 0;
  std::int64_t floorRows = 0;
  ReportRun program;
};
Figures vatFigures, balanceFigures;

// The cost types' sums as the trial balance stored them must be the
// floor's, but for the two VAT accounts, which take the VAT totals; the
// text of the first that differs, empty when all agree.
std::string StoredSumsDiffer(const reportfloor::CostTypeSums& floor) {
  std::string outputVat, inputVat;
  if (!params::ReadParameter(params::kMainParameterFile, params::OutputVatAccountParameter, outputVat) ||
      !params::ReadParameter(params::kMainParameterFile, params::InputVatAccountParameter, inputVat))
    return "the VAT accounts are not in the parameters";
  outputVat.resize(4, ' ');
  inputVat.resize(4, ' ');
  records::CostTypeUnit().Reset();
  platform::recordengine::ResetRecordEngine();
  if (!records::CostTypeUnit().OpenFile()) return "QDKA.000 did not open";
  std::string differs;
  records::CostTypeRecord rec;
  rec.Clear();
  int compared = 0;
  for (bool more = records::CostTypeUnit().GetRecord(platform::recordengine::kOpGetFirst, rec); more && differs.empty();
       more = records::CostTypeUnit().GetRecord(platform::recordengine::kOpGetNext, rec)) {
    const std::string number = rec.Text(records::CostTypeRecord::kNumber);
    if (number == outputVat.substr(0, 4) || number == inputVat.substr(0, 4)) continue;
    std::uint32_t key = 0;
    std::memcpy(&key, rec.bytes.data() + records::CostTypeRecord::kNumber.offset, 4);
    const auto found = floor.find(key);
    const std::array<double, 2> sums = found == floor.end() ? std::array<double, 2>{0, 0} : found->second;
    if (!reportfloor::Near(rec.Value(records::CostTypeRecord::kIncomeSum), sums[0]) ||
        !reportfloor::Near(rec.Value(records::CostTypeRecord::kExpenseSum), sums[1]))
      differs = "cost type " + number + " holds " + std::to_string(rec.Value(records::CostTypeRecord::kIncomeSum)) +
                " / " + std::to_string(rec.Value(records::CostTypeRecord::kExpenseSum)) + ", the floor " +
                std::to_string(sums[0]) + " / " + std::to_string(sums[1]);
    ++compared;
  }
  records::CostTypeUnit().CloseFile();
  if (differs.empty() && compared == 0) differs = "no cost type compared";
  return differs;
}

// Each run beside a run of the floor; the medians of both. Each floor run
// opens the file anew, as each run of the program does: the first walk
// over a fresh memory map of the file pays for mapping its pages.
void Measure(benchmark::State& state, bool vat, Figures& figures) {
  if (!MakeDataDirectory()) return state.SkipWithError("no data directory");
  const std::string from = YearDay("0101"), to = YearDay("1231");
  std::vector<double> program, floor;
  reportfloor::CostTypeSums floorSums;
  for (auto _ : state) {
    sqlite3* db = reportfloor::OpenLikeTheEngine("QDKB.000");
    const auto start = Clock::now();
    const reportfloor::Totals totals = vat ? reportfloor::VatSummaryFloor(db, from.c_str(), to.c_str())
                                           : reportfloor::TrialBalanceFloor(db, from.c_str(), to.c_str(), &floorSums, true);
    floor.push_back(Seconds(Clock::now() - start));
    sqlite3_close(db);
    figures.floorRows = totals.rows;
    if (!(vat ? RunVatSummary(figures.program) : RunTrialBalance(figures.program)))
      return state.SkipWithError("the program did not finish the report, or did not end by itself");
    program.push_back(figures.program.seconds);
    state.SetIterationTime(figures.program.seconds);
    if (!vat) {
      if (const std::string differs = StoredSumsDiffer(floorSums); !differs.empty())
        return state.SkipWithError(differs.c_str());
    }
  }
  figures.floor = testsupport::Median(floor);
  figures.program.seconds = testsupport::Median(program);
  state.counters["floor_ms"] = figures.floor * 1000;
  state.counters["floor_rows"] = static_cast<double>(figures.floorRows);
  state.counters["terminal_kB"] = static_cast<double>(figures.program.terminalBytes) / 1000;
  state.counters["ratio"] = figures.floor > 0 ? figures.program.seconds / figures.floor : 0;
}

void BM_VatSummaryInTerminal(benchmark::State& state) { Measure(state, true, vatFigures); }
void BM_TrialBalanceInTerminal(benchmark::State& state) { Measure(state, false, balanceFigures); }

void PrintFigures(const char* name, const Figures& f) {
  if (f.floor <= 0) return;
  std::printf("%s over %lld entries: program %.3f s, C floor %.3f s, ratio %.2f (goal: within 1.5x), "
              "%zu bytes to the terminal (goal: below 200 kB), medians of paired runs\n",
              name, static_cast<long long>(f.floorRows), f.program.seconds, f.floor, f.program.seconds / f.floor,
              f.program.terminalBytes);
}

constexpr int kDeletes = 1000;

// One run of the program on the headless console with the script, from
// fresh modules; false when the script ran out (the program waits for a
// key), true when it ended by itself.
bool RunHeadless(const std::string& script) {
  platform::console::UseHeadless();
  return testsupport::RunScenario(programs::cashbook::RunCashBookProgram, script);
}

std::int32_t CountEntries() {
  records::CashBookUnit().Reset();
  platform::recordengine::ResetRecordEngine();
  if (!records::CashBookUnit().OpenFile()) return -1;
  const std::int32_t count = records::CashBookUnit().CountRecords();
  records::CashBookUnit().CloseFile();
  return count;
}

// The first number of the run's range: from the middle of the file on,
// 1,000 further for every run.
std::int32_t RangeStart(int run) { return static_cast<std::int32_t>(kEntries / 2) + 1 + run * kDeletes; }

double rangeDeleteSeconds = 0;
double transactionSeconds = 0;

// A copy of QDKB.000 as the set-up made it, in a directory of its own, for
// the deletes in one transaction; made once, before any delete.
std::filesystem::path TwinDirectory() {
  static const std::filesystem::path twin = [] {
    const std::filesystem::path dir = Dir() / "twin";
    std::filesystem::create_directories(dir);
    std::filesystem::copy_file("QDKB.000", dir / "QDKB.000", std::filesystem::copy_options::overwrite_existing);
    return dir;
  }();
  return twin;
}

// The walk of the program's range delete through the record unit: the
// entries from..from+kDeletes-1 deleted in one transaction; its seconds.
double DeleteInOneTransaction(std::int32_t from) {
  records::CashBookUnit().Reset();
  platform::recordengine::ResetRecordEngine();
  if (!records::CashBookUnit().OpenFile()) return -1;
  records::CashBookUnit().SetKeyNumber(0);
  const auto start = Clock::now();
  records::CashBookRecord rec;
  rec.Clear();
  rec.Set(records::CashBookRecord::kNumber, from);
  records::BeginTransaction();
  bool found = records::CashBookUnit().GetRecord(platform::recordengine::kOpGetGreaterOrEqual, rec);
  while (found && rec.Get(records::CashBookRecord::kNumber) < from + kDeletes) {
    if (!records::CashBookUnit().DeleteRecord(records::CashBookUnit().GetPosition())) break;
    found = records::CashBookUnit().GetRecord(platform::recordengine::kOpGetNext, rec);
  }
  records::EndTransaction();
  const double seconds = Seconds(Clock::now() - start);
  records::CashBookUnit().CloseFile();
  return seconds;
}

// F8, the warning, numbers from and to, Enter: the script ends where the
// program shows the count and waits. Beside each run the same range is
// deleted in one transaction from the twin of the file.
void BM_RangeDelete(benchmark::State& state) {
  if (!MakeDataDirectory()) return state.SkipWithError("no data directory");
  const std::filesystem::path data = std::filesystem::current_path();
  const std::filesystem::path twin = TwinDirectory();
  const double startUp = testsupport::MeanSeconds(3, [] { RunHeadless(""); });
  std::vector<double> program, transaction;
  int run = 0;
  for (auto _ : state) {
    const std::int32_t from = RangeStart(run++);
    const std::int32_t before = CountEntries();
    const std::string script = "F8 Enter Ctrl-E \"" + std::to_string(from) + "\" Enter Ctrl-E \"" +
                               std::to_string(from + kDeletes - 1) + "\" Enter";
    const auto start = Clock::now();
    if (RunHeadless(script)) return state.SkipWithError("the program ended before the count");
    program.push_back(Seconds(Clock::now() - start) - startUp);
    records::CashBookUnit().Reset();
    if (before - CountEntries() != kDeletes) return state.SkipWithError("the program did not delete 1,000 entries");
    std::filesystem::current_path(twin);
    const std::int32_t twinBefore = CountEntries();
    transaction.push_back(DeleteInOneTransaction(from));
    const bool deleted = twinBefore - CountEntries() == kDeletes;
    records::CashBookUnit().Reset();
    platform::recordengine::ResetRecordEngine();
    std::filesystem::current_path(data);
    if (!deleted) return state.SkipWithError("the transaction did not delete 1,000 entries");
    state.SetIterationTime(program.back());
  }
  rangeDeleteSeconds = testsupport::Median(program);
  transactionSeconds = testsupport::Median(transaction);
  state.counters["startup_ms"] = startUp * 1000;
  state.counters["transaction_ms"] = transactionSeconds * 1000;
  state.counters["ratio"] = rangeDeleteSeconds / transactionSeconds;
}

}  // namespace

BENCHMARK(BM_VatSummaryInTerminal)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK(BM_TrialBalanceInTerminal)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK(BM_RangeDelete)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  PrintFigures("VAT summary", vatFigures);
  PrintFigures("Trial balance", balanceFigures);
  if (transactionSeconds > 0 && rangeDeleteSeconds > 0)
    std::printf("Range delete of %d entries in the middle of %zu: program %.3f s, one transaction over the same "
                "range %.3f s, ratio %.2f (goal: at most 1.5x), medians of paired runs\n",
                kDeletes, kEntries, rangeDeleteSeconds, transactionSeconds, rangeDeleteSeconds / transactionSeconds);
  benchmark::Shutdown();
  return 0;
}
