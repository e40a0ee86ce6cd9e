// Scenario tests of the article master: the headless console, a data
// directory made by the set-up (record files, QD.PRM) with the program's
// compiled mask file, articles and suppliers put in beforehand, and the
// program run with a key script until the script ends or the program does.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/console/console.h"
#include "platform/dos/clock.h"
#include "platform/dos/process.h"
#include "programs/articles/articles_program.h"
#include "shared/mask/mask.h"
#include "shared/params/parameter_file.h"
#include "shared/params/parameter_numbers.h"
#include "shared/records/article_file.h"
#include "shared/records/supplier_file.h"
#include "support/data_directory.h"
#include "support/golden.h"
#include "support/module_resets.h"
#include "support/record_builders.h"
#include "support/scenario.h"
#include "support/scoped_env.h"
#include "support/screen_text.h"
#include "support/temp_dir.h"

namespace programs::articles::test {

namespace headless = platform::console::headless;
using records::ArticleRecord;

inline const testsupport::ModuleReset kArticleProgramReset{testsupport::ResetStage::kProgram,
                                                           ResetArticleProgram};
inline void ResetAllModules() { testsupport::ResetAllModules(); }

struct Article {
  const char* number;
  const char* description;
  double purchase = 0;
  double sales = 0;
  std::int32_t supplier = 0;
  double stock = 0;
  const char* unit = "St\x81" "ck";
  const char* description2 = "";
  const char* orderNumber = "";
  const char* orderDescription = "";
  const char* orderDescription2 = "";
};

class ArticleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::console::UseHeadless();
    ResetAllModules();
    dir_.Enter();
    ASSERT_TRUE(testsupport::PrepareDataDirectory(dir_.path(), {"QDMODAR"}));
    platform::dos::SetProgramDirectory(dir_.path() / "bin");
    platform::dos::SetFixedTime({.year = 2024, .month = 3, .day = 15, .hour = 10});
  }
  void TearDown() override {
    platform::dos::ClearFixedTime();
    platform::dos::SetProgramDirectory({});
    ResetAllModules();
  }

  static void AddArticles(const std::vector<Article>& articles) {
    std::vector<ArticleRecord> recs;
    for (const Article& a : articles) {
      ArticleRecord rec;
      rec.Clear();
      rec.SetText(ArticleRecord::kNumber, a.number);
      rec.SetText(ArticleRecord::kDescription, a.description);
      rec.SetText(ArticleRecord::kDescription2, a.description2);
      rec.SetValue(ArticleRecord::kPurchasePrice, a.purchase);
      rec.SetValue(ArticleRecord::kSalesPrice, a.sales);
      rec.Set(ArticleRecord::kSupplier, a.supplier);
      rec.SetValue(ArticleRecord::kStock, a.stock);
      rec.SetText(ArticleRecord::kUnit, a.unit);
      rec.SetText(ArticleRecord::kOrderNumber, a.orderNumber);
      rec.SetText(ArticleRecord::kOrderDescription, a.orderDescription);
      rec.SetText(ArticleRecord::kOrderDescription2, a.orderDescription2);
      recs.push_back(rec);
    }
    testsupport::StoreRecords(records::ArticleUnit(), recs);
  }
  static void AddSupplier(std::int32_t number, const char* name1, const char* town) {
    testsupport::AddSupplier(number, name1, town);
  }
  static void SetParameter(int number, const std::string& value) {
    ASSERT_TRUE(params::WriteParameter(params::kMainParameterFile, number, value)) << number;
  }
  static void SetParameter(int number, std::int32_t value) {
    ASSERT_TRUE(params::WriteParameter(params::kMainParameterFile, number, value)) << number;
  }
  static std::string Parameter(int number) {
    std::string value;
    EXPECT_TRUE(params::ReadParameter(params::kMainParameterFile, number, value)) << number;
    return value;
  }

  // Runs the program with the script; true when it ended by itself, false
  // when the script ran out first (the screen is then the one it waited on).
  // Tones count from the start of the run.
  static bool Run(const std::string& script) {
    headless::ClearTones();
    return testsupport::RunScenario(RunArticleProgram, script);
  }

  // All articles of QDAR.000 in number order, read after the program.
  static std::vector<ArticleRecord> StoredArticles() {
    ResetAllModules();
    return testsupport::StoredRecords<ArticleRecord>(records::ArticleUnit());
  }
  static ArticleRecord StoredArticle(const std::string& number) {
    for (const ArticleRecord& rec : StoredArticles())
      if (rec.Text(ArticleRecord::kNumber).starts_with(number + " ")) return rec;
    ADD_FAILURE() << "no article " << number;
    return {};
  }

  static std::string Cells(int row, int column, int length) { return testsupport::ScreenCells(row, column, length); }
  static std::string Line(int row) { return headless::ScreenLine(row); }
  static bool ScreenHas(const std::string& text) {
    for (const std::string& line : headless::ScreenLines())
      if (line.find(text) != std::string::npos) return true;
    return false;
  }
  // The list row (1-15) whose cursor field is highlighted, 0 when none.
  static int HighlightedRow() {
    for (int row = 6; row <= 20; ++row)
      if (headless::AttributeAt(row, 1) == 0x70) return row - 5;
    return 0;
  }
  static std::size_t ToneCount() { return headless::Tones().size(); }

  static void ExpectGolden(const std::string& name, const std::string& actual) {
    testsupport::ExpectGolden("programs/articles/golden/" + name, actual);
  }

  testsupport::TempDir dir_;
  testsupport::ScopedEnv qvpath_{"QVPATH", nullptr};
};

}  // namespace programs::articles::test
