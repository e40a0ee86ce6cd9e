// Test fixture for the list window and the pick lists: the headless
// console, a fresh engine, mask module and units, a temporary data
// directory with the shared record files, and the test masks.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/console/console.h"
#include "platform/recordengine/recordengine.h"
#include "shared/listwindow/list_window.h"
#include "shared/mask/mask.h"
#include "shared/records/booking_text_file.h"
#include "shared/records/cost_type_file.h"
#include "shared/records/customer_file.h"
#include "shared/records/record_files.h"
#include "shared/records/supplier_file.h"
#include "support/temp_dir.h"
#include "tools/maskc/mask_source.h"

namespace listwindowtest {

namespace headless = platform::console::headless;

// A row of the test list: the booking text's key and text.
struct TestRow {
  std::int32_t position;
  char key[2];
  char text[60];
};

inline void ResetUnits() {
  records::BookingTextUnit().Reset();
  records::CostTypeUnit().Reset();
  records::CustomerUnit().Reset();
  records::SupplierUnit().Reset();
}

// The key of booking text i: the two digits of 2 × i, so that a text can be
// put between any two ("41" between 20 and 21).
inline std::string KeyOf(int i) {
  const int value = 2 * i;
  return {static_cast<char>('0' + value / 10), static_cast<char>('0' + value % 10)};
}

class ListWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::console::UseHeadless();
    platform::recordengine::ResetRecordEngine();
    mask::ResetMaskModule();
    ResetUnits();
    dir_.Enter();
    for (const records::RecordFileDescription* file :
         {&records::kBookingTextFile, &records::kCustomerFile, &records::kSupplierFile, &records::kCostTypeFile})
      ASSERT_EQ(platform::recordengine::CreateRecordFile(records::TrimmedFileName(*file), records::DefinitionText(*file)), 0);
    ASSERT_TRUE(records::BookingTextUnit().OpenFile());
  }
  void TearDown() override {
    records::SetRecordCallObserver(nullptr);
    ResetUnits();
    mask::ResetMaskModule();
    platform::recordengine::ResetRecordEngine();
  }

  void OpenMasks() {
    maskc::MaskFileModel model;
    std::string error;
    ASSERT_TRUE(maskc::CompileMaskSource(std::string(SUITE_SOURCE_DIR) + "/tests/shared/listwindow/LISTTEST.mask",
                                         model, error))
        << error;
    std::vector<std::uint8_t> file = maskc::BuildMaskFile(model);
    dir_.Write("TEST.MSK", std::string(file.begin(), file.end()));
    ASSERT_EQ(mask::OpenMaskFile("TEST.MSK"), mask::kMaskFileOpened);
  }

  static void InsertBookingText(const std::string& key, const std::string& text) {
    records::BookingTextRecord rec;
    rec.Clear();
    rec.SetText(records::BookingTextRecord::kLetter, key);
    rec.SetText(records::BookingTextRecord::kText, text);
    ASSERT_TRUE(records::BookingTextUnit().InsertRecord(rec));
  }
  // Booking texts 1..n.
  static void FillBookingTexts(int n) {
    for (int i = 1; i <= n; ++i) InsertBookingText(KeyOf(i), "Text " + std::to_string(i));
  }

  static std::size_t ToneCount() { return headless::Tones().size(); }

  testsupport::TempDir dir_;
};

}  // namespace listwindowtest
