// The walk of a range delete stopped by Esc: the deletes so far are
// committed before the stop question, and no transaction holds the files
// while the question waits for its answer.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/console/console.h"
#include "records_fixture.h"
#include "shared/mask/mask.h"
#include "shared/records/cash_book_file.h"
#include "shared/records/range_delete_walk.h"
#include "shared/records/record_manager.h"
#include "shared/records/record_operations.h"
#include "support/mask_text.h"
#include "support/record_builders.h"

namespace {

namespace console = platform::console;
namespace headless = platform::console::headless;
using records::CashBookRecord;

constexpr std::int16_t kStopQuestion = 13;

// Whether the files were free (a transaction could be begun) while the
// question waited for its answer.
bool questionWaitedWithFilesFree = false;

void NoteTransactionAtTheQuestion() {
  questionWaitedWithFilesFree = records::BeginTransaction() == records::kStatusOk;
  if (questionWaitedWithFilesFree) static_cast<void>(records::EndTransaction());
}

class RangeDeleteWalkTest : public recordstest::RecordsTest {
 protected:
  void SetUp() override {
    RecordsTest::SetUp();
    mask::ResetMaskModule();
    CreateAllFiles();
    ASSERT_TRUE(testsupport::WriteMaskFile(dir_, "TEST.mask",
                                           "include common/palette.inc\ninclude common/popups.inc\n", "TEST.MSK"));
    ASSERT_EQ(mask::OpenMaskFile("TEST.MSK"), 0);
    testsupport::AddCashBookEntries(
        {{1, "20240101", "E ", 1}, {2, "20240102", "E ", 2}, {3, "20240103", "E ", 3}, {4, "20240104", "E ", 4}});
    ASSERT_TRUE(records::CashBookUnit().OpenFile());
    questionWaitedWithFilesFree = false;
    console::SetIdleHandler(NoteTransactionAtTheQuestion, 10);
  }
  void TearDown() override {
    console::SetIdleHandler(nullptr, 0);
    mask::ResetMaskModule();
    RecordsTest::TearDown();
  }

  // Deletes every entry, one after the other, as the lists do.
  static bool DeleteAll(std::int32_t& count) {
    CashBookRecord entry;
    entry.Clear();
    records::CashBookUnit().SetKeyNumber(0);
    const records::RangeDeleteSteps steps{
        [&] { return records::CashBookUnit().GetRecord(records::kGetFirst, entry); },
        [&] { return records::CashBookUnit().GetRecord(records::kGetNext, entry); }, [] { return true; },
        [] { return records::CashBookUnit().DeleteRecord(records::CashBookUnit().GetPosition()); }, [] {}};
    return records::DeleteRange(steps, count, kStopQuestion, records::StopCheck::kAfterEachDelete);
  }

  static std::vector<std::int32_t> StoredNumbers() {
    std::vector<std::int32_t> numbers;
    for (const CashBookRecord& rec : testsupport::StoredRecords<CashBookRecord>(records::CashBookUnit()))
      numbers.push_back(rec.Get(CashBookRecord::kNumber));
    return numbers;
  }
};

// Esc comes with the first delete. "Ja" stops after it; on the entries
// left, "Nein" goes on to the end, its further deletes committed as well.
TEST_F(RangeDeleteWalkTest, TheStopQuestionWaitsWithTheFilesFree) {
  const struct {
    const char* keys;
    bool completes;
    std::int32_t count;
    std::vector<std::int32_t> left;
  } steps[] = {{"ahead:Esc Idle Enter", false, 1, {2, 3, 4}}, {"ahead:Esc Idle Right Enter", true, 3, {}}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.keys);
    questionWaitedWithFilesFree = false;
    headless::SetScript(step.keys);
    std::int32_t count = 0;
    EXPECT_EQ(DeleteAll(count), step.completes);
    EXPECT_TRUE(questionWaitedWithFilesFree) << "a transaction was open while the question waited";
    EXPECT_EQ(headless::KeysLeft(), 0u);
    EXPECT_EQ(count, step.count);
    EXPECT_EQ(StoredNumbers(), step.left);
    ASSERT_TRUE(records::CashBookUnit().OpenFile());
  }
}

}  // namespace
