// Numbers of new invoices and positions: last + 1 or the first from
// QD.PRM, position step and text positions on the next multiple; no number
// when the last one cannot be read.
#include "programs/invoicing/invoice_numbers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/console/console.h"
#include "shared/params/parameter_file.h"
#include "shared/params/parameter_numbers.h"
#include "shared/records/invoice_files.h"
#include "support/data_directory.h"
#include "support/module_resets.h"
#include "support/record_calls.h"
#include "support/temp_dir.h"

namespace programs::invoicing {
namespace {

using records::InvoicePositionRecord;
using records::InvoiceRecord;

// Calls the number functions directly, with no key script driving the program, on invoice and
// position files in a temporary directory. The set-up resets the modules, makes the directory
// current and fills it before it opens the two files. Each test then writes the parameters and
// records of its case and compares the number returned. The record units are shared by the whole
// process, so the key chosen and the records inserted through them are what the functions under
// test see.
class InvoiceNumbersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::console::UseHeadless();
    testsupport::ResetAllModules();
    dir_.Enter();
    ASSERT_TRUE(testsupport::PrepareDataDirectory(dir_.path(), {}));
    ASSERT_TRUE(records::InvoiceUnit().OpenFile());
    ASSERT_TRUE(records::InvoicePositionUnit().OpenFile());
  }
  // Runs before dir_ is destroyed, so the modules are reset while their directory still exists.
  void TearDown() override { testsupport::ResetAllModules(); }

  static void SetParameter(int number, const std::string& value) {
    ASSERT_TRUE(params::WriteParameter(params::kMainParameterFile, number, value)) << number;
  }
  // Only the two number fields are filled, the rest stays cleared. A failed ASSERT_TRUE leaves
  // this helper but not the test that called it.
  static void AddPositions(std::int32_t invoice, const std::vector<std::int32_t>& numbers) {
    for (std::int32_t number : numbers) {
      InvoicePositionRecord rec;
      rec.Clear();
      rec.Set(InvoicePositionRecord::kInvoice, invoice);
      rec.Set(InvoicePositionRecord::kPosition, number);
      ASSERT_TRUE(records::InvoicePositionUnit().InsertRecord(rec));
    }
  }
  testsupport::TempDir dir_;
};

TEST_F(InvoiceNumbersTest, NewInvoiceIsLastPlusOneOrTheFirstFromTheParameters) {
  SetParameter(params::FirstInvoiceNumberParameter, "1000");
  // With no invoice on file the parameter is the number itself, not parameter + 1.
  EXPECT_EQ(NextInvoiceNumber(), 1000);
  // Once invoices exist the parameter no longer counts: 7 + 1 = 8, although 1000 is larger.
  for (std::int32_t number = 1; number <= 7; ++number) {
    InvoiceRecord rec;
    rec.Clear();
    rec.Set(InvoiceRecord::kNumber, number);
    rec.SetText(InvoiceRecord::kDate, "20240101");
    ASSERT_TRUE(records::InvoiceUnit().InsertRecord(rec));
  }
  // The call has to switch to the number key itself, and it leaves the unit there: the caller's
  // key is not put back.
  records::InvoiceUnit().SetKeyNumber(records::kInvoiceDateKey);
  EXPECT_EQ(NextInvoiceNumber(), 8);
  EXPECT_EQ(records::InvoiceUnit().KeyNumber(), records::kInvoiceNumberKey);
}

TEST_F(InvoiceNumbersTest, ArticlePositionsFollowTheStepTextPositionsItsNextMultiple) {
  SetParameter(params::PositionNumberStepParameter, "10");
  SetParameter(params::FirstPositionNumberParameter, "10");
  EXPECT_EQ(NextPositionNumber(4, PositionKind::kArticle), 10);
  // 37 lies off the step of 10: an article gets 37 + 10 = 47, a text the next multiple above 37,
  // which is 40.
  AddPositions(4, {10, 20, 37});
  // Invoice 5 sorts right behind invoice 4, and its position must not be taken for the last one of
  // invoice 4.
  AddPositions(5, {1});
  EXPECT_EQ(NextPositionNumber(4, PositionKind::kArticle), 47);
  EXPECT_EQ(NextPositionNumber(4, PositionKind::kText), 40);
  AddPositions(3, {10, 25});
  EXPECT_EQ(NextPositionNumber(3, PositionKind::kText), 30);
}

TEST_F(InvoiceNumbersTest, StepOfZeroOrLessCountsAsOne) {
  AddPositions(4, {10});
  // Both values act as a step of 1, so the next multiple after 10 is 11.
  for (const char* step : {"0", "-5"}) {
    SetParameter(params::PositionNumberStepParameter, step);
    EXPECT_EQ(PositionStep(), 1) << step;
    EXPECT_EQ(NextPositionNumber(4, PositionKind::kText), 11) << step;
  }
}

TEST_F(InvoiceNumbersTest, PositionsAboveTheOldSearchLimitAreFound) {
  AddPositions(4, {10, 12000000});
  EXPECT_EQ(LastPositionNumber(4), 12000000);
  // An invoice without positions gives 0, not an empty optional, even though lower invoice numbers
  // have positions.
  EXPECT_EQ(LastPositionNumber(9), 0);
}

// A lock of another program or a damaged record is no empty file: no
// number (never the first one again), and the status box says why.
TEST_F(InvoiceNumbersTest, ALastNumberThatCannotBeReadGivesNoNumber) {
  namespace engine = platform::recordengine;
  namespace headless = platform::console::headless;
  SetParameter(params::FirstInvoiceNumberParameter, "1000");
  InvoiceRecord invoice;
  invoice.Clear();
  // The stored number equals the parameter, so a failed read taken for an empty file would show up
  // as 1000, a number already in use.
  invoice.Set(InvoiceRecord::kNumber, 1000);
  ASSERT_TRUE(records::InvoiceUnit().InsertRecord(invoice));
  AddPositions(1000, {10});
  for (const records::RecordStatus status : {engine::kStatusFileInUse, engine::kStatusRecordInUse,
                                             engine::kStatusIoError}) {
    testsupport::RecordCallWatch calls;
    headless::ClearTones();
    // One key for each of the three failed reads below. The check for no keys left proves that
    // each read showed its box.
    headless::SetScript("Space Space Space");
    calls.FailCall(1, status, engine::kOpGetLast);
    EXPECT_EQ(NextInvoiceNumber(), std::nullopt) << status;
    calls.FailCall(1, status, engine::kOpGetLessOrEqual);
    EXPECT_EQ(LastPositionNumber(1000), std::nullopt) << status;
    calls.FailCall(1, status, engine::kOpGetLessOrEqual);
    EXPECT_EQ(NextPositionNumber(1000, PositionKind::kText), std::nullopt) << status;
    EXPECT_TRUE(testsupport::StatusBoxSounded()) << status;
    EXPECT_EQ(headless::KeysLeft(), 0u) << "one box a failed read";
  }
  // The watch ended with the loop, and the same records give their next numbers again.
  EXPECT_EQ(NextInvoiceNumber(), 1001);
  EXPECT_EQ(NextPositionNumber(1000, PositionKind::kText), 11);
}

}  // namespace
}  // namespace programs::invoicing
