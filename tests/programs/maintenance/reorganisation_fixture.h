// Scenario tests of the reorganisation run: the headless console, a data
// directory made by the set-up with DATREB's compiled mask file, and the
// program run with a key script.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/console/console.h"
#include "platform/dos/clock.h"
#include "platform/recordengine/recordengine.h"
#include "programs/maintenance/reorganisation.h"
#include "shared/clock/screen_clock.h"
#include "shared/mask/mask.h"
#include "shared/tools/print_settings.h"
#include "support/scoped_env.h"
#include "support/screen_text.h"
#include "support/temp_dir.h"
#include "tools/maskc/mask_source.h"
#include "tools/setup/data_directory.h"

namespace maintenance::test {

namespace headless = platform::console::headless;

class ReorganisationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::console::UseHeadless();
    ResetModules();
    dir_.Enter();
    setup::SetupOptions options;
    options.target = dir_.path();
    options.dataSource = std::string(SUITE_SOURCE_DIR) + "/data";
    std::ostringstream report, errors;
    ASSERT_TRUE(setup::SetUpDataDirectory(options, report, errors)) << errors.str();
    maskc::MaskFileModel model;
    std::string error;
    ASSERT_TRUE(maskc::CompileMaskSource(std::string(SUITE_SOURCE_DIR) + "/masks/DATREB.mask", model, error))
        << error;
    const std::vector<std::uint8_t> file = maskc::BuildMaskFile(model);
    dir_.Write("DATREB.MSK", std::string(file.begin(), file.end()));
    platform::dos::SetFixedTime({2024, 3, 7, 9, 5, 3, 0, 4});
  }
  void TearDown() override {
    platform::dos::ClearFixedTime();
    ResetModules();
  }
  static void ResetModules() {
    platform::recordengine::ResetRecordEngine();
    mask::ResetMaskModule();
    screenclock::ResetClockModule();
    tools::ResetPrintSettings();
  }

  // Runs the program; true when it ended by itself, false when the script
  // ran out first (the screen is the one it waited on).
  static bool Run(const std::vector<std::string>& args, const std::string& script) {
    ResetModules();
    headless::SetScript(script);
    try {
      RunReorganisation(args);
    } catch (const platform::console::ScriptExhausted&) {
      return false;
    }
    return true;
  }

  // Result line k (1..13) and the status line, trimmed at the end.
  static std::string Result(int k) { return Trimmed(testsupport::ScreenCells(4 + k, 2, 76)); }
  static std::string Status() { return Trimmed(testsupport::ScreenCells(19, 2, 76)); }
  static std::string Trimmed(std::string s) {
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
  }
  static bool ScreenShows(const std::string& text) {
    for (const std::string& line : headless::ScreenLines())
      if (line.find(text) != std::string::npos) return true;
    return false;
  }

  testsupport::TempDir dir_;
  testsupport::ScopedEnv qvpath_{"QVPATH", nullptr};
};

}  // namespace maintenance::test
