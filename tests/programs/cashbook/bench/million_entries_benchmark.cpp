// The cash book over 1,000,000 entries (the demo company's year).
//
// The VAT summary and the trial balance of the real QDMODKB in an 80x25
// pseudo-terminal, each beside its floor (the date key walked in C with the
// reals decoded, report_floor.h) in the same run: the time from F10 to the
// finished report on the terminal, the bytes the terminal received
// meanwhile, and the ratio to the floor.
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
// transaction. Each run deletes a range of its own.
#include <benchmark/benchmark.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/console/console.h"
#include "platform/dos/clock.h"
#include "platform/dos/process.h"
#include "platform/recordengine/recordengine.h"
#include "programs/cashbook/bench/report_floor.h"
#include "programs/cashbook/cashbook_modules.h"
#include "shared/records/cash_book_file.h"
#include "shared/records/record_manager.h"
#include "programs/cashbook/bench/demo_data_directory.h"
#include "support/bench_timing.h"
#include "support/scenario.h"
#include "support/temp_dir.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t kEntries = 1'000'000;

// Keys as an xterm sends them.
constexpr std::string_view kF5 = "\x1b[15~";
constexpr std::string_view kF9 = "\x1b[20~";
constexpr std::string_view kF10 = "\x1b[21~";
constexpr std::string_view kDown = "\x1b[B";
constexpr std::string_view kEnter = "\r";
constexpr std::string_view kEsc = "\x1b";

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
// year (so the dialogs propose the whole year), and what it writes.
class Terminal {
 public:
  bool Start() {
    winsize size{};
    size.ws_row = 25;
    size.ws_col = 80;
    child_ = ::forkpty(&master_, nullptr, nullptr, &size);
    if (child_ < 0) return false;
    if (child_ == 0) {
      ::setenv("TERM", "xterm", 1);
      ::setenv("QD_FIXED_TIME", (YearDay("1231") + "120000").c_str(), 1);
      // QD_BENCH_PROGRAM names another build of the program, to compare.
      const char* program = std::getenv("QD_BENCH_PROGRAM");
      if (program == nullptr || *program == '\0') program = SUITE_PROGRAM;
      ::execl(program, program, static_cast<char*>(nullptr));
      ::_exit(127);
    }
    return true;
  }

  ~Terminal() {
    if (child_ > 0) {
      ::kill(child_, SIGKILL);
      ::waitpid(child_, nullptr, 0);
    }
    if (master_ >= 0) ::close(master_);
  }

