// Invoicing over 100,000 invoices (two positions each; the newest has 50),
// 100,000 customers and 100,000 articles, in process on the headless
// console: the start-up to the first shown list, the opening of the
// 50-position invoice from it, and the printed list of all invoices (F5)
// beside its floor: the same invoices and customers read in C over bare
// SQLite connections with the engine's settings under one read
// transaction, each line formatted and written to a file, the same sums.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <span>
#include <vector>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/console/console.h"
#include "platform/real48/real48.h"
#include "platform/recordengine/keys.h"
#include "programs/invoicing/invoicing_program.h"
#include "shared/params/parameter_file.h"
#include "shared/params/parameter_numbers.h"
#include "shared/records/article_file.h"
#include "shared/records/customer_file.h"
#include "shared/records/invoice_files.h"
#include "shared/records/record_manager.h"
#include "shared/tools/numbers.h"
#include "support/bench_timing.h"
#include "support/data_directory.h"
#include "support/engine_floor.h"
#include "support/module_resets.h"
#include "support/record_builders.h"
#include "support/scenario.h"
#include "support/temp_dir.h"

namespace {

namespace headless = platform::console::headless;
using records::ArticleRecord;
using records::CustomerRecord;
using records::InvoicePositionRecord;
using records::InvoiceRecord;
using Clock = std::chrono::steady_clock;

// Since FillInvoices numbers from 1, this count is also the number of the newest invoice, the one
// that gets the long list of positions.
constexpr std::int32_t kInvoices = 100'000;
constexpr std::int32_t kCustomers = 100'000;
constexpr std::int32_t kArticles = 100'000;
constexpr std::int32_t kFirstCustomer = 10001;
constexpr std::int32_t kLongInvoicePositions = 50;
// A relative name: the program writes the list and ReadFile reads it in the current directory, so
// the data directory must be entered first.
constexpr const char* kListFile = "LISTE.TXT";

const testsupport::ModuleReset kInvoicingReset{testsupport::ResetStage::kProgram, programs::invoicing::ResetInvoicingProgram};

// The floating-point representation keeps the fraction of a second; a duration in whole seconds
// would cut it off.
double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// The directory is created at the first call and lives until the process ends, so the benchmarks
// share one filled set of files.
testsupport::TempDir& Dir() {
  static testsupport::TempDir dir;
  return dir;
}

// The customer of an invoice: spread over the whole customer file.
std::int32_t CustomerOf(std::int32_t invoice) { return kFirstCustomer + invoice * 7919 % kCustomers; }

// The positions differ in their two numbers and in nothing else. The article text is also what the
// opening benchmark looks for on the screen, so the two must change together. The net in the
// invoice header is set by FillInvoices and not derived from these 2 x 4.49.
bool InsertPosition(std::int32_t invoice, std::int32_t number) {
  InvoicePositionRecord rec;
  rec.Clear();
  rec.Set(InvoicePositionRecord::kInvoice, invoice);
  rec.Set(InvoicePositionRecord::kPosition, number);
  rec.SetText(InvoicePositionRecord::kArticle, "10-1001");
  rec.Set(InvoicePositionRecord::kQuantity, 2);
  rec.SetValue(InvoicePositionRecord::kPrice, 4.49);
  return records::InvoicePositionUnit().InsertRecord(rec);
}

// The result of the last insert is part of both loop conditions: a failed customer also skips the
// articles, and the caller gets false.
bool FillCustomersAndArticles() {
  bool filled = true;
  for (std::int32_t i = 0; filled && i < kCustomers; ++i) {
    CustomerRecord rec;
    rec.Clear();
    rec.Set(CustomerRecord::kNumber, kFirstCustomer + i);
    rec.SetText(CustomerRecord::kShortName, "K" + std::to_string(i));
    // The first customer gets a name of its own because the start-up benchmark recognises the
    // newest invoice by it. The escape is the u umlaut of the DOS code page.
    rec.SetText(CustomerRecord::kName1, i == 0 ? "Steuerb\x81ro Hartmann" : "Kunde " + std::to_string(i));
    rec.SetText(CustomerRecord::kName2, "Kassel");
    rec.SetText(CustomerRecord::kTown, "Kassel");
    filled = records::CustomerUnit().InsertRecord(rec);
  }
  for (std::int32_t i = 0; filled && i < kArticles; ++i) {
    ArticleRecord rec;
    rec.Clear();
    char number[16];
    // For i = 12345 this gives "45-012345". The second part holds i itself, so no number occurs
    // twice, while the leading i % 100 keeps the insert order from being the sorted order.
    std::snprintf(number, sizeof number, "%02d-%06d", i % 100, i);
    rec.SetText(ArticleRecord::kNumber, number);
    rec.SetText(ArticleRecord::kDescription, "Artikel " + std::to_string(i));
    // The remainder is taken first, so prices run from 1.00 to 50.50; i = 7 gives 4.50.
    rec.SetValue(ArticleRecord::kSalesPrice, 1 + i % 100 * 0.5);
    filled = records::ArticleUnit().InsertRecord(rec);
  }
  return filled;
}

bool FillInvoices() {
  bool filled = true;
  for (std::int32_t number = 1; filled && number <= kInvoices; ++number) {
    InvoiceRecord rec;
    rec.Clear();
    rec.Set(InvoiceRecord::kNumber, number);
    // Days stop at 28, so each month takes them. Invoice 100,000 gets day 13 and month 5,
    // "20240513"; dates therefore do not rise with the invoice numbers.
    const int day = number % 28 + 1, month = number % 12 + 1;
    char date[16];
    std::snprintf(date, sizeof date, "2024%02d%02d", month, day);
    rec.SetText(InvoiceRecord::kDate, date);
    // The newest invoice is tied to the customer whose name the start-up benchmark looks for. For
    // the others the product stays below 800 million and so within 32 bits; invoice 13 gives
    // 102,947, remainder 2,947, customer 12,948.
    rec.Set(InvoiceRecord::kCustomer, number == kInvoices ? kFirstCustomer : CustomerOf(number));
    rec.SetValue(InvoiceRecord::kVatRate, number % 3 ? 19 : 7);
    // Nets run from 10.00 to 259.75 in steps of a quarter, which binary floating point holds
    // exactly, so adding them up brings in no rounding error.
    rec.SetValue(InvoiceRecord::kNet, 10 + number % 1000 * 0.25);
    const std::int32_t positions = number == kInvoices ? kLongInvoicePositions : 2;
    // The header goes in before its positions; when it fails, the inner loop does not start and
    // the outer one ends.
    filled = records::InvoiceUnit().InsertRecord(rec);
    for (std::int32_t p = 1; filled && p <= positions; ++p) filled = InsertPosition(number, p * 10);
  }
  return filled;
}

// The files are opened here for the fill alone. The resets on both sides keep it apart from the
// program runs, which start from their own module state.
bool FillFiles() {
  testsupport::ResetAllModules();
  if (!records::InvoiceUnit().OpenFile() || !records::InvoicePositionUnit().OpenFile() || !records::CustomerUnit().OpenFile() ||
      !records::ArticleUnit().OpenFile())
    return false;
  // One transaction spans all 500,048 inserts, which spares a commit for each. If it cannot begin,
  // the short circuit skips both fills.
  bool filled = records::BeginTransaction() == records::kStatusOk && FillCustomersAndArticles() && FillInvoices();
  // The call stands left of the && on purpose: it must run even when the fill failed, or the
  // transaction would stay open.
  filled = records::EndTransaction() == records::kStatusOk && filled;
  testsupport::ResetAllModules();
  return filled;
}

// The static result makes the fill happen once per process. A failure is remembered too, so later
// benchmarks report it at once instead of filling again.
bool MakeDataDirectory() {
  static const bool made = [] {
    Dir().Enter();
    if (!testsupport::PrepareDataDirectory(Dir().path(), {"QDMODFA"})) return false;
    if (!params::WriteParameter(params::kMainParameterFile,
                                params::kInvoicingParameterBase + params::ListOutputParameter, kListFile))
      return false;
    // The fill lies outside the measured loops; its time goes to stderr, apart from the results on
    // stdout.
    const auto start = Clock::now();
    const bool filled = FillFiles();
    std::fprintf(stderr, "data directory: %.1f s\n", Seconds(Clock::now() - start));
    return filled;
  }();
  // Entered on each call, not just after the fill, because the list and the floor's files are
  // opened by relative names.
  Dir().Enter();
  return made;
}

// True means that the program ended by itself, false that it ran out of scripted keys and was
// waiting for the next one. The benchmarks expect false and treat true as a failure.
bool Run(const std::string& script) {
  platform::console::UseHeadless();
  return testsupport::RunScenario([] { return programs::invoicing::RunInvoicingProgram(); }, script);
}

// Everything before the list waits for its first key.
void BM_StartUpToFirstList(benchmark::State& state) {
  if (!MakeDataDirectory()) return state.SkipWithError("no data directory");
  for (auto _ : state) {
    if (Run("")) return state.SkipWithError("the program ended without waiting for a key");
  }
  // Checked once after the loop, outside the measured time, on the screen the last run left
  // behind: a program that stops at some other prompt must not count as a quick start.
  if (headless::ScreenLine(6).find("Hartmann") == std::string::npos)
    state.SkipWithError(("no invoice on top: " + headless::ScreenLine(6)).c_str());
}
BENCHMARK(BM_StartUpToFirstList)->Unit(benchmark::kMillisecond);

// Start-up and Enter on the newest invoice (50 positions) until its entry
// screen waits; less the start-up above is the opening.
void BM_StartUpAndOpenInvoiceOf50Positions(benchmark::State& state) {
  if (!MakeDataDirectory()) return state.SkipWithError("no data directory");
  for (auto _ : state) {
    if (Run("Enter")) return state.SkipWithError("the program ended without waiting for a key");
  }
  // The article number set by InsertPosition has to stand here, which shows that the positions
  // were loaded before the program waited.
  if (headless::ScreenLine(10).find("10-1001") == std::string::npos)
    state.SkipWithError(("the positions are not shown: " + headless::ScreenLine(10)).c_str());
}
BENCHMARK(BM_StartUpAndOpenInvoiceOf50Positions)->Unit(benchmark::kMillisecond);

// What the printed list and its floor must agree on.
struct ListTotals {
  std::int64_t invoices = 0;
  std::string net;  // the last "Summe ohne MwSt" as printed
};

// The sum under the last page of a printed list.
std::string LastNetSum(const std::string& printed) {
  const std::string label = "Summe ohne MwSt : ";
  // Searched from the end because earlier pages may carry the same label. Without any label the
  // result is empty, and the comparison with the floor then fails.
  const std::size_t at = printed.rfind(label);
  return at == std::string::npos ? std::string() : printed.substr(at + label.size(), 10);
}

// Binary mode keeps the line ends and the DOS characters as written. A file that cannot be opened
// gives an empty string, which ends up as a difference of the sums.
std::string ReadFile(const char* name) {
  std::ifstream in(name, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The floor of the list: both files walked and looked up in C, one line
// formatted per invoice and written, the same sums.
ListTotals ListFloor() {
  sqlite3* invoices = testsupport::OpenLikeTheEngine("QDF1.000");
  sqlite3* customers = testsupport::OpenLikeTheEngine("QDKU.000");
  // Without an open transaction each customer lookup would start and end a read transaction of its
  // own, and the floor would measure that as well.
  sqlite3_exec(invoices, "BEGIN", nullptr, nullptr, nullptr);
  sqlite3_exec(customers, "BEGIN", nullptr, nullptr, nullptr);
  sqlite3_stmt* walk = nullptr;
  sqlite3_stmt* lookup = nullptr;
  // CROSS JOIN forbids SQLite to swap the tables: key0 stays the outer loop and each record is
  // fetched through its pos.
  sqlite3_prepare_v2(invoices,
                     "SELECT r.data FROM key0 AS x CROSS JOIN records AS r ON r.pos = x.pos ORDER BY x.k, x.seq", -1,
                     &walk, nullptr);
  sqlite3_prepare_v2(customers,
                     "SELECT r.data FROM key0 AS x CROSS JOIN records AS r ON r.pos = x.pos WHERE x.k = ?1"
                     " ORDER BY x.k, x.seq LIMIT 1",
                     -1, &lookup, nullptr);
  // The segment starts at offset 0 because the span passed to the encoder below begins at the
  // customer field, not at the start of the invoice.
  const platform::recordengine::KeyDefinition numberKey{{{0, 4, platform::recordengine::SegmentType::kInt32}}, true};
  std::FILE* out = std::fopen("FLOOR.TXT", "wb");
  ListTotals totals;
  double net = 0, gross = 0;
  InvoiceRecord invoice;
  CustomerRecord customer;
  while (sqlite3_step(walk) == SQLITE_ROW) {
    // The copy below reads kLength bytes, so a blob of another size is passed over. It is not
    // counted either, and the caller's check of the invoice count then fails.
    if (sqlite3_column_bytes(walk, 0) != static_cast<int>(InvoiceRecord::kLength)) continue;
    std::memcpy(invoice.bytes.data(), sqlite3_column_blob(walk, 0), InvoiceRecord::kLength);
    const std::string key = platform::recordengine::EncodeFromRecord(
        numberKey, std::span<const std::uint8_t>(invoice.bytes.data() + InvoiceRecord::kCustomer.offset, 4));
    // SQLITE_STATIC makes SQLite keep the pointer without a copy. The key outlives the step below,
    // and the next round binds a new one before stepping again.
    sqlite3_bind_blob(lookup, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    // The blanks fill the 41 columns of the line, so an invoice without a readable customer is
    // still written at full width.
    std::string name(41, ' ');
    if (sqlite3_step(lookup) == SQLITE_ROW && sqlite3_column_bytes(lookup, 0) == static_cast<int>(CustomerRecord::kLength)) {
      std::memcpy(customer.bytes.data(), sqlite3_column_blob(lookup, 0), CustomerRecord::kLength);
      name = customer.Text(CustomerRecord::kName1) + " - " + customer.Text(CustomerRecord::kName2);
    }
    // A statement that has been stepped refuses new bindings until it is reset.
    sqlite3_reset(lookup);
    const double value = invoice.Value(InvoiceRecord::kNet);
    std::fprintf(out, "  %6d %-41.41s %s %10.2f\r\n", invoice.Get(InvoiceRecord::kNumber), name.c_str(),
                 invoice.Text(InvoiceRecord::kDate).c_str(), value);
    net += value;
    gross += value * (1 + invoice.Value(InvoiceRecord::kVatRate) / 100);
    ++totals.invoices;
  }
  std::fclose(out);
  sqlite3_finalize(walk);
  sqlite3_finalize(lookup);
  sqlite3_exec(invoices, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_exec(customers, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(invoices);
  sqlite3_close(customers);
  // The gross sum is not returned; this keeps the compiler from dropping its calculation, which
  // belongs to the work being compared.
  benchmark::DoNotOptimize(gross);
  totals.net = tools::RealToText(net, 10, 2);
  return totals;
}

// Carries the medians from the print benchmark to main. The floor stays 0 when that benchmark was
// filtered out or skipped, and main tests for this.
struct PrintFigures {
  double program = 0;
  double floor = 0;
  std::int64_t invoices = 0;
} printFigures;

// F5 with the whole range, filter A, into the list file, until the list
// waits again; the start-up (measured before) is taken off each run. The
// floor runs beside each run, so that both meet the same load.
void BM_InvoiceListPrint(benchmark::State& state) {
  if (!MakeDataDirectory()) return state.SkipWithError("no data directory");
  const double startUp = testsupport::MeanSeconds(5, [] { Run(""); });
  std::vector<double> program, floor;
  ListTotals floorTotals;
  for (auto _ : state) {
    // Otherwise a run that prints nothing would be checked against the list of the run before.
    std::remove(kListFile);
    const auto start = Clock::now();
    if (Run("F5 Enter Enter Enter Enter")) return state.SkipWithError("the program ended after the print");
    program.push_back(Seconds(Clock::now() - start) - startUp);
    const auto floorStart = Clock::now();
    floorTotals = ListFloor();
    floor.push_back(Seconds(Clock::now() - floorStart));
    // Only the program's share is reported; the floor and the reading of the printed file fall
    // outside the manual time.
    state.SetIterationTime(program.back());
    const std::string printed = LastNetSum(ReadFile(kListFile));
    if (printed != floorTotals.net || floorTotals.invoices != kInvoices)
      return state.SkipWithError(("the sums differ: printed " + printed + ", floor " + floorTotals.net).c_str());
  }
  printFigures = {testsupport::Median(program), testsupport::Median(floor), floorTotals.invoices};
  state.counters["floor_ms"] = printFigures.floor * 1000;
  state.counters["ratio"] = printFigures.program / printFigures.floor;
  state.counters["startup_ms"] = startUp * 1000;
}
BENCHMARK(BM_InvoiceListPrint)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  // Also guards the division by the floor in the line printed here.
  if (printFigures.floor > 0)
    std::printf("Invoice list print over %lld invoices: program %.1f ms, floor %.1f ms, ratio %.2f "
                "(goal: within 2x), medians of paired runs\n",
                static_cast<long long>(printFigures.invoices), printFigures.program * 1000, printFigures.floor * 1000,
                printFigures.program / printFigures.floor);
  benchmark::Shutdown();
  return 0;
}
