// The list: newest first, the two layouts, gross and net amounts with their
// heading, the supplier column, the ends of the list.
#include <cstdio>
#include <string>
#include <vector>

#include "incoming_fixture.h"

namespace programs::incoming::test {
namespace {

constexpr int kHeadingRow = 4, kFirstRow = 6;
constexpr int kNumberColumn = 2, kSupplierColumn = 35, kTextColumn = 28, kPaidColumn = 57, kAmountColumn = 68;
constexpr int kHeadingColumn = 69;

class ListTest : public IncomingTest {};

// 100 net at 19 %: gross unless QD.PRM 278 says NETTO; Ctrl-B and Ctrl-N
// switch, in both layouts.
TEST_F(ListTest, AmountsGrossOrNetWithTheirHeading) {
  AddInvoices({{"R-1", "20250110", 100, 19}});
  EXPECT_FALSE(Run(""));
  EXPECT_EQ(Cells(kFirstRow, kAmountColumn, 10), "    119.00");
  EXPECT_EQ(Cells(kHeadingRow, kHeadingColumn, 8), "«Brutto»");
  EXPECT_FALSE(Run("Ctrl-N F10"));
  EXPECT_EQ(Cells(kFirstRow, kAmountColumn, 10), "    100.00");
  EXPECT_EQ(Cells(kHeadingRow, kHeadingColumn, 8), "«Netto» ");
  SetParameter(278, "NETTO");
  EXPECT_FALSE(Run(""));
  EXPECT_EQ(Cells(kFirstRow, kAmountColumn, 10), "    100.00");
  EXPECT_FALSE(Run("Ctrl-B"));
  EXPECT_EQ(Cells(kFirstRow, kAmountColumn, 10), "    119.00");
}

// Layout 1 shows the supplier's name and town, blank for one not on file;
// layout 2 the text and the paid mark.
TEST_F(ListTest, SupplierColumnAndPaidMark) {
  AddSupplier(70001, "  Papier Nord GmbH ", "Hamburg");
  AddInvoices({{"R-1", "20250110", 100, 19, 70001, "J", 5, "Papier"}, {"R-2", "20250111", 50, 19, 99999, "N"}});
  EXPECT_FALSE(Run(""));
  EXPECT_EQ(Cells(kFirstRow, kSupplierColumn, 26), std::string(26, ' '));
  EXPECT_EQ(Cells(kFirstRow + 1, kSupplierColumn, 26), "Papier Nord GmbH -  Hambur");
  EXPECT_FALSE(Run("F10"));
  EXPECT_EQ(Cells(kFirstRow, kPaidColumn, 4), "    ");
  EXPECT_EQ(Cells(kFirstRow + 1, kPaidColumn, 4), "  √ ");
  EXPECT_EQ(Cells(kFirstRow + 1, kTextColumn, 6), "Papier");
}

// Distinct dates in 2025, the ith from 2 January on.
std::string DateOf(int i) {
  char date[9];
  std::snprintf(date, sizeof date, "2025%02d%02d", 1 + i / 28, 1 + i % 28);
  return date;
}

// A row that showed a long supplier text and then a short one keeps nothing
// of the long one.
TEST_F(ListTest, ShortSupplierTextAfterALongOneInTheSameRow) {
  AddSupplier(1, "Ein sehr langer Lieferantenname", "Irgendwo an der Weser");
  AddSupplier(2, "Kurz", "Ort");
  std::vector<std::string> dates;
  for (int i = 0; i < 16; ++i) dates.push_back(DateOf(i));
  std::vector<Invoice> invoices;
  for (int i = 0; i < 16; ++i) invoices.push_back({"R", dates[static_cast<std::size_t>(i)].c_str(), 10, 0, i == 0 ? 2 : 1});
  AddInvoices(invoices);
  EXPECT_FALSE(Run(""));
  EXPECT_EQ(Cells(kFirstRow + 14, kSupplierColumn, 26), "Ein sehr langer Lieferante");
  EXPECT_FALSE(Run("Ctrl-End"));
  EXPECT_EQ(Cells(kFirstRow + 14, kSupplierColumn, 26), "Kurz -  Ort               ");
}

// 40 invoices: Ctrl-End shows the oldest 15 with the highlight on the
// oldest, Ctrl-Home the newest with it on row 1. An invoice without a date
// is the oldest.
TEST_F(ListTest, EndsOfTheList) {
  std::vector<std::string> dates;
  for (int i = 0; i < 39; ++i) dates.push_back(DateOf(i));
  std::vector<Invoice> invoices;
  for (const std::string& d : dates) invoices.push_back({"DATIERT", d.c_str(), 1});
  invoices.push_back({"OHNE DATUM", "        ", 1});
  AddInvoices(invoices);
  EXPECT_FALSE(Run("Ctrl-End"));
  EXPECT_EQ(HighlightedListRow(), 15);
  EXPECT_EQ(Cells(kFirstRow + 14, kNumberColumn, 10), "OHNE DATUM");
  EXPECT_EQ(Cells(kFirstRow, kNumberColumn + 15, 10), "14.01.2025");
  EXPECT_FALSE(Run("Ctrl-End Ctrl-Home"));
  EXPECT_EQ(HighlightedListRow(), 1);
  EXPECT_EQ(Cells(kFirstRow, kNumberColumn + 15, 10), "11.02.2025");
}

TEST_F(ListTest, EmptyFileOffersANewInvoiceOrEnds) {
  EXPECT_TRUE(Run("Esc"));
  EXPECT_FALSE(Run("F3"));
  EXPECT_NE(Line(4).find("Eingangsrechnung"), std::string::npos);
}

// One notice serves the empty list and the empty pick lists: each finds
// its keys there.
TEST_F(ListTest, AnEmptyPickListSaysHowToGoBack) {
  EXPECT_FALSE(Run(""));
  EXPECT_TRUE(testsupport::ScreenContains("Rechnungsliste: F3 = neue Rechnung erfassen"));
  EXPECT_FALSE(Run("F3 \"R1\" Enter \"010125\" Enter F7"));  // no suppliers on file
  EXPECT_TRUE(testsupport::ScreenContains("Auswahlliste:   Taste = zurück"));
}

}  // namespace
}  // namespace programs::incoming::test
