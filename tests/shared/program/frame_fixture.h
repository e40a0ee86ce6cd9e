// A program made of the frame alone: a small mask file with the frame and
// the pop-ups, and three record files that only write down what is done to
// them, so that the tests see the frame's order of steps.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "platform/console/console.h"
#include "shared/clock/screen_clock.h"
#include "shared/mask/mask.h"
#include "shared/program/program.h"
#include "shared/tools/print_settings.h"
#include "support/mask_text.h"
#include "support/temp_dir.h"

namespace program::test {

namespace console = platform::console;
namespace headless = platform::console::headless;

inline std::vector<std::string>& Steps() {
  static std::vector<std::string> steps;
  return steps;
}
inline std::array<bool, 3>& Failing() {
  static std::array<bool, 3> failing{};
  return failing;
}

template <int N>
bool OpenFake() {
  Steps().push_back("open " + std::to_string(N));
  return !Failing()[N];
}
template <int N>
void CloseFake() {
  Steps().push_back("close " + std::to_string(N));
}

inline constexpr ProgramFile kFakeFiles[] = {
    {OpenFake<0>, CloseFake<0>, "First file  "},
    {OpenFake<1>, CloseFake<1>, "Second file "},
    {OpenFake<2>, CloseFake<2>, "Third file  "},
};
inline constexpr mask::KeyCode kFakeExitKeys[] = {2, 14};
inline constexpr ProgramDescription kFakeProgram{
    .maskFile = "FRAME.MSK", .parameterBase = 20, .files = kFakeFiles, .exitKeys = kFakeExitKeys};

// The screen rows (UTF-8) each time a key is waited for with "Idle".
inline std::vector<std::vector<std::string>>& Seen() {
  static std::vector<std::vector<std::string>> seen;
  return seen;
}
inline void CaptureScreen() { Seen().push_back(headless::ScreenLines()); }

class FrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    console::UseHeadless();
    ResetModules();
    dir_.Enter();
    ASSERT_TRUE(testsupport::WriteMaskFile(dir_, "FRAME.mask",
                                           "include common/palette.inc\n"
                                           "mask 11 plain\n"
                                           "  include common/frame.inc\n"
                                           "  text 1 2 \"FRAME  Test\"\n"
                                           "end\n"
                                           "include common/popups.inc\n",
                                           "FRAME.MSK"));
    console::SetIdleHandler(CaptureScreen, 10);
  }
  void TearDown() override { ResetModules(); }

  static void ResetModules() {
    mask::ResetMaskModule();
    screenclock::ResetClockModule();
    tools::ResetPrintSettings();
    Steps().clear();
    Failing() = {};
    Seen().clear();
  }

  testsupport::TempDir dir_;
};

}  // namespace program::test
