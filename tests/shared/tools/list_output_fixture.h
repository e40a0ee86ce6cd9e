// The list output tests' world: the headless console, the suite's list
// output pop-ups (prompt 7, error 9) in the open mask file, a temporary
// current directory, a QD.PRM written by the test and a printer target
// chosen by the test.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "platform/console/console.h"
#include "shared/mask/mask.h"
#include "shared/params/parameter_file.h"
#include "shared/params/parameter_test_files.h"
#include "shared/tools/list_output.h"
#include "shared/tools/print_settings.h"
#include "support/mask_text.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace listtest {

namespace headless = platform::console::headless;

inline constexpr std::int16_t kAskMask = 7;
inline constexpr std::int16_t kErrorMask = 9;

// What the I/O error stop was called with; thrown so that the test goes on.
struct IoStopped {
  int ioError;
};
inline void ThrowOnIoStop(int ioError) { throw IoStopped{ioError}; }

class ListOutputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::console::UseHeadless();
    mask::ResetMaskModule();
    mask::SetIoStopHandler(ThrowOnIoStop);
    tools::ResetPrintSettings();
    tools::ResetListOutputModule();
    params::InitParameterFileUnit();
    dir_.Enter();
    ASSERT_TRUE(testsupport::WriteMaskFile(dir_, "LISTTEST.mask",
                                           "include common/palette.inc\ninclude common/popups.inc\n",
                                           "LISTTEST.MSK"));
    ASSERT_EQ(mask::OpenMaskFile("LISTTEST.MSK"), mask::kMaskFileOpened);
  }
  void TearDown() override {
    mask::SetIoStopHandler(nullptr);
    mask::ResetMaskModule();
    tools::ResetPrintSettings();
  }

  // QD.PRM in the current directory with text parameters.
  void WriteParameters(const std::map<int, std::string>& texts) {
    std::map<int, paramtest::Entry> entries;
    for (const auto& [number, text] : texts) entries[number] = {params::kTypeString, text};
    dir_.Write("QD.PRM", paramtest::ParameterFileBytes(entries));
  }

  // The printer: a device file, a spool command ("|..."), or none at all.
  void UsePrinter(const std::string& setting) { printer_.emplace("QD_PRINTER", setting); }
  void UseNoPrinter() { printer_.emplace("QD_PRINTER", (dir_ / "no-printer").string()); }

  static std::string Row(int row) { return headless::ScreenLine(row); }
  static std::size_t BeepCount() { return headless::Tones().size(); }

  testsupport::TempDir dir_;
  std::optional<testsupport::ScopedEnv> printer_;
};

}  // namespace listtest
