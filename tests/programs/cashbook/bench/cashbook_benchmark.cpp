// The cash book over a data directory of 100,000 entries made once per run
// by the set-up: the start-up to the first shown list (in process on the
// headless console, and the program itself started in a pseudo-terminal),
// and paging down through 1,000 pages on the headless console.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/console/console.h"
#include "platform/dos/process.h"
#include "platform/recordengine/recordengine.h"
#include "programs/cashbook/cashbook_program.h"
#include "shared/clock/screen_clock.h"
#include "shared/helpwindow/help_window.h"
#include "shared/mask/mask.h"
#include "shared/params/parameter_file.h"
#include "shared/records/booking_text_file.h"
#include "shared/records/cash_book_file.h"
#include "shared/records/cost_type_file.h"
#include "shared/records/customer_file.h"
#include "shared/records/supplier_file.h"
#include "shared/tools/list_output.h"
#include "shared/tools/print_settings.h"
#include "programs/cashbook/cashbook_modules.h"
#include "programs/cashbook/bench/demo_data_directory.h"
#include "support/bench_timing.h"
#include "support/program_terminal.h"
#include "support/temp_dir.h"

namespace {

namespace headless = platform::console::headless;
using programs::cashbook::ResetAllModules;
using Clock = std::chrono::steady_clock;

constexpr std::size_t kEntries = 100'000;
constexpr int kPages = 1000;


testsupport::TempDir& Dir() {
  static testsupport::TempDir dir;
  return dir;
}

// The data directory, made once.
bool MakeDataDirectory() {
  static const bool made = cashbookbench::MakeDemoDataDirectory(Dir(), kEntries);
  return made;
}

// One run of the program with the script, from fresh modules and console;
// true when it ended by itself, false when the script ran out first.
bool Run(const std::string& script) {
  platform::console::UseHeadless();
  ResetAllModules();
  headless::SetScript(script);
  try {
    programs::cashbook::RunCashBookProgram();
  } catch (const platform::console::ScriptExhausted&) {
    return false;
  }
  return true;
}

// The screen row the list shows first (row 1 of the list window).
std::string FirstListRow() { return headless::ScreenLine(6); }

// Start-up to the first key wait: with an empty script the first key read
// throws, so the time is that of everything before the list waits.
void BM_StartUpToFirstKeyWait(benchmark::State& state) {
  if (!MakeDataDirectory()) return state.SkipWithError("no data directory");
  for (auto _ : state) {
    if (Run("")) return state.SkipWithError("the program ended without waiting for a key");
  }
  state.counters["presents"] = static_cast<double>(headless::PresentCount());
  state.SetLabel(FirstListRow());
}

// The whole run with Esc at the first key wait: start-up and shut-down.
void BM_StartUpAndEsc(benchmark::State& state) {
  if (!MakeDataDirectory()) return state.SkipWithError("no data directory");
  for (auto _ : state) {
    if (!Run("Esc")) return state.SkipWithError("Esc did not end the program");
  }
}

double Seconds(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// 1,000 PgDn from the first list: each run is timed to the key wait after
// the last PgDn, less the start-up to the first key wait (measured before),
// so the iteration time is that of the paging alone; page_ms is per page.
void BM_PageDown(benchmark::State& state) {
  if (!MakeDataDirectory()) return state.SkipWithError("no data directory");
  std::string script;
  for (int i = 0; i < kPages; ++i) script += "PgDn ";
  const double startUp = testsupport::MeanSeconds(5, [] { Run(""); });
  const std::string firstRow = FirstListRow();
  double paging = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    if (Run(script)) return state.SkipWithError("the program ended before the last PgDn");
    const double seconds = Seconds(start) - startUp;
    state.SetIterationTime(seconds);
    paging += seconds;
  }
  if (FirstListRow() == firstRow) return state.SkipWithError("PgDn did not move the list");
  state.counters["page_ms"] = paging * 1000 / kPages / static_cast<double>(state.iterations());
  state.counters["startup_ms"] = startUp * 1000;
  state.SetLabel(FirstListRow());
}

// The program started in an 80x25 pseudo-terminal, timed from the fork to
// the output of the list's first row (the newest entry's number), then ended
// with Esc. False when the list did not show within two seconds or the
// program did not end by itself with code 0.
bool TimeProcessStartUp(double& seconds) {
  testsupport::ProgramTerminal t;
  if (!t.Start(SUITE_PROGRAM) || !t.WaitFor(std::to_string(kEntries), 2)) return false;
  seconds = t.SecondsToLastOutput();
  return t.Quit();
}

void BM_ProcessStartUp(benchmark::State& state) {
  if (!MakeDataDirectory()) return state.SkipWithError("no data directory");
  for (auto _ : state) {
    double seconds = 0;
    if (!TimeProcessStartUp(seconds)) return state.SkipWithError("the list did not show, or Esc did not end the program");
    state.SetIterationTime(seconds);
  }
}

}  // namespace

BENCHMARK(BM_StartUpToFirstKeyWait)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartUpAndEsc)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProcessStartUp)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);
BENCHMARK(BM_PageDown)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

BENCHMARK_MAIN();
