// Scenario tests of the article master: the headless console, a data
// directory made by the set-up (record files, QD.PRM) with the program's
// compiled mask file, articles and suppliers put in beforehand, and the
// program run with a key script until the script ends or the program does.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/console/console.h"
#include "platform/dos/clock.h"
#include "platform/dos/process.h"
#include "platform/recordengine/recordengine.h"
#include "programs/articles/articles_program.h"
#include "shared/clock/screen_clock.h"
#include "shared/helpwindow/help_window.h"
#include "shared/mask/mask.h"
#include "shared/params/parameter_file.h"
#include "shared/params/parameter_numbers.h"
#include "shared/records/article_file.h"
#include "shared/records/record_files.h"
#include "shared/records/supplier_file.h"
#include "shared/tools/list_output.h"
#include "shared/tools/print_settings.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"
#include "tools/maskc/mask_source.h"
#include "tools/setup/data_directory.h"

namespace programs::articles::test {

namespace headless = platform::console::headless;
using records::ArticleRecord;

inline void ResetAllModules() {
  records::ResetArticleUnit();
  records::ResetSupplierUnit();
  platform::recordengine::ResetRecordEngine();
  mask::ResetMaskModule();
  screenclock::ResetClockModule();
  tools::ResetPrintSettings();
  tools::ResetListOutputModule();
  helpwindow::ResetHelpWindowModule();
  params::InitParameterFileUnit();
  ResetArticleProgram();
}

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
    setup::SetupOptions options;
    options.target = dir_.path();
    options.dataSource = std::string(SUITE_SOURCE_DIR) + "/data";
    std::ostringstream report, errors;
    ASSERT_TRUE(setup::SetUpDataDirectory(options, report, errors)) << errors.str();
    maskc::MaskFileModel model;
    std::string error;
    ASSERT_TRUE(maskc::CompileMaskSource(std::string(SUITE_SOURCE_DIR) + "/masks/QDMODAR.mask", model, error))
        << error;
    const std::vector<std::uint8_t> file = maskc::BuildMaskFile(model);
    dir_.Write("QDMODAR.MSK", std::string(file.begin(), file.end()));
    platform::dos::SetProgramDirectory(dir_.path() / "bin");
    platform::dos::SetFixedTime({.year = 2024, .month = 3, .day = 15, .hour = 10});
  }
  void TearDown() override {
    platform::dos::ClearFixedTime();
    platform::dos::SetProgramDirectory({});
    ResetAllModules();
  }

  static void AddArticles(const std::vector<Article>& articles) {
    ASSERT_TRUE(records::OpenArticleFile());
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
      ASSERT_TRUE(records::InsertArticleRecord(rec)) << a.number;
    }
    records::ResetArticleUnit();
  }
  static void AddSupplier(std::int32_t number, const char* name1, const char* town) {
    ASSERT_TRUE(records::OpenSupplierFile());
    records::SupplierRecord rec;
    rec.Clear();
    rec.Set(records::SupplierRecord::kNumber, number);
    rec.SetText(records::SupplierRecord::kName1, name1);
    rec.SetText(records::SupplierRecord::kTown, town);
    ASSERT_TRUE(records::InsertSupplierRecord(rec));
    records::ResetSupplierUnit();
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
    ResetAllModules();
    headless::ClearTones();
    headless::SetScript(script);
    try {
      RunArticleProgram();
    } catch (const platform::console::ScriptExhausted&) {
      return false;
    }
    return true;
  }

  // All articles of QDAR.000 in number order, read after the program.
  static std::vector<ArticleRecord> StoredArticles() {
    ResetAllModules();
    std::vector<ArticleRecord> out;
    if (!records::OpenArticleFile()) return out;
    ArticleRecord rec;
    for (bool ok = records::GetArticleRecord(12, rec); ok; ok = records::GetArticleRecord(6, rec))
      out.push_back(rec);
    records::ResetArticleUnit();
    return out;
  }
  static ArticleRecord StoredArticle(const std::string& number) {
    for (const ArticleRecord& rec : StoredArticles())
      if (rec.Text(ArticleRecord::kNumber).starts_with(number + " ")) return rec;
    ADD_FAILURE() << "no article " << number;
    return {};
  }

  // The text of screen cells, as UTF-8.
  static std::string Cells(int row, int column, int length) {
    const std::string s = headless::ScreenLine(row);
    std::string out;
    int index = 0;
    for (std::size_t i = 0; i < s.size();) {
      std::size_t len = 1;
      const auto c = static_cast<unsigned char>(s[i]);
      if (c >= 0xF0) len = 4;
      else if (c >= 0xE0) len = 3;
      else if (c >= 0xC0) len = 2;
      if (index >= column && index < column + length) out += s.substr(i, len);
      ++index;
      i += len;
    }
    return out;
  }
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
    const std::filesystem::path golden = std::filesystem::path(SUITE_SOURCE_DIR) / "tests/programs/articles/golden" / name;
    std::ifstream in(golden, std::ios::binary);
    std::stringstream expected;
    expected << in.rdbuf();
    if (expected.str() == actual) return;
    const std::filesystem::path keep = std::filesystem::path(SUITE_BIN_DIR).parent_path() / "tests" / "golden-actual";
    std::filesystem::create_directories(keep);
    std::ofstream(keep / name, std::ios::binary) << actual;
    ADD_FAILURE() << "printed list differs from golden/" << name << "; actual bytes in " << (keep / name).string();
  }

  testsupport::TempDir dir_;
  testsupport::ScopedEnv qvpath_{"QVPATH", nullptr};
};

}  // namespace programs::articles::test
