// The cost-type program: the list before and after an evaluation, net and
// gross, the totals, the print through the cash book's trial balance, the
// entry screen with its message, copies and deletes.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/console/console.h"
#include "platform/dos/clock.h"
#include "platform/dos/process.h"
#include "platform/recordengine/recordengine.h"
#include "programs/smallmasters/cost_type_program.h"
#include "shared/params/parameter_file.h"
#include "shared/params/parameter_numbers.h"
#include "shared/records/cost_type_file.h"
#include "shared/tools/list_output.h"
#include "shared/trialbalance/trial_balance.h"
#include "support/data_directory.h"
#include "support/golden.h"
#include "support/module_resets.h"
#include "support/record_builders.h"
#include "support/record_calls.h"
#include "support/scenario.h"
#include "support/scoped_env.h"
#include "support/screen_text.h"
#include "support/temp_dir.h"

namespace programs::smallmasters::test {
namespace {

using records::CostTypeRecord;
using testsupport::Line;
using testsupport::ScreenCells;

const testsupport::ModuleReset kCostTypeReset{testsupport::ResetStage::kProgram, ResetCostTypeProgram};

constexpr int kHeadingRow = 4, kFirstRow = 6, kIncomeColumn = 38, kExpenseColumn = 51, kBalanceColumn = 64;
const std::string kEvaluate = "F8 \"01012025\" Enter \"31122025\" F10 ";

class CostTypeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::console::UseHeadless();
    testsupport::ResetAllModules();
    dir_.Enter();
    ASSERT_TRUE(testsupport::PrepareDataDirectory(dir_.path(), {"QDMODKA"}));
    platform::dos::SetProgramDirectory(dir_.path() / "bin");
    platform::dos::SetFixedTime({2025, 3, 15, 10, 30, 0, 0, 6});
    ASSERT_TRUE(params::WriteParameter(params::kMainParameterFile, 3, "LISTE.TXT"));
    testsupport::AddCostType("4900", "Sonstige Kosten");
    testsupport::AddCostType("8400", "Erl\x94se");
    testsupport::AddCashBookEntries({{1, "20250110", "E ", 100, 19, 0, "8400"}, {2, "20250111", "A ", 50, 7, 0, "4900"},
                                     {3, "20250112", "E ", 10, 19, 0, "4900"}});
  }
  void TearDown() override {
    platform::dos::ClearFixedTime();
    platform::dos::SetProgramDirectory({});
    testsupport::ResetAllModules();
  }
  static bool Run(const std::string& script) {
    platform::console::headless::ClearTones();
    return testsupport::RunScenario(RunCostTypeProgram, script);
  }
  static int Beeps() { return static_cast<int>(platform::console::headless::Tones().size()); }
  static std::vector<CostTypeRecord> Stored() {
    testsupport::ResetAllModules();
    return testsupport::StoredRecords<CostTypeRecord>(records::CostTypeUnit());
  }

  testsupport::TempDir dir_;
  testsupport::ScopedEnv qvpath_{"QVPATH", nullptr};
};

// Before an evaluation the list has no amounts and F9 only beeps; F8
// computes them (net by default) and F9 shows the totals.
TEST_F(CostTypeTest, EvaluationShowsTheAmountsAndTheTotals) {
  EXPECT_FALSE(Run("F9"));
  EXPECT_EQ(Beeps(), 1);
  EXPECT_EQ(ScreenCells(kFirstRow, kIncomeColumn, 12), std::string(12, ' '));
  EXPECT_FALSE(Run(kEvaluate));
  EXPECT_EQ(ScreenCells(kFirstRow, kIncomeColumn, 12), "       10,00");
  EXPECT_EQ(ScreenCells(kFirstRow, kExpenseColumn, 12), "       50,00");
  EXPECT_EQ(ScreenCells(kFirstRow, kBalanceColumn, 12), "      -40,00");
  EXPECT_EQ(ScreenCells(kFirstRow + 1, kIncomeColumn, 12), "      100,00");
  EXPECT_EQ(ScreenCells(kFirstRow + 1, kBalanceColumn, 12), std::string(12, ' '));
  EXPECT_FALSE(Run(kEvaluate + "F9"));
  EXPECT_TRUE(testsupport::ScreenContains("110.00")) << Line(9);
  EXPECT_TRUE(testsupport::ScreenContains("60.00"));
}

