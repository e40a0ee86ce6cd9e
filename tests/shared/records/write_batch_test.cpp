#include <gtest/gtest.h>

#include "platform/console/console.h"
#include "records_fixture.h"
#include "shared/records/record_manager.h"
#include "shared/records/record_operations.h"
#include "shared/records/write_batch.h"

namespace {

namespace console = platform::console;
namespace headless = platform::console::headless;

// Whether a transaction could be begun while the status box waited for its key.
bool boxWaitedWithFilesFree = false;

void NoteTransactionAtTheBox() {
  boxWaitedWithFilesFree = records::BeginTransaction() == records::kStatusOk;
  if (boxWaitedWithFilesFree) static_cast<void>(records::EndTransaction());
}

class WriteBatchTest : public recordstest::RecordsTest {
 protected:
  void SetUp() override {
    RecordsTest::SetUp();
    boxWaitedWithFilesFree = false;
    console::SetIdleHandler(NoteTransactionAtTheBox, 10);
  }
};

TEST_F(WriteBatchTest, AFailureInsideABatchWaitsForItsKeyOnlyAfterTheCommit) {
  headless::SetScript("Idle A B");
  {
    records::WriteBatch batch;
    records::ShowRecordStatus(records::kStatusKeyNotFound, "QDKB.000");
    records::ShowRecordStatus(2, "QDKA.000");  // only the first failure is kept
    EXPECT_EQ(headless::KeysLeft(), 2u);  // no box yet: nothing waited for a key
    ASSERT_TRUE(batch.Commit());
    EXPECT_TRUE(boxWaitedWithFilesFree);
    EXPECT_EQ(headless::KeysLeft(), 1u);
    boxWaitedWithFilesFree = false;
  }  // the next batch had no failure: the end shows nothing
  EXPECT_EQ(headless::KeysLeft(), 1u);
  EXPECT_EQ(console::ReadRawKey(), 'B');
}

}  // namespace
