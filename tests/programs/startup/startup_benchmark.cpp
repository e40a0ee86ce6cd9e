// Every list program's start-up over a small and a large data directory:
// the demo company with 10,000 and with 1,000,000 records in each of the
// cash book, customers, suppliers, articles, invoices and incoming
// invoices. Each program is started in an 80x25 pseudo-terminal and timed
// from the fork to the last output of its first screen (the list, once the
// terminal has been quiet for 0.2 s), its peak memory read then; Esc ends
// it. The small directory is the floor of the large one: start-up does
// not grow with the files when the ratio stays near 1.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/console/console.h"
#include "platform/recordengine/recordengine.h"
#include "shared/records/article_file.h"
#include "shared/records/cash_book_file.h"
#include "shared/records/customer_file.h"
#include "shared/records/incoming_invoice_file.h"
#include "shared/records/invoice_files.h"
#include "shared/records/record_manager.h"
#include "shared/records/supplier_file.h"
#include "support/bench_timing.h"
#include "support/data_directory.h"
#include "support/module_resets.h"
#include "support/program_terminal.h"
#include "support/temp_dir.h"
#include "tools/setup/data_directory.h"

namespace {

using testsupport::ProgramTerminal;

constexpr std::array<const char*, 9> kPrograms = {"QDMODKB", "QDMODFA", "QDMODKU", "QDMODLI", "QDMODER",
                                                  "QDMODAR", "QDMODKA", "QDMODBT", "QDMODAT"};
constexpr std::size_t kSmall = 10'000;
constexpr std::size_t kLarge = 1'000'000;
constexpr int kRuns = 9;
constexpr double kQuiet = 0.2;

// Inserts count records made by make(i) in one transaction.
template <typename Record, typename Make>
bool Fill(records::RecordFileUnit& unit, std::size_t count, Make make) {
  testsupport::ResetAllModules();
  if (!unit.OpenFile() || records::BeginTransaction() != records::kStatusOk) return false;
  bool filled = true;
  for (std::size_t i = 0; filled && i < count; ++i) {
    Record rec;
    rec.Clear();
    make(rec, static_cast<std::int32_t>(i));
    filled = unit.InsertRecord(rec.bytes);
  }
  filled = records::EndTransaction() == records::kStatusOk && filled;
  testsupport::ResetAllModules();
  return filled;
}

template <typename Address>
void MakeAddress(Address& rec, std::int32_t i, const char* kind) {
  char text[41];
  rec.Set(Address::kNumber, 1'000'000 + i);
  std::snprintf(text, sizeof text, "%c%07d", kind[0], i);
  rec.SetText(Address::kShortName, text);
  std::snprintf(text, sizeof text, "%s %d", kind, i);
  rec.SetText(Address::kName1, text);
  std::snprintf(text, sizeof text, "%05d", 10000 + i % 89999);
  rec.SetText(Address::kPostcode, text);
  rec.SetText(Address::kTown, "Kassel");
}

std::string Date(std::int32_t i) {
  char date[16];
  std::snprintf(date, sizeof date, "2024%02d%02d", static_cast<unsigned>(i) % 12 + 1, static_cast<unsigned>(i) % 28 + 1);
  return date;
}

bool FillFiles(std::size_t count) {
  using namespace records;
  return Fill<CustomerRecord>(CustomerUnit(), count, [](CustomerRecord& r, std::int32_t i) { MakeAddress(r, i, "Kunde"); }) &&
         Fill<SupplierRecord>(SupplierUnit(), count,
                              [](SupplierRecord& r, std::int32_t i) { MakeAddress(r, i, "Lieferant"); }) &&
         Fill<ArticleRecord>(ArticleUnit(), count,
                             [](ArticleRecord& r, std::int32_t i) {
                               char number[11];
                               std::snprintf(number, sizeof number, "Z%09d", i);
                               r.SetText(ArticleRecord::kNumber, number);
                               r.SetText(ArticleRecord::kDescription, "Artikel " + std::to_string(i % 997));
                               r.SetValue(ArticleRecord::kSalesPrice, 1 + i % 100 * 0.5);
                               r.SetValue(ArticleRecord::kStock, i % 250);
                             }) &&
         Fill<InvoiceRecord>(InvoiceUnit(), count,
                             [](InvoiceRecord& r, std::int32_t i) {
                               r.Set(InvoiceRecord::kNumber, 1'000'000 + i);
                               r.SetText(InvoiceRecord::kDate, Date(i));
                               r.Set(InvoiceRecord::kCustomer, 1'000'000 + i);
                               r.SetValue(InvoiceRecord::kNet, 10 + i % 1000);
                             }) &&
         Fill<IncomingInvoiceRecord>(IncomingInvoiceUnit(), count, [](IncomingInvoiceRecord& r, std::int32_t i) {
           r.SetText(IncomingInvoiceRecord::kNumber, "ER" + std::to_string(i));
           r.SetText(IncomingInvoiceRecord::kDate, Date(i));
           r.SetText(IncomingInvoiceRecord::kText, "Wareneingang");
           r.SetValue(IncomingInvoiceRecord::kAmount, 10 + i % 1000);
           r.Set(IncomingInvoiceRecord::kSupplier, 1'000'000 + i);
         });
}

// The demo company with count cash-book entries and count records in each
// of the other large files, and every program's mask file; made once.
bool MakeDataDirectory(const std::filesystem::path& dir, std::size_t count) {
  platform::console::UseHeadless();
  const auto start = std::chrono::steady_clock::now();
  setup::SetupOptions options;
  options.target = dir;
  options.dataSource = std::string(SUITE_SOURCE_DIR) + "/data";
  options.demo = true;
  options.demoEntries = count;
  std::ostringstream report, errors;
  if (!setup::SetUpDataDirectory(options, report, errors)) {
    std::fprintf(stderr, "set-up failed: %s\n", errors.str().c_str());
    return false;
  }
  for (const char* program : kPrograms) {
    if (const ::testing::AssertionResult compiled = testsupport::CompileProgramMasks(dir, program); !compiled) {
      std::fprintf(stderr, "mask: %s\n", compiled.message());
      return false;
    }
  }
  std::filesystem::current_path(dir);
  const bool filled = FillFiles(count);
  platform::recordengine::ResetRecordEngine();
  std::fprintf(stderr, "data directory of %zu records: %.1f s\n", count,
               std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  return filled;
}

testsupport::TempDir& Dir() {
  static testsupport::TempDir dir;
  return dir;
}

bool EnterDataDirectory(std::size_t count) {
  static std::map<std::size_t, bool> made;
  const std::filesystem::path dir = Dir() / std::to_string(count);
  if (!made.contains(count)) made[count] = MakeDataDirectory(dir, count);
  if (made[count]) std::filesystem::current_path(dir);
  return made[count];
}

struct StartUp {
  double seconds = 0;
  double peakMiB = 0;
};

// One start: false when the program did not show a screen or did not end
// by itself on Esc.
bool StartOnce(const char* program, StartUp& run) {
  ProgramTerminal t;
  // QD_BENCH_PROGRAM_DIR names the programs of another build, to compare.
  const char* other = std::getenv("QD_BENCH_PROGRAM_DIR");
  const std::string path = std::string(other != nullptr && *other != '\0' ? other : SUITE_PROGRAM_DIR) + "/" + program;
  if (!t.Start(path.c_str(), {{"QD_FIXED_TIME", "20241231120000"}})) return false;
  // The first screen has begun (a slow start may be silent for long), and
  // is out once the terminal is quiet.
  if (!t.WaitFor("\x1b[", 60) || !t.WaitQuiet(kQuiet)) return false;
  run = {t.SecondsToLastOutput(), t.PeakMiB()};
  return t.Quit();
}

struct Figures {
  double seconds = 0;
  double peakMiB = 0;
};
std::map<std::string, std::map<std::size_t, Figures>> figures;

// The two sizes alternate run by run, so that the load of the machine
// falls on both alike.
void BM_StartUp(benchmark::State& state, const char* program) {
  std::vector<double> times[2], peaks[2];
  const std::size_t sizes[2] = {kSmall, kLarge};
  for (std::size_t size : sizes)
    if (!EnterDataDirectory(size)) return state.SkipWithError("no data directory");
  for (auto _ : state) {
    for (int s = 0; s < 2; ++s) {
      EnterDataDirectory(sizes[s]);
      StartUp run;
      if (!StartOnce(program, run)) return state.SkipWithError("no screen, or Esc did not end the program");
      times[s].push_back(run.seconds);
      peaks[s].push_back(run.peakMiB);
    }
    state.SetIterationTime(times[1].back());
  }
  for (int s = 0; s < 2; ++s)
    figures[program][sizes[s]] = {testsupport::Median(times[s]), *std::max_element(peaks[s].begin(), peaks[s].end())};
  state.counters["small_ms"] = figures[program][kSmall].seconds * 1000;
  state.counters["ratio"] = figures[program][kLarge].seconds / figures[program][kSmall].seconds;
  state.counters["peak_MiB"] = figures[program][kLarge].peakMiB;
}

void PrintFigures() {
  std::printf("Start-up to the first screen, medians of %d paired runs (goal: large within 1.5x of small, "
              "under 10 ms, peak under 30 MiB):\n", kRuns);
  for (const auto& [program, bySize] : figures) {
    const Figures& small = bySize.at(kSmall);
    const Figures& large = bySize.at(kLarge);
    std::printf("  %-8s %zu records %.1f ms, %zu records %.1f ms, ratio %.2f, peak %.1f MiB\n", program.c_str(),
                kSmall, small.seconds * 1000, kLarge, large.seconds * 1000, large.seconds / small.seconds,
                std::max(small.peakMiB, large.peakMiB));
  }
}

}  // namespace

int main(int argc, char** argv) {
  for (const char* program : kPrograms)
    benchmark::RegisterBenchmark(program, BM_StartUp, program)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(kRuns);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  PrintFigures();
  benchmark::Shutdown();
  return 0;
}
