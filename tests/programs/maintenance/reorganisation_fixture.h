// Scenario tests of the reorganisation run: the headless console, a data
// directory made by the set-up with DATREB's compiled mask file, and the
// program run with a key script.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/console/console.h"
#include "platform/dos/clock.h"
#include "platform/recordengine/recordengine.h"
#include "programs/maintenance/reorganisation.h"
#include "support/data_directory.h"
#include "support/module_resets.h"
#include "support/scenario.h"
#include "support/scoped_env.h"
#include "support/screen_text.h"
#include "support/temp_dir.h"

namespace programs::maintenance::test {

namespace headless = platform::console::headless;

class ReorganisationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::console::UseHeadless();
    ResetModules();
    dir_.Enter();
    ASSERT_TRUE(testsupport::PrepareDataDirectory(dir_.path(), {"DATREB"}));
    platform::dos::SetFixedTime({2024, 3, 7, 9, 5, 3, 0, 4});
  }
  void TearDown() override {
    platform::dos::ClearFixedTime();
    ResetModules();
  }
  static void ResetModules() { testsupport::ResetAllModules(); }

  // Runs the program; true when it ended by itself, false when the script
  // ran out first (the screen is the one it waited on).
  static bool Run(const std::vector<std::string>& args, const std::string& script) {
    return testsupport::RunScenario([&] { return RunReorganisation(args); }, script);
  }

  // Result line k (1..13) and the status line, trimmed at the end.
  static std::string Result(int k) { return Trimmed(testsupport::ScreenCells(4 + k, 2, 76)); }
  static std::string Status() { return Trimmed(testsupport::ScreenCells(19, 2, 76)); }
  static std::string Trimmed(std::string s) {
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
  }
  static bool ScreenShows(const std::string& text) { return testsupport::ScreenContains(text); }

  testsupport::TempDir dir_;
  testsupport::ScopedEnv qvpath_{"QVPATH", nullptr};
};

}  // namespace programs::maintenance::test
