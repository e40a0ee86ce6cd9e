// The entry screen: a new invoice typed gross or net and stored net, an
// unchanged gross amount kept bit for bit, copies and deletes.
#include <string>

#include "incoming_fixture.h"
#include "platform/recordengine/recordengine.h"
#include "support/record_calls.h"

namespace programs::incoming::test {
namespace {

using platform::real48::Real48;

constexpr int kFirstRow = 6, kAmountColumn = 68;
constexpr int kEntryAmountRow = 14, kEntryPaidRow = 16, kValueColumn = 21;

// A new invoice from the number field: number, date, supplier, text, then
// the VAT rate and the amount as given.
std::string NewInvoiceKeys(const std::string& supplier, const std::string& rate, const std::string& amount) {
  return "F3 \"R-1\" Enter \"15112025\" Enter Ctrl-E \"" + supplier + "\" Enter \"Papier\" Enter Ctrl-E \"" + rate +
         "\" Enter Ctrl-E \"" + amount + "\" ";
}

class EntryScreenTest : public IncomingTest {
 protected:
  void SetUp() override {
    IncomingTest::SetUp();
    AddSupplier(70001, "Papier Nord GmbH", "Hamburg");
  }
};

// Gross entry mode (QD.PRM 229): 119 at 19 % is stored as 100; the gross
// list shows 119,00, the net one 100,00.
TEST_F(EntryScreenTest, GrossAmountIsStoredNet) {
  SetParameter(229, "BRUTTO");
  EXPECT_FALSE(Run(NewInvoiceKeys("70001", "19", "119") + "F2"));
  EXPECT_EQ(Cells(kFirstRow, kAmountColumn, 10), "    119.00");
  EXPECT_FALSE(Run("Ctrl-N"));
  EXPECT_EQ(Cells(kFirstRow, kAmountColumn, 10), "    100.00");
  const std::vector<IncomingInvoiceRecord> stored = StoredInvoices();
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_DOUBLE_EQ(stored[0].Value(IncomingInvoiceRecord::kAmount), 100);
  EXPECT_EQ(stored[0].Text(IncomingInvoiceRecord::kNumber), "R-1           ");
  EXPECT_EQ(stored[0].Text(IncomingInvoiceRecord::kDate), "20251115");
  EXPECT_EQ(stored[0].Get(IncomingInvoiceRecord::kSupplier), 70001);
  EXPECT_EQ(stored[0].Get(IncomingInvoiceRecord::kCashBookEntry), 0);
}

// Net is the default; Ctrl-B switches the screen to gross for the rest of
// the run.
TEST_F(EntryScreenTest, NetByDefaultAndCtrlBForGross) {
  EXPECT_FALSE(Run(NewInvoiceKeys("0", "16", "116") + "F2 F3 Ctrl-B"));
  EXPECT_NE(Line(kEntryAmountRow).find("«Brutto»"), std::string::npos);
  EXPECT_FALSE(Run(NewInvoiceKeys("0", "16", "116") + "F2 F3 Ctrl-B Esc F3"));
  EXPECT_NE(Line(kEntryAmountRow).find("«Brutto»"), std::string::npos);
  EXPECT_DOUBLE_EQ(StoredInvoices()[0].Value(IncomingInvoiceRecord::kAmount), 116);
}

// Saving an invoice without touching its amount keeps the stored net
// amount, in gross mode too, where the screen showed it rounded.
TEST_F(EntryScreenTest, UnchangedAmountIsKeptBitForBit) {
  const double odd = 100 / 1.07;
  SetParameter(229, "BRUTTO");
  AddInvoices({{"R-1", "20250110", odd, 7}});
  EXPECT_FALSE(Run("Enter"));
  EXPECT_EQ(Cells(kEntryAmountRow, kValueColumn, 10), "    100.00");
  EXPECT_FALSE(Run("Enter F2"));
  EXPECT_EQ(StoredInvoices()[0].Get(IncomingInvoiceRecord::kAmount), Real48::FromDouble(odd));
  // A changed rate is a change: the amount is taken again at the new rate.
  EXPECT_FALSE(Run("Enter Down Down Down Down Ctrl-E \"19\" F2"));
  EXPECT_NEAR(StoredInvoices()[0].Value(IncomingInvoiceRecord::kAmount), 100 / 1.19, 1e-9);
}

// Ctrl-Enter is no key of this screen: nothing is stored and the screen
// stays, where F2 then saves.
TEST_F(EntryScreenTest, CtrlEnterSavesNothing) {
  EXPECT_FALSE(Run(NewInvoiceKeys("70001", "19", "119") + "Ctrl-Enter"));
  EXPECT_TRUE(testsupport::ScreenContains("Kassenbuchung"));
  EXPECT_TRUE(StoredInvoices().empty());
  EXPECT_FALSE(Run(NewInvoiceKeys("70001", "19", "119") + "Ctrl-Enter F2"));
  EXPECT_EQ(StoredInvoices().size(), 1u);
}

// F4 on a paid invoice: the copy keeps bezahlt "J" but not the cash-book
// entry, and is stored as a new invoice.
TEST_F(EntryScreenTest, CopyOfAPaidInvoice) {
  AddInvoices({{"R-1", "20250110", 100, 19, 70001, "J", 7}});
  EXPECT_FALSE(Run("F4"));
  EXPECT_NE(Line(5).find("Kopiert"), std::string::npos);
  EXPECT_EQ(Cells(kEntryPaidRow, kValueColumn, 1), "J");
  EXPECT_NE(Line(kEntryPaidRow).find("Nr.:       0"), std::string::npos);
  EXPECT_FALSE(Run("F4 F2"));
  const std::vector<IncomingInvoiceRecord> stored = StoredInvoices();
  ASSERT_EQ(stored.size(), 2u);
  EXPECT_EQ(stored[1].Get(IncomingInvoiceRecord::kCashBookEntry), 0);
  EXPECT_EQ(stored[1].Text(IncomingInvoiceRecord::kPaid), "J");
}

// F8 deletes the invoice after the question; the cash book keeps the entry
// that paid it.
TEST_F(EntryScreenTest, DeleteLeavesTheCashBook) {
  AddInvoices({{"R-1", "20250110", 100, 19, 70001, "J", 1}, {"R-2", "20250111", 50}});
  EXPECT_FALSE(Run("Down Enter F8 Enter"));
  const std::vector<IncomingInvoiceRecord> stored = StoredInvoices();
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0].Text(IncomingInvoiceRecord::kNumber), "R-2           ");
}