  void Send(std::string_view keys) {
    if (::write(master_, keys.data(), keys.size()) != static_cast<ssize_t>(keys.size())) failed_ = true;
    // A lone Esc is told from the start of a sequence by a pause after it.
    if (keys == kEsc) ::usleep(100'000);
  }

  // From here on output is counted and searched.
  void Mark() {
    mark_ = output_.size();
    lastOutput_ = Clock::now();
  }
  std::size_t BytesSinceMark() const { return output_.size() - mark_; }
  Clock::time_point LastOutput() const { return lastOutput_; }

  // Reads until text has come since the mark; false after timeout.
  bool WaitFor(std::string_view text, double timeout) {
    const auto start = Clock::now();
    while (output_.find(text, mark_) == std::string::npos) {
      if (Seconds(Clock::now() - start) > timeout || !ReadFor(100)) return false;
    }
    return true;
  }

  // Reads until the terminal has been quiet for quiet seconds.
  void WaitQuiet(double quiet) {
    while (Seconds(Clock::now() - lastOutput_) < quiet) ReadFor(20);
  }

  // Esc until the program ends; true when it ended by itself with code 0.
  bool Quit() {
    const auto start = Clock::now();
    while (Seconds(Clock::now() - start) < 5) {
      Send(kEsc);
      for (int i = 0; i < 5; ++i) ReadFor(20);
      int status = 0;
      if (::waitpid(child_, &status, WNOHANG) == child_) {
        child_ = -1;
        return !failed_ && WIFEXITED(status) && WEXITSTATUS(status) == 0;
      }
    }
    return false;
  }

 private:
  // False when the program has gone.
  bool ReadFor(int ms) {
    pollfd fd{master_, POLLIN, 0};
    if (::poll(&fd, 1, ms) <= 0) return true;
    char buffer[65536];
    const ssize_t got = ::read(master_, buffer, sizeof buffer);
    if (got <= 0) return false;
    output_.append(buffer, static_cast<std::size_t>(got));
    lastOutput_ = Clock::now();
    return true;
  }

  pid_t child_ = -1;
  int master_ = -1;
  bool failed_ = false;
  std::string output_;
  std::size_t mark_ = 0;
  Clock::time_point lastOutput_ = Clock::now();
};

struct ReportRun {
  double seconds = 0;
  std::size_t terminalBytes = 0;
};

// Start-up to the list (the newest entry's number), F9 and the menu item.
bool OpenMenuItem(Terminal& t, int item) {
  if (!t.Start() || !t.WaitFor(std::to_string(kEntries), 20)) return false;
  t.Mark();
  t.Send(kF9);
  if (!t.WaitFor("Auswertungen", 5)) return false;
  for (int i = 1; i < item; ++i) t.Send(kDown);
  t.Send(kEnter);
  return true;
}

bool RunVatSummary(ReportRun& run) {
  Terminal t;
  if (!OpenMenuItem(t, 2) || !t.WaitFor("Umsatzsteuer-", 5)) return false;
  t.Mark();
  const auto start = Clock::now();
  t.Send(kF10);
  for (;;) {
    t.WaitQuiet(0.3);
    const Clock::time_point last = t.LastOutput();
    const std::size_t bytes = t.BytesSinceMark();
    if (Seconds(last - start) > 120) return false;
    t.Send(kF5);
    if (t.WaitFor("Listenausgabe", 1)) {
      run = {Seconds(last - start), bytes};
      return t.Quit();
    }
  }
}

bool RunTrialBalance(ReportRun& run) {
  Terminal t;
  if (!OpenMenuItem(t, 6) || !t.WaitFor("Kassenbuch auswerten", 5)) return false;
  t.Mark();
  const auto start = Clock::now();
  t.Send(kF10);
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

void Measure(benchmark::State& state, bool vat, Figures& figures) {
  if (!MakeDataDirectory()) return state.SkipWithError("no data directory");
  sqlite3* db = reportfloor::OpenLikeTheEngine("QDKB.000");
  const std::string from = YearDay("0101"), to = YearDay("1231");
  for (auto _ : state) {
    const auto start = Clock::now();
    const reportfloor::Totals floor = vat ? reportfloor::VatSummaryFloor(db, from.c_str(), to.c_str())
                                          : reportfloor::TrialBalanceFloor(db, from.c_str(), to.c_str());
    figures.floor = Seconds(Clock::now() - start);
    figures.floorRows = floor.rows;
    if (!(vat ? RunVatSummary(figures.program) : RunTrialBalance(figures.program))) {
      sqlite3_close(db);
      return state.SkipWithError("the program did not finish the report, or did not end by itself");
    }
    state.SetIterationTime(figures.program.seconds);
  }
  sqlite3_close(db);
  state.counters["floor_ms"] = figures.floor * 1000;
  state.counters["floor_rows"] = static_cast<double>(figures.floorRows);
  state.counters["terminal_kB"] = static_cast<double>(figures.program.terminalBytes) / 1000;
  state.counters["ratio"] = figures.floor > 0 ? figures.program.seconds / figures.floor : 0;
}

void BM_VatSummaryInTerminal(benchmark::State& state) { Measure(state, true, vatFigures); }
void BM_TrialBalanceInTerminal(benchmark::State& state) { Measure(state, false, balanceFigures); }

void PrintFigures(const char* name, const Figures& f) {
  if (f.floor <= 0) return;
  std::printf("%s over %lld entries: program %.3f s, C floor %.3f s, ratio %.2f (goal: within 2x), "
              "%zu bytes to the terminal (goal: below 200 kB)\n",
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
  records::ResetCashBookUnit();
  platform::recordengine::ResetRecordEngine();
  if (!records::OpenCashBookFile()) return -1;
  const std::int32_t count = records::CountCashBookRecords();
  records::CloseCashBookFile();
  return count;
}

// The first number of the run's range: from the middle of the file on,
// 1,000 further for every run.
std::int32_t RangeStart(int run) { return static_cast<std::int32_t>(kEntries / 2) + 1 + run * kDeletes; }

double rangeDeleteSeconds = 0;
double transactionSeconds = 0;

// F8, the warning, numbers from and to, Enter: the script ends where the
// program shows the count and waits.
void BM_RangeDeleteInTheProgram(benchmark::State& state) {
  if (!MakeDataDirectory()) return state.SkipWithError("no data directory");
  const double startUp = testsupport::MeanSeconds(3, [] { RunHeadless(""); });
  static int run = 0;
  double total = 0;
  for (auto _ : state) {
    const std::int32_t from = RangeStart(run++);
    const std::int32_t before = CountEntries();
    const std::string script = "F8 Enter Ctrl-E \"" + std::to_string(from) + "\" Enter Ctrl-E \"" +
                               std::to_string(from + kDeletes - 1) + "\" Enter";
    const auto start = Clock::now();
    if (RunHeadless(script)) return state.SkipWithError("the program ended before the count");
    const double seconds = Seconds(Clock::now() - start) - startUp;
    records::ResetCashBookUnit();
    if (before - CountEntries() != kDeletes) return state.SkipWithError("not 1,000 entries deleted");
    state.SetIterationTime(seconds);
    total += seconds;
  }
  rangeDeleteSeconds = total / static_cast<double>(state.iterations());
  state.counters["startup_ms"] = startUp * 1000;
  state.counters["deleted"] = kDeletes;
}

// The same walk and deletes through the record unit, in one transaction.
void BM_DeletesInOneTransaction(benchmark::State& state) {
  if (!MakeDataDirectory()) return state.SkipWithError("no data directory");
  static int run = 0;
  double total = 0;
  for (auto _ : state) {
    const std::int32_t from = RangeStart(100 + run++);
    const std::int32_t before = CountEntries();
    records::ResetCashBookUnit();
    platform::recordengine::ResetRecordEngine();
    if (!records::OpenCashBookFile()) {
      state.SkipWithError("QDKB.000 did not open");
      break;
    }
    records::SetCashBookKeyNumber(0);
    const auto start = Clock::now();
    records::CashBookRecord rec;
    rec.Clear();
    rec.Set(records::CashBookRecord::kNumber, from);
    records::BeginTransaction();
    bool found = records::GetCashBookRecord(platform::recordengine::kOpGetGreaterOrEqual, rec);
    while (found && rec.Get(records::CashBookRecord::kNumber) < from + kDeletes) {
      if (!records::DeleteCashBookRecord(records::GetCashBookPosition())) break;
      found = records::GetCashBookRecord(platform::recordengine::kOpGetNext, rec);
    }
    records::EndTransaction();
    const double seconds = Seconds(Clock::now() - start);
    records::CloseCashBookFile();
    if (before - CountEntries() != kDeletes) return state.SkipWithError("not 1,000 entries deleted");
    state.SetIterationTime(seconds);
    total += seconds;
  }
  transactionSeconds = total / static_cast<double>(state.iterations());
  state.counters["deleted"] = kDeletes;
}

}  // namespace

BENCHMARK(BM_VatSummaryInTerminal)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK(BM_TrialBalanceInTerminal)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK(BM_RangeDeleteInTheProgram)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK(BM_DeletesInOneTransaction)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  PrintFigures("VAT summary", vatFigures);
  PrintFigures("Trial balance", balanceFigures);
  if (transactionSeconds > 0 && rangeDeleteSeconds > 0)
    std::printf("Range delete of %d entries in the middle of %zu: program %.3f s, one transaction %.3f s, "
                "ratio %.2f (goal: at most 1.5x)\n",
                kDeletes, kEntries, rangeDeleteSeconds, transactionSeconds, rangeDeleteSeconds / transactionSeconds);
  benchmark::Shutdown();
  return 0;
}
