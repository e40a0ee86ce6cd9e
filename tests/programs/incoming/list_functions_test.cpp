// The functions of the list: the unpaid totals, the range delete and the
// printed list (compared with golden files).
#include <cstdio>
#include <string>
#include <vector>

#include "incoming_fixture.h"
#include "support/record_calls.h"

namespace programs::incoming::test {
namespace {

class ListFunctionsTest : public IncomingTest {
 protected:
  void SetUp() override {
    IncomingTest::SetUp();
    SetParameter(263, "LISTE.TXT");
  }
  // Prints the range with the selection into LISTE.TXT and returns it.
  std::string Print(const std::string& from, const std::string& to, const std::string& selection) {
    std::remove("LISTE.TXT");
    EXPECT_TRUE(Run("F5 \"" + from + "\" Enter \"" + to + "\" Enter \"" + selection + "\" Enter Enter Esc"));
    return dir_.Read("LISTE.TXT");
  }
};

TEST_F(ListFunctionsTest, UnpaidTotalsLeaveOutThePaid) {
  AddInvoices({{"R-1", "20250110", 100, 19, 0, " "}, {"R-2", "20250111", 50, 7, 0, "N"}, {"R-3", "20250112", 1000, 19, 0, "J"}});
  EXPECT_FALSE(Run("F9"));
  EXPECT_NE(Line(9).find("150.00"), std::string::npos) << Line(9);
  EXPECT_NE(Line(10).find("172.50"), std::string::npos) << Line(10);
  EXPECT_NE(Line(12).find("     2"), std::string::npos) << Line(12);
}

// Every invoice of 2023 goes, those before and after stay, and so do the
// cash-book entries; the count shows what was deleted.
TEST_F(ListFunctionsTest, RangeDeleteTakesTheYear) {
  AddInvoices({{"ALT", "20221231", 1}, {"A", "20230101", 1, 0, 0, "J", 1}, {"B", "20230615", 1}, {"C", "20231231", 1},
               {"NEU", "20240101", 1}});
  EXPECT_FALSE(Run("F8 \"01012023\" Enter \"31122023\" Enter Enter"));
  EXPECT_NE(Line(12).find("     3"), std::string::npos) << Line(12);
  // Waiting for the last key, the screen says the delete is done.
  EXPECT_NE(Line(14).find("Fertig"), std::string::npos) << Line(14);
  EXPECT_FALSE(testsupport::ScreenContains("beginnen"));
  const std::vector<IncomingInvoiceRecord> left = StoredInvoices();
  ASSERT_EQ(left.size(), 2u);
  EXPECT_EQ(left[0].Text(IncomingInvoiceRecord::kNumber).substr(0, 3), "ALT");
  EXPECT_EQ(left[1].Text(IncomingInvoiceRecord::kNumber).substr(0, 3), "NEU");
  // "Nein" to the question deletes nothing.
  EXPECT_TRUE(Run("F8 \"01012020\" Enter \"31122030\" Enter Right Enter Esc"));
  EXPECT_EQ(StoredInvoices().size(), 2u);
}

// With no invoice at or after the from date the delete ends at once, back
// in the list, without a count to confirm; a range before the invoices
// shows its count of 0 and waits.
TEST_F(ListFunctionsTest, RangeDeleteWithNothingToDelete) {
  AddInvoices({{"A", "20230101", 1}});
  EXPECT_TRUE(Run("F8 \"01012024\" Enter \"31122024\" Enter Enter Esc"));
  EXPECT_FALSE(Run("F8 \"01012022\" Enter \"31122022\" Enter Enter"));
  EXPECT_NE(Line(12).find("     0"), std::string::npos) << Line(12);
  EXPECT_EQ(StoredInvoices().size(), 1u);
}

// 30 invoices with suppliers, some paid: page 1 holds 27, page 2 starts
// with the carry-over; every page is 58 lines before its foot.
TEST_F(ListFunctionsTest, PrintedListOverTwoPages) {
  AddSupplier(70001, "  Papier Nord GmbH", "  Hamburg  ");
  std::vector<std::string> dates;
  for (int i = 0; i < 30; ++i) {
    char date[9];
    std::snprintf(date, sizeof date, "202503%02d", i + 1 > 28 ? 28 : i + 1);
    dates.push_back(date);
  }
  std::vector<Invoice> invoices;
  for (int i = 0; i < 30; ++i)
    invoices.push_back({"LR 1000", dates[static_cast<std::size_t>(i)].c_str(), 10.0 * (i + 1), i % 3 == 0 ? 7.0 : 19.0,
                        i % 4 == 0 ? 4711 : 70001, i % 2 == 0 ? "J" : " ", 0,
                        "Wareneinkauf mit einem langen Text, der abgeschnitten wird"});
  AddInvoices(invoices);
  ExpectGolden("list_two_pages.txt", Print("01012025", "31122025", "A"));
}

// Only the paid ones under "Bezahlte", only the open ones under "Offene",
// net amounts when the list shows them; a range without invoices and one
// whose first invoice lies after its end print the one line.
TEST_F(ListFunctionsTest, PrintedSelectionsAndEmptyRanges) {
  AddSupplier(70001, "Papier Nord GmbH", "Hamburg");
  AddInvoices({{"R-1", "20250110", 100, 19, 70001, "J", 4, "Papier"}, {"R-2", "20250111", 50, 7, 70001, "N", 0, "Karton"},
               {"R-3", "20250112", 20, 19, 0, " ", 0, "Porto"}});
  ExpectGolden("list_paid.txt", Print("01012025", "31012025", "B"));
  SetParameter(278, "NETTO");
  ExpectGolden("list_open_net.txt", Print("01012025", "31012025", "O"));
  const std::string empty = "Keine Eintr\x84ge gefunden \r\n\x0C";
  EXPECT_EQ(Print("01012026", "31122026", "A"), empty);
  EXPECT_EQ(Print("01122024", "31122024", "A"), empty);
}

// A read that fails during the print (not the end of the file): the status
// box, and the list ends where it stands, without its sum; one that fails
// at the first invoice is no empty list.
TEST_F(ListFunctionsTest, AFailedReadEndsThePrintWithoutItsSum) {
  namespace engine = platform::recordengine;
  AddSupplier(70001, "Papier Nord GmbH", "Hamburg");
  AddInvoices({{"R-1", "20250110", 100, 19, 70001, " ", 0, "Papier"}, {"R-2", "20250111", 50, 7, 70001, " ", 0, "Karton"},
               {"R-3", "20250112", 20, 19, 70001, " ", 0, "Porto"}});
  const struct {
    records::RecordOperation failing;
    int nth;  // the list on the screen reads one get-next at its start
    const char* printed;
    const char* missing;
  } cases[] = {{engine::kOpGetNext, 3, "Karton", "Porto"}, {engine::kOpGetGreaterOrEqual, 1, nullptr, "Keine"}};
  for (const auto& c : cases) {
    testsupport::RecordCallWatch calls;
    calls.FailCall(c.nth, engine::kStatusIoError, c.failing);
    std::remove("LISTE.TXT");
    EXPECT_FALSE(Run("F5 \"01012025\" Enter \"31122025\" Enter \"A\" Enter Enter Space"));
    EXPECT_TRUE(testsupport::StatusBoxSounded());
    const std::string printed = dir_.Read("LISTE.TXT");
    if (c.printed) {
      EXPECT_NE(printed.find(c.printed), std::string::npos) << printed;
    }
    EXPECT_EQ(printed.find(c.missing), std::string::npos) << printed;
    EXPECT_EQ(printed.find("Summe"), std::string::npos) << printed;
    EXPECT_EQ(printed.find('\x0C'), std::string::npos);
  }
}

}  // namespace
}  // namespace programs::incoming::test
