// Scenario tests of the parameter editor: the headless console, a
// temporary current directory with the compiled mask file, and the program
// run with a key script.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parameter_files.h"
#include "platform/console/console.h"
#include "platform/dos/clock.h"
#include "programs/paramedit/parameter_editor.h"
#include "programs/paramedit/parameter_list.h"
#include "shared/mask/mask.h"
#include "support/data_directory.h"
#include "support/module_resets.h"
#include "support/scenario.h"
#include "support/screen_text.h"
#include "support/temp_dir.h"

namespace programs::paramedit::test {

namespace headless = platform::console::headless;

inline const testsupport::ModuleReset kParameterEditorReset{testsupport::ResetStage::kProgram,
                                                            ResetParameterEditor};

class EditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::console::UseHeadless();
    ResetModules();
    dir_.Enter();
    ASSERT_TRUE(testsupport::CompileProgramMasks(dir_.path(), "QVCHGDTA"));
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
    return testsupport::RunScenario([&] { return RunParameterEditor(args); }, script);
  }

  static std::string Line(int row) { return testsupport::Line(row); }
  static std::string Cells(int row, int column, int length) { return testsupport::ScreenCells(row, column, length); }
  // The number shown in list line k (0 for an empty line).
  static int NumberAt(int k) {
    const std::string text = Cells(5 + k, 2, 4);
    return text.find_first_not_of(' ') == std::string::npos ? 0 : std::stoi(text);
  }
  // The highlighted list line, 0 when none.
  static int HighlightedLine() {
    for (int k = 1; k <= kListLines; ++k)
      if (headless::AttributeAt(5 + k, 1) == 0x70) return k;
    return 0;
  }
  static bool ScreenShows(const std::string& text) { return testsupport::ScreenContains(text); }

  testsupport::TempDir dir_;
};

}  // namespace programs::paramedit::test
