// Test fixture for the record units: the headless console, a fresh engine
// and units, and a temporary data directory holding every record file empty.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/console/console.h"
#include "platform/recordengine/recordengine.h"
#include "shared/records/article_file.h"
#include "shared/records/booking_text_file.h"
#include "shared/records/cash_book_file.h"
#include "shared/records/cost_type_file.h"
#include "shared/records/customer_file.h"
#include "shared/records/record_files.h"
#include "shared/records/supplier_file.h"
#include "support/temp_dir.h"

namespace recordstest {

// The accessors return the same unit on every call, so an open file, key number or position would
// otherwise pass from one test to the next within the process.
inline void ResetSharedUnits() {
  records::CashBookUnit().Reset();
  records::CostTypeUnit().Reset();
  records::BookingTextUnit().Reset();
  records::CustomerUnit().Reset();
  records::SupplierUnit().Reset();
  records::ArticleUnit().Reset();
}

// Gives each test a fresh engine and closed units. The directory starts without record files; a
// derived fixture calls CreateAllFiles after this SetUp if it needs them.
class RecordsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::console::UseHeadless();
    platform::recordengine::ResetRecordEngine();
    ResetSharedUnits();
    dir_.Enter();
  }
  void TearDown() override {
    // Units go before the engine they work on, and both before dir_, whose destructor runs after
    // TearDown.
    ResetSharedUnits();
    platform::recordengine::ResetRecordEngine();
  }

  static void CreateAllFiles() {
    for (const records::RecordFileDescription& file : records::AllRecordFiles())
      ASSERT_EQ(platform::recordengine::CreateRecordFile(records::TrimmedFileName(file),
                                                         records::DefinitionText(file)),
                0)
          << file.fileName;
  }

  // Counts the tones since the headless console was set up or its tones were cleared; the tests
  // use it to count the boxes shown.
  static std::size_t ToneCount() { return platform::console::headless::Tones().size(); }

  testsupport::TempDir dir_;
};

}  // namespace recordstest
