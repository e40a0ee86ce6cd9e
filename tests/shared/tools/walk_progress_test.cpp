// The pace of a long walk: due on the first record and then every N records
// or once the interval has passed, and Esc answered on the stop question.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "platform/console/console.h"
#include "platform/recordengine/recordengine.h"
#include "shared/mask/mask.h"
#include "shared/tools/walk_progress.h"
#include "support/mask_text.h"
#include "support/temp_dir.h"

namespace {

namespace console = platform::console;
namespace headless = platform::console::headless;
using tools::WalkProgress;
using tools::WalkRate;

constexpr std::chrono::hours kNever{1};

class WalkProgressTest : public ::testing::Test {
 protected:
  void SetUp() override {
    console::UseHeadless();
    mask::ResetMaskModule();
    dir_.Enter();
    ASSERT_TRUE(testsupport::WriteMaskFile(dir_, "TEST.mask",
                                           "include common/palette.inc\ninclude common/popups.inc\n",
                                           "TEST.MSK"));
    ASSERT_EQ(mask::OpenMaskFile("TEST.MSK"), 0);
  }
  void TearDown() override { mask::ResetMaskModule(); }

  testsupport::TempDir dir_;
};

TEST_F(WalkProgressTest, DrawsOnTheFirstRecordThenEveryNRecords) {
  std::vector<std::uint64_t> drawn;
  WalkProgress pace([&](std::uint64_t records) { drawn.push_back(records); }, 13, 'J', WalkRate{100, kNever});
  headless::SetScript("");
  for (int i = 0; i < 350; ++i) ASSERT_TRUE(pace.Step());
  EXPECT_EQ(drawn, (std::vector<std::uint64_t>{1, 101, 201, 301}));
  EXPECT_EQ(pace.Records(), 350u);
  pace.DrawNow();
  EXPECT_EQ(drawn.back(), 350u);
}

// Slow records: the interval makes the progress due before N records.
TEST_F(WalkProgressTest, SlowRecordsAreDueByTime) {
  WalkProgress pace({}, 13, 'J', WalkRate{1'000'000, std::chrono::milliseconds(1)});
  ASSERT_TRUE(pace.Due());
  std::this_thread::sleep_for(std::chrono::milliseconds(5));
  int due = 0;
  for (int i = 0; i < 64; ++i) due += pace.Due() ? 1 : 0;
  EXPECT_GE(due, 1);
  EXPECT_LT(due, 64);
}

// A walk that slows down after a fast start is still due soon after its
// interval: the clock is never left unread for long because records were
// cheap before.
TEST_F(WalkProgressTest, AWalkThatSlowsDownIsDueSoonAfterItsInterval) {
  WalkProgress pace({}, 13, 'J', WalkRate{1'000'000'000, std::chrono::milliseconds(5)});
  for (int i = 0; i < 200'000; ++i) pace.Due();
  std::this_thread::sleep_for(std::chrono::milliseconds(10));
  int records = 1;
  while (!pace.Due() && records < 1000) ++records;
  EXPECT_LE(records, 256);
}

// Esc typed ahead stops the walk at once when the stop question says "J",
// and lets it go on with "N"; other keys are taken and change nothing.
TEST_F(WalkProgressTest, EscAsksTheStopQuestion) {
  const struct {
    const char* keys;
    bool goesOn;
  } cases[] = {{"ahead:Esc Enter", false}, {"ahead:Esc N Enter", true}, {"ahead:x", true}};
  for (const auto& c : cases) {
    headless::SetScript(c.keys);
    WalkProgress pace;
    EXPECT_EQ(pace.Step(), c.goesOn) << c.keys;
    EXPECT_EQ(headless::KeysLeft(), 0u) << c.keys;
  }
}

}  // namespace

namespace {

namespace engine = platform::recordengine;

// One record file of 4-byte records, opened on block.
bool OpenRecordFile(engine::PositionBlock& block) {
  if (engine::CreateRecordFile("WALK.000", "4;i32@0 U") != engine::kStatusOk) return false;
  std::array<std::uint8_t, 12> name{};
  std::copy_n("WALK.000    ", 12, name.begin());
  std::array<std::uint8_t, 4> data{1, 0, 0, 0};
  std::int16_t length = 4;
  if (engine::Call(engine::kOpOpen, block, data, length, name, 0) != engine::kStatusOk) return false;
  length = 4;
  std::array<std::uint8_t, 4> key{};
  return engine::Call(engine::kOpInsert, block, data, length, key, 0) == engine::kStatusOk;
}

bool ReadFirst(engine::PositionBlock& block) {
  std::array<std::uint8_t, 4> data{}, key{};
  std::int16_t length = 4;
  return engine::Call(engine::kOpGetFirst, block, data, length, key, 0) == engine::kStatusOk;
}

// The walk reads under a held read from its first due point on; the stop
// question, which waits for a key, ends it, the next due point holds the
// reads again, and the end of the walk ends them.
TEST_F(WalkProgressTest, ReadsAreHeldOnlyWhileNoKeyIsWaitedFor) {
  engine::PositionBlock block{};
  ASSERT_TRUE(OpenRecordFile(block));
  {
    WalkProgress pace({}, 13, 'J', WalkRate{1000, kNever});
    ASSERT_TRUE(pace.Due());
    ASSERT_TRUE(ReadFirst(block));
    EXPECT_TRUE(engine::ReadsHeld());
    headless::SetScript("ahead:Esc N Enter");
    EXPECT_FALSE(pace.Stopped());
    EXPECT_FALSE(engine::ReadsHeld()) << "held while the question waited";
    for (int i = 0; i < 1000; ++i) pace.Due();
    ASSERT_TRUE(ReadFirst(block));
    EXPECT_TRUE(engine::ReadsHeld());
  }
  EXPECT_FALSE(engine::ReadsHeld());
  engine::ResetRecordEngine();
}

}  // namespace