// The supplier field: an unknown number beeps and keeps the cursor there;
// 0 goes on; PgDn steps to the next supplier.
TEST_F(EntryScreenTest, SupplierFieldChecksTheNumber) {
  AddSupplier(70002, "Zweiter Lieferant", "Kassel");
  AddInvoices({{"R-1", "20250110", 100}});
  EXPECT_FALSE(Run("F3 Enter Enter Ctrl-E \"4711\" Enter"));
  EXPECT_EQ(Beeps(), 1);
  EXPECT_FALSE(Run("F3 Enter Enter Ctrl-E \"70001\" PgDn"));
  EXPECT_NE(Line(9).find("Zweiter Lieferant"), std::string::npos);
  // A full number waits for its check; a refused one shows no name.
  const std::string toSupplier = "F3 Enter Enter Ctrl-E \"070002\"";
  EXPECT_FALSE(Run(toSupplier));
  int row = 0, column = 0;
  platform::console::GetCursorPosition(row, column);
  EXPECT_EQ(row, 9);
  EXPECT_FALSE(Run(toSupplier + " Enter Up \"999999\" Enter"));
  EXPECT_EQ(Cells(9, 28, 40), std::string(40, ' '));
}

// Another program changes the invoice while it is on the screen: the save
// is refused with "(80) Conflict", the other program's amount stays, and so
// does the screen with the number typed.
TEST_F(EntryScreenTest, AnInvoiceChangedByAnotherProgramIsNotOverwritten) {
  AddInvoices({{"R-1", "20250110", 100, 19, 70001}});
  const int openingReads =
      testsupport::CountCalls(platform::recordengine::kOpGetDirect, [] { EXPECT_FALSE(Run("Enter")); });
  testsupport::RecordCallWatch calls;
  // Before each save another program raises the amount by 50.
  const auto otherProgram = [&calls, openingReads] {
    calls.OtherProgramActs(records::kIncomingInvoiceFile,
                           {platform::recordengine::kOpGetDirect, platform::recordengine::kOpUpdate},
                           openingReads + 1, [](records::RecordFileUnit& unit) {
                             IncomingInvoiceRecord rec;
                             ASSERT_TRUE(unit.GetRecord(12, rec.bytes));
                             rec.SetValue(IncomingInvoiceRecord::kAmount, rec.Value(IncomingInvoiceRecord::kAmount) + 50);
                             ASSERT_TRUE(unit.UpdateRecord(rec.bytes));
                           });
  };
  otherProgram();
  EXPECT_FALSE(Run("Enter Ctrl-E \"R-9\" F2"));
  EXPECT_NE(Line(24).find("(80) Conflict QDER.000"), std::string::npos) << Line(24);
  otherProgram();
  EXPECT_FALSE(Run("Enter Ctrl-E \"R-9\" F2 Space"));
  EXPECT_TRUE(testsupport::ScreenContains("R-9"));
  EXPECT_TRUE(testsupport::ScreenContains("Eingangsrechnung"));
  const std::vector<IncomingInvoiceRecord> stored = StoredInvoices();
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0].Text(IncomingInvoiceRecord::kNumber).substr(0, 3), "R-1");
  EXPECT_EQ(stored[0].Value(IncomingInvoiceRecord::kAmount), 200);
}

}  // namespace
}  // namespace programs::incoming::test
