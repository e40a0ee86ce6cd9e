// The printed list of invoices with its range and filter, pages and sums
// (golden file), and the statistics of the open and the F invoices.
#include <gtest/gtest.h>

#include <cstdio>

#include "invoicing_fixture.h"
#include "support/golden.h"
#include "support/record_calls.h"

namespace programs::invoicing::test {
namespace {

class InvoiceReportsTest : public InvoicingTest {
 protected:
  void SetUp() override {
    InvoicingTest::SetUp();
    SetParameter(params::kInvoicingParameterBase + params::ListOutputParameter, "LISTE.TXT");
    static const char* const kStatuses[] = {"  ", "B ", "L ", "F ", "M2"};
    for (int i = 1; i <= 60; ++i) {
      char date[9];
      std::snprintf(date, sizeof date, "2024%02d%02d", (i - 1) / 28 + 1, (i - 1) % 28 + 1);
      AddInvoice(MakeInvoice(i, date, i % 7 ? 10001 : 4711, i % 3 ? 19 : 7, kStatuses[i % 5], 10.0 * i));
    }
  }
  std::string Printed() {
    std::string printed = dir_.Read("LISTE.TXT");
    for (std::size_t at = printed.find("Stand: "); at != std::string::npos; at = printed.find("Stand: ", at + 1))
      printed.replace(at + 7, 10, "TT.MM.JJJJ");
    return printed;
  }
};

TEST_F(InvoiceReportsTest, AllInvoicesOverTwoPagesWithRunningSums) {
  std::remove("LISTE.TXT");
  ASSERT_TRUE(Run("F5 Enter Enter Enter Enter Esc"));  // range 0-999999, filter A, output as set
  testsupport::ExpectGolden("programs/invoicing/golden/invoice_list_all.txt", Printed());
}

TEST_F(InvoiceReportsTest, FilterOpenInADateRange) {
  std::remove("LISTE.TXT");
  ASSERT_TRUE(Run("F7 Down Enter F5 \"01022024\" Enter \"28022024\" Enter Ctrl-E \"O\" Enter Enter Esc"));
  const std::string printed = Printed();
  testsupport::ExpectGolden("programs/invoicing/golden/invoice_list_open_february.txt", printed);
  EXPECT_EQ(printed.find("bez."), std::string::npos);
}

// The first invoice of the range cannot be read: the status box, and no
// list that reads as an empty range.
TEST_F(InvoiceReportsTest, AFailedFirstReadIsNoEmptyRange) {
  testsupport::RecordCallWatch calls;
  calls.FailCall(1, platform::recordengine::kStatusIoError, platform::recordengine::kOpGetGreaterOrEqual);
  std::remove("LISTE.TXT");
  EXPECT_FALSE(Run("F5 Enter Enter Enter Enter Space"));
  EXPECT_TRUE(testsupport::StatusBoxSounded());
  EXPECT_EQ(Printed().find("Keine"), std::string::npos) << Printed();
}

TEST_F(InvoiceReportsTest, StatisticsSumTheOpenAndTheFInvoices) {
  EXPECT_FALSE(Run("F9"));
  // Open: 5, 10, ..., 60 (12 invoices); F: 3, 8, ..., 58 (12 invoices).
  EXPECT_TRUE(testsupport::ScreenContains("Netto       3900.00      3660.00      7560.00")) << testsupport::Line(10);
  EXPECT_TRUE(testsupport::ScreenContains("Anzahl           12           12           24")) << testsupport::Line(12);
}

}  // namespace
}  // namespace programs::invoicing::test