// Gross before the evaluation (Ctrl-B); after it Ctrl-B, Ctrl-N and F6
// only beep.
TEST_F(CostTypeTest, GrossOrNetBeforeTheEvaluationOnly) {
  EXPECT_FALSE(Run("Ctrl-B"));
  EXPECT_EQ(ScreenCells(kHeadingRow, 66, 10), "«Brutto»  ");
  EXPECT_FALSE(Run("Ctrl-B " + kEvaluate));
  EXPECT_EQ(ScreenCells(kFirstRow + 1, kIncomeColumn, 12), "      119,00");
  EXPECT_FALSE(Run(kEvaluate + "Ctrl-N F6 Ctrl-B"));
  EXPECT_EQ(Beeps(), 3);
  EXPECT_EQ(ScreenCells(kHeadingRow, 66, 10), "«Netto»   ");
}

// F5 after a gross evaluation prints the cash book's trial balance: the
// same bytes as the shared routine writes over the same sums.
TEST_F(CostTypeTest, PrintIsTheCashBooksTrialBalance) {
  std::remove("LISTE.TXT");
  EXPECT_FALSE(Run("Ctrl-B " + kEvaluate + "F5 Enter"));
  const std::string printed = dir_.Read("LISTE.TXT");
  testsupport::ExpectGolden("programs/smallmasters/golden/trial_balance_gross.txt", printed);
  testsupport::ResetAllModules();
  ASSERT_TRUE(records::CostTypeUnit().OpenFile());
  ASSERT_TRUE(records::CashBookUnit().OpenFile());
  trialbalance::SetTrialBalanceDates("20250101", "20251231");
  tools::ListOutput output;
  ASSERT_EQ(output.Open("BUCH.TXT"), 0);
  tools::PrintPage page(output, "BUCH.TXT", 58);
  trialbalance::WriteTrialBalance(page, true, false);
  output.Close();
  EXPECT_EQ(dir_.Read("BUCH.TXT"), printed);
}

// Before an evaluation F5 prints the plain list of the cost types.
TEST_F(CostTypeTest, PrintBeforeTheEvaluationHasNoSums) {
  std::remove("LISTE.TXT");
  EXPECT_FALSE(Run("F5 Enter"));
  const std::string printed = dir_.Read("LISTE.TXT");
  EXPECT_NE(printed.find("Sonstige Kosten"), std::string::npos);
  EXPECT_EQ(printed.find("53,50"), std::string::npos);
}

// F3 with a blank number: the message and no save; a copy starts without
// the sums of its source; editing keeps the sums.
TEST_F(CostTypeTest, EntryScreenMessageCopyAndSums) {
  EXPECT_FALSE(Run("F3 F2"));
  EXPECT_TRUE(testsupport::ScreenContains("Kostenartennummer angegeben"));
  EXPECT_FALSE(Run(kEvaluate + "F4 Ctrl-E \"4901\" F2 Down Enter Enter Ctrl-E \"Kosten neu\" Enter"));
  const std::vector<CostTypeRecord> stored = Stored();
  ASSERT_EQ(stored.size(), 3u);
  EXPECT_EQ(stored[1].Text(CostTypeRecord::kNumber), "4901");
  EXPECT_EQ(stored[1].Value(CostTypeRecord::kExpenseSum), 0);
  EXPECT_EQ(stored[2].Text(CostTypeRecord::kName).substr(0, 10), "Kosten neu");
  EXPECT_EQ(stored[2].Value(CostTypeRecord::kIncomeSum), 100);
}

// A delete that fails is shown and the screen stays.
TEST_F(CostTypeTest, FailedDeleteIsShownAndTheScreenStays) {
  testsupport::RecordCallWatch calls;
  calls.FailCall(1, 80, platform::recordengine::kOpDelete);
  EXPECT_FALSE(Run("Enter F8 Enter x"));
  EXPECT_TRUE(testsupport::ScreenContains("Bezeichnung:"));
  EXPECT_EQ(Stored().size(), 2u);
}

}  // namespace
}  // namespace programs::smallmasters::test
