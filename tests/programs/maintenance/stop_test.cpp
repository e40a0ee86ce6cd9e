// DBSTOP: the stop call and nothing else.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/console/console.h"
#include "programs/maintenance/record_manager_stop.h"
#include "shared/mask/mask.h"
#include "support/temp_dir.h"

namespace programs::maintenance {
namespace {

TEST(RecordManagerStop, EndsWithZeroAndTouchesNothing) {
  platform::console::UseHeadless();
  testsupport::TempDir dir;
  dir.Enter();
  mask::WriteText(5, 5, 0x07, "Bildschirm");
  const auto screen = platform::console::headless::ScreenLines();
  EXPECT_EQ(RunRecordManagerStop(), 0);
  EXPECT_EQ(RunRecordManagerStop(), 0);  // twice: nothing left to stop, the same end
  EXPECT_EQ(platform::console::headless::ScreenLines(), screen);
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
  mask::ResetMaskModule();
}

}  // namespace
}  // namespace programs::maintenance
