// Files whose unit names itself when it does not open.
#include <gtest/gtest.h>

#include <string>

#include "platform/console/console.h"
#include "platform/recordengine/recordengine.h"
#include "shared/mask/mask.h"
#include "shared/records/record_file_unit.h"
#include "support/mask_text.h"
#include "support/temp_dir.h"

namespace {

namespace headless = platform::console::headless;

std::string seenRow;
// Run by "Idle" while the message box is open; row 11 is the one with the file name.
void CaptureRow() { seenRow = mask::ReadScreenText(11, 0, 80); }

TEST(OpenMessageTest, ClosingTextsAndTemplatesShowMask6WithTheirName) {
  platform::console::UseHeadless();
  platform::recordengine::ResetRecordEngine();
  mask::ResetMaskModule();
  testsupport::TempDir dir;
  // The directory gets the mask file and no record files, so the opens below end with status 12.
  dir.Enter();
  ASSERT_TRUE(testsupport::WriteMaskFile(dir, "TEST.mask",
                                         "include common/palette.inc\ninclude common/popups.inc\n",
                                         "TEST.MSK"));
  ASSERT_EQ(mask::OpenMaskFile("TEST.MSK"), 0);
  platform::console::SetIdleHandler(CaptureRow, 10);

  for (const records::RecordFileDescription* description : {&records::kClosingTextFile, &records::kTextTemplateFile}) {
    records::RecordFileUnit unit(*description);
    // Without this, the text of the first file could stand in for a second box that never came.
    seenRow.clear();
    headless::SetScript("Idle A");
    EXPECT_FALSE(unit.OpenFile());
    EXPECT_EQ(unit.LastStatus(), 12);
    // The name comes from the description, so the row must read "Die Datei", that name and "kann".
    EXPECT_NE(seenRow.find(std::string("Die Datei ") + description->fileName + " kann"), std::string::npos)
        << seenRow;
  }
  // Both keys of the script are used up by now, so there is none left for a box here.
  records::RecordFileUnit quiet(records::kCashBookFile);
  EXPECT_FALSE(quiet.OpenFile());
  EXPECT_EQ(headless::Tones().size(), 2u);  // the two message boxes' beeps, none for the cash book
  mask::ResetMaskModule();
}

}  // namespace
