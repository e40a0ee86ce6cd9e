// The stock value over an article file of 100,000 articles, made once per
// run, beside its floor: a C walk over bare SQLite with the engine's
// settings that reads the same records from the same file in the same order
// and adds up the same products, run beside each run of the program. The
// sums on the screen must be the floor's; the ratio of the two times is the
// cost of the record engine, the unit and the screen.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>
#include <cstdio>
#include <string>

#include "platform/console/console.h"
#include "programs/articles/articles_program.h"
#include "programs/articles/stock_value.h"
#include "shared/mask/mask.h"
#include "shared/records/article_file.h"
#include "shared/records/record_manager.h"
#include "support/bench_timing.h"
#include "support/data_directory.h"
#include "support/engine_floor.h"
#include "support/module_resets.h"
#include "support/temp_dir.h"

namespace {

namespace headless = platform::console::headless;
using records::ArticleRecord;

constexpr int kArticles = 100'000;

testsupport::TempDir& Dir() {
  static testsupport::TempDir dir;
  return dir;
}

const testsupport::ModuleReset kArticleProgramReset{testsupport::ResetStage::kProgram,
                                                    programs::articles::ResetArticleProgram};
void ResetModules() { testsupport::ResetAllModules(); }

// The data directory, made once: a new installation with kArticles
// articles (stock, purchase and sales prices varying) and the mask file.
bool MakeDataDirectory() {
  static const bool made = [] {
    platform::console::UseHeadless();
    const ::testing::AssertionResult prepared = testsupport::PrepareDataDirectory(Dir().path(), {"QDMODAR"});
    if (!prepared) {
      std::fprintf(stderr, "set-up failed: %s\n", prepared.message());
      return false;
    }
    Dir().Enter();
    ResetModules();
    if (!records::ArticleUnit().OpenFile() || records::BeginTransaction() != 0) return false;
    for (int i = 0; i < kArticles; ++i) {
      ArticleRecord a;
      a.Clear();
      char number[11];
      std::snprintf(number, sizeof number, "%010d", i);
      a.SetText(ArticleRecord::kNumber, number);
      a.SetText(ArticleRecord::kDescription, "Artikel " + std::to_string(i % 997));
      a.SetValue(ArticleRecord::kPurchasePrice, 0.5 + i % 100 * 0.25);
      a.SetValue(ArticleRecord::kSalesPrice, 1 + i % 100 * 0.5);
      a.SetValue(ArticleRecord::kStock, i % 250);
      if (!records::ArticleUnit().InsertRecord(a)) return false;
    }
    if (records::EndTransaction() != 0) return false;
    ResetModules();
    return true;
  }();
  return made;
}

struct Sums {
  double purchase = 0;
  double sales = 0;
};

// The same records read straight from QDAR.000 over a connection with the
// engine's settings, in the order of key 0, and the same two sums.
Sums FloorSums() {
  sqlite3* db = testsupport::OpenLikeTheEngine("QDAR.000");
  sqlite3_stmt* query = nullptr;
  const char* sql = "SELECT r.data FROM key0 AS x CROSS JOIN records AS r ON r.pos = x.pos ORDER BY x.k, x.seq";
  Sums sums;
  if (sqlite3_prepare_v2(db, sql, -1, &query, nullptr) == SQLITE_OK) {
    while (sqlite3_step(query) == SQLITE_ROW) {
      if (sqlite3_column_bytes(query, 0) != static_cast<int>(ArticleRecord::kLength)) continue;
      ArticleRecord a;
      std::memcpy(a.bytes.data(), sqlite3_column_blob(query, 0), ArticleRecord::kLength);
      const double stock = a.Value(ArticleRecord::kStock);
      sums.purchase += stock * a.Value(ArticleRecord::kPurchasePrice);
      sums.sales += stock * a.Value(ArticleRecord::kSalesPrice);
    }
  }
  sqlite3_finalize(query);
  sqlite3_close(db);
  return sums;
}

// The number at the end of a screen row ("zu Einkaufspreisen : 165500000.00").
double ShownNumber(int row) {
  const std::string line = headless::ScreenLine(row);
  const std::size_t colon = line.rfind(':');
  return colon == std::string::npos ? -1 : std::strtod(line.c_str() + colon + 1, nullptr);
}

bool Agree(double shown, double floor) { return std::fabs(shown - floor) < 0.005; }

struct Figures {
  double program = 0;
  double floor = 0;
} figures;

// The stock value as the list starts it (F9), its mask file and files open;
// the key at its end is the last of the script. The floor runs beside each
// run, and the sums on the screen must be the floor's.
void BM_StockValue(benchmark::State& state) {
  if (!MakeDataDirectory()) return state.SkipWithError("no data directory");
  std::vector<double> program, floor;
  Sums sums;
  for (auto _ : state) {
    ResetModules();
    if (mask::OpenMaskFile("QDMODAR.MSK") != 0 || !records::ArticleUnit().OpenFile())
      return state.SkipWithError("mask file or article file did not open");
    headless::SetScript("Enter");
    auto start = std::chrono::steady_clock::now();
    programs::articles::ShowStockValue();
    program.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    start = std::chrono::steady_clock::now();
    sums = FloorSums();
    floor.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    state.SetIterationTime(program.back());
  }
  if (!Agree(ShownNumber(10), sums.purchase) || !Agree(ShownNumber(11), sums.sales))
    return state.SkipWithError(("the sums differ from the floor's: " + headless::ScreenLine(10)).c_str());
  figures = {testsupport::Median(program), testsupport::Median(floor)};
  char label[80];
  std::snprintf(label, sizeof label, "purchase %.2f sales %.2f", sums.purchase, sums.sales);
  state.SetLabel(label);
  state.counters["floor_ms"] = figures.floor * 1000;
  state.counters["ratio"] = figures.program / figures.floor;
  ResetModules();
}

}  // namespace

BENCHMARK(BM_StockValue)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  if (figures.floor > 0)
    std::printf("Stock value over %d articles: program %.1f ms, floor %.1f ms, ratio %.2f (goal: within 1.5x), "
                "medians of paired runs\n",
                kArticles, figures.program * 1000, figures.floor * 1000, figures.program / figures.floor);
  benchmark::Shutdown();
  return 0;
}
