// The stock value over an article file of 100,000 articles, made once per
// run, beside a raw SQLite query that reads the same records from the same
// file in the same order and adds up the same products: the ratio of the
// two is the cost of the record engine, the unit and the screen.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "platform/console/console.h"
#include "programs/articles/articles_program.h"
#include "programs/articles/stock_value.h"
#include "shared/mask/mask.h"
#include "shared/records/article_file.h"
#include "shared/records/record_manager.h"
#include "support/data_directory.h"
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
    if (!records::OpenArticleFile() || records::BeginTransaction() != 0) return false;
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
      if (!records::InsertArticleRecord(a)) return false;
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

// The stock value as the list starts it (F9), its mask file and files open;
// the key at its end is the last of the script.
void BM_StockValue(benchmark::State& state) {
  if (!MakeDataDirectory()) return state.SkipWithError("no data directory");
  for (auto _ : state) {
    state.PauseTiming();
    ResetModules();
    if (mask::OpenMaskFile("QDMODAR.MSK") != 0 || !records::OpenArticleFile())
      return state.SkipWithError("mask file or article file did not open");
    headless::SetScript("Enter");
    state.ResumeTiming();
    programs::articles::ShowStockValue();
  }
  state.SetLabel(headless::ScreenLine(10).substr(0, 60));
  ResetModules();
}

// The same records read straight from QDAR.000 with SQLite, in the order of
// key 0, and the same two sums.
void BM_RawSqliteSum(benchmark::State& state) {
  if (!MakeDataDirectory()) return state.SkipWithError("no data directory");
  sqlite3* db = nullptr;
  if (sqlite3_open_v2("QDAR.000", &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
    return state.SkipWithError("QDAR.000 did not open");
  sqlite3_stmt* query = nullptr;
  const char* sql = "SELECT r.data FROM key0 AS x JOIN records AS r ON r.pos = x.pos ORDER BY x.k, x.seq";
  if (sqlite3_prepare_v2(db, sql, -1, &query, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    return state.SkipWithError("query did not prepare");
  }
  Sums sums;
  for (auto _ : state) {
    sums = {};
    while (sqlite3_step(query) == SQLITE_ROW) {
      const auto* data = static_cast<const std::uint8_t*>(sqlite3_column_blob(query, 0));
      if (sqlite3_column_bytes(query, 0) != static_cast<int>(ArticleRecord::kLength)) continue;
      ArticleRecord a;
      std::copy_n(data, ArticleRecord::kLength, a.bytes.begin());
      const double stock = a.Value(ArticleRecord::kStock);
      sums.purchase += stock * a.Value(ArticleRecord::kPurchasePrice);
      sums.sales += stock * a.Value(ArticleRecord::kSalesPrice);
    }
    sqlite3_reset(query);
    benchmark::DoNotOptimize(sums);
  }
  sqlite3_finalize(query);
  sqlite3_close(db);
  char label[80];
  std::snprintf(label, sizeof label, "purchase %.2f sales %.2f", sums.purchase, sums.sales);
  state.SetLabel(label);
}

}  // namespace

BENCHMARK(BM_StockValue)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_RawSqliteSum)->Unit(benchmark::kMillisecond)->Iterations(10);

BENCHMARK_MAIN();
