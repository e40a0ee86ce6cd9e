// The shared test support itself: the record-call watch that makes chosen
// calls fail, the golden-file compare, and the order of the module resets.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/console/console.h"
#include "platform/recordengine/recordengine.h"
#include "shared/records/cash_book_file.h"
#include "shared/records/record_transaction.h"
#include "shared/records/write_batch.h"
#include "support/golden.h"
#include "support/module_resets.h"
#include "support/record_builders.h"
#include "support/record_calls.h"
#include "support/scenario.h"
#include "support/screen_text.h"
#include "support/temp_dir.h"

namespace {

namespace engine = platform::recordengine;
using records::CashBookRecord;

class SupportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::console::UseHeadless();
    testsupport::ResetAllModules();
    dir_.Enter();
    ASSERT_EQ(engine::CreateRecordFile("QDKB.000", records::DefinitionText(records::kCashBookFile)), 0);
  }
  void TearDown() override { testsupport::ResetAllModules(); }
  testsupport::TempDir dir_;
};

TEST_F(SupportTest, WatchFailsTheNthCallOfAnOperationOnce) {
  testsupport::AddCashBookEntries({{1, "20240105", "E ", 10}, {2, "20240106", "E ", 20}});
  ASSERT_TRUE(records::CashBookUnit().OpenFile());
  testsupport::RecordCallWatch calls;
  calls.FailCall(2, 80, engine::kOpGetNext);
  CashBookRecord rec;
  rec.Clear();
  EXPECT_TRUE(records::CashBookUnit().GetRecord(engine::kOpGetFirst, rec));
  EXPECT_TRUE(records::CashBookUnit().GetRecord(engine::kOpGetFirst, rec));
  EXPECT_TRUE(records::CashBookUnit().GetRecord(engine::kOpGetNext, rec));
  EXPECT_TRUE(records::CashBookUnit().GetRecord(engine::kOpGetFirst, rec));
  EXPECT_FALSE(records::CashBookUnit().GetRecord(engine::kOpGetNext, rec));
  EXPECT_EQ(records::CashBookUnit().LastStatus(), 80);
  EXPECT_TRUE(records::CashBookUnit().GetRecord(engine::kOpGetNext, rec));  // the rule fired once
  EXPECT_EQ(rec.Get(CashBookRecord::kNumber), 2);
  EXPECT_EQ(calls.Count(engine::kOpGetNext), 3);
  EXPECT_EQ(calls.Operations().size(), 6u);
}

TEST_F(SupportTest, WatchCanActAtACallAndEndsWithItsScope) {
  ASSERT_TRUE(records::CashBookUnit().OpenFile());
  {
    testsupport::RecordCallWatch calls;
    calls.OnCall([](records::RecordOperation op) -> records::RecordStatus { return op == engine::kOpInsert ? 5 : 0; });
    CashBookRecord rec = testsupport::CashBookEntryRecord({7, "20240105", "E ", 10});
    platform::console::headless::SetScript("x");  // the status box waits for a key
    EXPECT_FALSE(records::CashBookUnit().InsertRecord(rec));
    EXPECT_EQ(records::CashBookUnit().LastStatus(), 5);
    EXPECT_EQ(platform::console::headless::KeysLeft(), 0u);
    calls.FailCall(1, 9);
    EXPECT_EQ(records::CashBookUnit().CountRecords(), 0);
  }
  records::CashBookUnit().Reset();
  EXPECT_TRUE(testsupport::StoredRecords<CashBookRecord>(records::CashBookUnit()).empty());
  testsupport::AddCashBookEntries({{7, "20240105", "E ", 10}});
  EXPECT_EQ(testsupport::StoredRecords<CashBookRecord>(records::CashBookUnit()).size(), 1u);
}

// A transaction or write batch holds its status box back until it has
// ended, so the box may wait for its key in the destructor. A key script
// that runs out there ends that scenario like any other (false, the screen
// the box waited on), also while the run is already ending for a script
// that ran out inside; the test binary goes on.
template <class Group>
std::function<int()> InsertFailsIn(bool waitInside) {
  return [waitInside] {
    EXPECT_TRUE(records::CashBookUnit().OpenFile());
    Group group;
    CashBookRecord rec = testsupport::CashBookEntryRecord({7, "20240105", "E ", 10});
    EXPECT_FALSE(records::CashBookUnit().InsertRecord(rec));  // its box kept for the end
    if (waitInside) platform::console::ReadRawKey();
    return 0;
  };
}

TEST_F(SupportTest, AScriptThatRunsOutAtATransactionsBoxEndsOnlyThatScenario) {
  for (const bool waitInside : {false, true}) {
    for (const auto& run : {InsertFailsIn<records::RecordTransaction>(waitInside),
                            InsertFailsIn<records::WriteBatch>(waitInside)}) {
      testsupport::RecordCallWatch calls;
      calls.FailCall(1, 84, engine::kOpInsert);
      EXPECT_FALSE(testsupport::RunScenario(run, "")) << waitInside;
      if (!waitInside) {
        EXPECT_NE(testsupport::Line(24).find("(84) Record in Use QDKB.000"), std::string::npos);
      }
    }
  }
  EXPECT_TRUE(testsupport::RunScenario([] { return records::CashBookUnit().OpenFile() ? 0 : 1; }, ""));
}

TEST(GoldenTest, DifferenceOrMissingFileFails) {
  EXPECT_NONFATAL_FAILURE(testsupport::ExpectGolden("support/golden/no-such-file.txt", "x"), "missing");
  EXPECT_NONFATAL_FAILURE(testsupport::ExpectGolden("support/golden/sample.txt", "other\r\n"), "differs");
  testsupport::ExpectGolden("support/golden/sample.txt", "Zeile 1\r\n\x0C");
}

std::vector<std::string> order;
const testsupport::ModuleReset kProgramFirst{testsupport::ResetStage::kProgram, [] { order.push_back("program"); }};
const testsupport::ModuleReset kUnitsLater{testsupport::ResetStage::kRecordUnits, [] { order.push_back("units"); }};

TEST(ModuleResetTest, RunsStageByStage) {
  order.clear();
  testsupport::ResetAllModules();
  EXPECT_EQ(order, (std::vector<std::string>{"units", "program"}));
}

}  // namespace
