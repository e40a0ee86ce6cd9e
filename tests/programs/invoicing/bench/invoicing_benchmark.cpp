// Invoicing over 100,000 invoices (two positions each; the newest has 50):
// the start-up to the first shown list and the opening of the 50-position
// invoice from it, in process on the headless console.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/console/console.h"
#include "programs/invoicing/invoicing_program.h"
#include "shared/records/customer_file.h"
#include "shared/records/invoice_files.h"
#include "shared/records/record_manager.h"
#include "support/data_directory.h"
#include "support/module_resets.h"
#include "support/record_builders.h"
#include "support/scenario.h"
#include "support/temp_dir.h"

namespace {

namespace headless = platform::console::headless;
using records::InvoicePositionRecord;
using records::InvoiceRecord;

constexpr std::int32_t kInvoices = 100'000;
constexpr std::int32_t kLongInvoicePositions = 50;

const testsupport::ModuleReset kInvoicingReset{testsupport::ResetStage::kProgram, programs::invoicing::ResetInvoicingProgram};

testsupport::TempDir& Dir() {
  static testsupport::TempDir dir;
  return dir;
}

bool InsertPosition(std::int32_t invoice, std::int32_t number) {
  InvoicePositionRecord rec;
  rec.Clear();
  rec.Set(InvoicePositionRecord::kInvoice, invoice);
  rec.Set(InvoicePositionRecord::kPosition, number);
  rec.SetText(InvoicePositionRecord::kArticle, "10-1001");
  rec.Set(InvoicePositionRecord::kQuantity, 2);
  rec.SetValue(InvoicePositionRecord::kPrice, 4.49);
  return records::InsertInvoicePositionRecord(rec);
}

bool FillInvoices() {
  testsupport::ResetAllModules();
  if (!records::OpenInvoiceFile() || !records::OpenInvoicePositionFile()) return false;
  bool filled = records::BeginTransaction() == records::kStatusOk;
  for (std::int32_t number = 1; filled && number <= kInvoices; ++number) {
    InvoiceRecord rec;
    rec.Clear();
    rec.Set(InvoiceRecord::kNumber, number);
    const int day = number % 28 + 1, month = number % 12 + 1;
    char date[9];
    std::snprintf(date, sizeof date, "2024%02d%02d", month, day);
    rec.SetText(InvoiceRecord::kDate, date);
    rec.Set(InvoiceRecord::kCustomer, 10001);
    rec.SetValue(InvoiceRecord::kVatRate, 16);
    const std::int32_t positions = number == kInvoices ? kLongInvoicePositions : 2;
    filled = records::InsertInvoiceRecord(rec);
    for (std::int32_t p = 1; filled && p <= positions; ++p) filled = InsertPosition(number, p * 10);
  }
  filled = filled && records::EndTransaction() == records::kStatusOk;
  testsupport::ResetAllModules();
  return filled;
}

bool MakeDataDirectory() {
  static const bool made = [] {
    Dir().Enter();
    if (!testsupport::PrepareDataDirectory(Dir().path(), {"QDMODFA"})) return false;
    testsupport::AddCustomer(10001, "Steuerb\x81ro Hartmann", "Kassel", "Hartmann");
    return FillInvoices();
  }();
  Dir().Enter();
  return made;
}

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
  if (headless::ScreenLine(10).find("10-1001") == std::string::npos)
    state.SkipWithError(("the positions are not shown: " + headless::ScreenLine(10)).c_str());
}
BENCHMARK(BM_StartUpAndOpenInvoiceOf50Positions)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
