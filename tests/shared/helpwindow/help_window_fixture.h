// The help window's tests: headless console, fresh mask, editor, record
// engine and window modules, and a temporary data directory with the memo
// files.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "platform/console/console.h"
#include "platform/dos/process.h"
#include "platform/editor/editor.h"
#include "platform/recordengine/recordengine.h"
#include "shared/helpwindow/help_window.h"
#include "shared/mask/mask.h"
#include "shared/records/memo_text.h"
#include "shared/records/record_files.h"
#include "shared/tools/list_output.h"
#include "shared/tools/print_settings.h"
#include "support/temp_dir.h"

namespace helpwindowtest {

namespace headless = platform::console::headless;

// Base of the help window tests. The helpers drive a window with a key script and then look at the
// memo file itself, so a test checks what was stored and not just the returned code.
class HelpWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::console::UseHeadless();
    mask::ResetMaskModule();
    platform::recordengine::ResetRecordEngine();
    records::ResetMemoTextModule();
    helpwindow::ResetHelpWindowModule();
    tools::ResetPrintSettings();
    dir_.Enter();
    // Both memo files are created empty. Tests can thus tell a memo that is absent from a file
    // that is absent, and can see that one file's numbers do not touch the other's.
    for (const records::RecordFileDescription* file : {&records::kCustomerMemoFile, &records::kSupplierMemoFile})
      ASSERT_EQ(platform::recordengine::CreateRecordFile(records::TrimmedFileName(*file),
                                                         records::DefinitionText(*file)),
                0);
    // Comes after the switch to the headless console, since it writes into that console's screen
    // buffer.
    FillScreen();
  }
  void TearDown() override {
    helpwindow::ResetHelpWindowModule();
    records::ResetMemoTextModule();
    platform::recordengine::ResetRecordEngine();
    // The program directory is global, so it is emptied again for the next test.
    platform::dos::SetProgramDirectory({});
    mask::ResetMaskModule();
  }

  // A screen the window must give back: '.' in attribute 07h, a mark in row 12.
  static void FillScreen() {
    auto screen = platform::console::Screen();
    for (std::size_t i = 0; i < screen.size(); i += 2) {
      screen[i] = '.';
      screen[i + 1] = 0x07;
    }
    // Row 12 lies inside the memo window, rows 3 to 15, so a window that fails to restore what it
    // covered loses this mark.
    mask::WriteText(12, 30, 0x1E, "Eingabemaske");
  }
  static std::vector<std::uint8_t> ScreenBytes() {
    auto screen = platform::console::Screen();
    // Screen() gives access to the live buffer. A comparison of before and after needs this copy.
    return {screen.begin(), screen.end()};
  }

  // Runs f with the key script and checks that it used every key.
  template <typename F>
  static void WithKeys(std::string_view script, F f) {
    // The script has to be set before f runs, as f takes its keys from it. Keys left over mean
    // that the window closed sooner than the test expects.
    headless::SetScript(script);
    f();
    EXPECT_EQ(headless::KeysLeft(), 0u) << script;
  }

  static std::int16_t EditFile(std::string_view name, std::string_view script) {
    // A start value that no test expects, so a result that was never assigned is noticed.
    std::int16_t result = 99;
    WithKeys(script, [&] { result = helpwindow::EditTextFile(name, 2, 1, 22, 78); });
    return result;
  }

  std::int16_t EditCustomerMemo(std::int32_t number, std::string_view script) {
    std::int16_t result = 99;
    WithKeys(script, [&] {
      result = helpwindow::EditMemo(records::kCustomerMemoFileName, number, 3, 5, 15, 60, memoOutputName_);
    });
    return result;
  }

  // The stored memo of a customer, "-" for none.
  static std::string StoredMemo(std::int32_t number, const char* file = records::kCustomerMemoFileName) {
    // The memo module works on one file name at a time, and this call leaves it set to the given
    // file. The result is "(no file)" if it does not open, "-" if the number has no record, and ""
    // for a record with an empty text.
    records::SetMemoTextFileName(file);
    if (!records::OpenMemoTextFile()) return "(no file)";
    std::vector<std::uint8_t> buffer(records::kMemoRecordBuffer);
    std::int16_t length = 0;
    std::string text = "-";
    // The buffer is larger than the text, so only the reported length is copied.
    if (records::GetMemoTextRecord(platform::recordengine::kOpGetEqual, number, length, buffer))
      text.assign(buffer.begin(), buffer.begin() + length);
    records::CloseMemoTextFile();
    return text;
  }

  static void StoreMemo(std::int32_t number, std::string_view text) {
    records::SetMemoTextFileName(records::kCustomerMemoFileName);
    ASSERT_TRUE(records::OpenMemoTextFile());
    // The buffer has the full record size, while the length passed to the insert limits what is
    // stored. The text must fit into it, as the copy does not check.
    std::vector<std::uint8_t> buffer(records::kMemoRecordBuffer);
    std::copy(text.begin(), text.end(), buffer.begin());
    ASSERT_TRUE(records::InsertMemoTextRecord(number, static_cast<std::int16_t>(text.size()), buffer));
    records::CloseMemoTextFile();
  }

  std::string memoOutputName_ = "LPT1";  // the program's list output name
  testsupport::TempDir dir_;
};

}  // namespace helpwindowtest
