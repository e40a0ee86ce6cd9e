// Paying an invoice into the cash book: the expense it writes, the paid
// mark, what F9 refuses, and a payment that is left with Esc.
#include <string>

#include "incoming_fixture.h"
#include "support/record_calls.h"

namespace programs::incoming::test {
namespace {

class PaymentTest : public IncomingTest {
 protected:
  void SetUp() override {
    IncomingTest::SetUp();
    AddSupplier(70001, "Papier Nord GmbH", "Hamburg");
    AddCostType("4900", "Sonstige Kosten");
    AddCostType("4930", "B\x81robedarf");
  }
};

const std::string kNewInvoice =
    "F3 \"R-1\" Enter \"15112025\" Enter Ctrl-E \"70001\" Enter \"Papier\" Enter Ctrl-E \"19\" Enter Ctrl-E \"100\" ";

// F9 on a new invoice stores it, books the expense with the invoice's data
// and the chosen cost type and payment kind, and marks it paid; F2 then
// updates the same invoice.
TEST_F(PaymentTest, PaymentBooksTheExpenseAndMarksTheInvoice) {
  EXPECT_FALSE(Run(kNewInvoice + "F9 PgDn Down \"B\" F10 F2"));
  const std::vector<CashBookRecord> entries = StoredEntries();
  ASSERT_EQ(entries.size(), 1u);
  const CashBookRecord& e = entries[0];
  EXPECT_EQ(e.Get(CashBookRecord::kNumber), 1);
  EXPECT_EQ(e.Text(CashBookRecord::kKind), "A ");
  EXPECT_EQ(e.Text(CashBookRecord::kDate), "20251115");
  EXPECT_EQ(e.Text(CashBookRecord::kInvoiceNumber), "R-1                 ");
  EXPECT_EQ(e.Get(CashBookRecord::kPartner), 70001);
  EXPECT_EQ(e.Text(CashBookRecord::kText).substr(0, 7), "Papier ");
  EXPECT_DOUBLE_EQ(e.Value(CashBookRecord::kAmount), 100);
  EXPECT_DOUBLE_EQ(e.Value(CashBookRecord::kVatRate), 19);
  EXPECT_EQ(e.Text(CashBookRecord::kCostType), "4930");
  EXPECT_EQ(e.Text(CashBookRecord::kPaymentKind), "B");
  const std::vector<IncomingInvoiceRecord> invoices = StoredInvoices();
  ASSERT_EQ(invoices.size(), 1u);
  EXPECT_EQ(invoices[0].Text(IncomingInvoiceRecord::kPaid), "J");
  EXPECT_EQ(invoices[0].Get(IncomingInvoiceRecord::kCashBookEntry), 1);
  EXPECT_DOUBLE_EQ(invoices[0].Value(IncomingInvoiceRecord::kAmount), 100);
}

// After the payment the screen stands on the invoice as the payment left
// it: F8 deletes that one (no conflict with the screen's own write).
TEST_F(PaymentTest, F8AfterThePaymentDeletesTheInvoiceAsPaid) {
  AddInvoices({{"R-1", "20250110", 100, 19, 70001}});
  EXPECT_FALSE(Run("Enter F9 F10 F8 Enter"));
  EXPECT_EQ(Line(24).find("Conflict"), std::string::npos) << Line(24);
  EXPECT_TRUE(StoredInvoices().empty());
  EXPECT_EQ(StoredEntries().size(), 1u);
}

// The next number follows the highest entry; the dialog shows the defaults
// of QD.PRM 34 and 38.
TEST_F(PaymentTest, DialogShowsNumberAndDefaults) {
  AddInvoices({{"R-1", "20250110", 100, 19, 70001}});
  ASSERT_TRUE(records::CashBookUnit().OpenFile());
  CashBookRecord last;
  last.Clear();
  last.Set(CashBookRecord::kNumber, 41);
  ASSERT_TRUE(records::CashBookUnit().InsertRecord(last));
  records::CashBookUnit().Reset();
  EXPECT_FALSE(Run("Enter F9"));
  EXPECT_NE(Line(10).find("Nr.:      42"), std::string::npos) << Line(10);
  EXPECT_NE(Line(12).find("4900 Sonstige Kosten"), std::string::npos) << Line(12);
  EXPECT_NE(Line(13).find(": K "), std::string::npos) << Line(13);
  EXPECT_FALSE(Run("Enter F9 F10 Esc"));
  EXPECT_EQ(StoredEntries().back().Get(CashBookRecord::kNumber), 42);
}

// The last cash-book entry cannot be read (another program holds the
// file): the status box and no dialog with a number as if the cash book
// were empty; nothing is booked.
TEST_F(PaymentTest, AnEntryNumberThatCannotBeReadOpensNoDialog) {
  namespace engine = platform::recordengine;
  AddInvoices({{"R-1", "20250110", 100, 19, 70001}});
  testsupport::RecordCallWatch calls;
  calls.FailCall(2, engine::kStatusFileInUse, engine::kOpGetLast);  // the first fills the list
  EXPECT_FALSE(Run("Enter F9"));
  EXPECT_NE(Line(24).find("(85) File in Use QDKB.000"), std::string::npos) << Line(24);
  calls.FailCall(2, engine::kStatusFileInUse, engine::kOpGetLast);
  EXPECT_FALSE(Run("Enter F9 Space"));
  EXPECT_FALSE(testsupport::ScreenContains("Ausgabe ins Kassenbuch"));
  EXPECT_TRUE(StoredEntries().empty());
  EXPECT_EQ(StoredInvoices()[0].Get(IncomingInvoiceRecord::kCashBookEntry), 0);
}

// Paid through the program before: F9 only beeps. Without a supplier: a
// beep, and nothing is stored.
TEST_F(PaymentTest, WhatF9Refuses) {
  AddInvoices({{"R-1", "20250110", 100, 19, 70001, "J", 3}});
  EXPECT_FALSE(Run("Enter F9"));
  EXPECT_EQ(Beeps(), 1);
  EXPECT_NE(Line(4).find("Eingangsrechnung"), std::string::npos);
  EXPECT_FALSE(Run("F3 \"R-2\" F9 Esc"));
  EXPECT_EQ(Beeps(), 1);
  EXPECT_EQ(StoredInvoices().size(), 1u);
  EXPECT_TRUE(StoredEntries().empty());
}

// Esc in the payment dialog books nothing, but the invoice has been stored.
TEST_F(PaymentTest, EscInTheDialogLeavesTheInvoiceStoredAndOpen) {
  EXPECT_FALSE(Run(kNewInvoice + "F9 Esc Esc"));
  EXPECT_TRUE(StoredEntries().empty());
  const std::vector<IncomingInvoiceRecord> invoices = StoredInvoices();
  ASSERT_EQ(invoices.size(), 1u);
  EXPECT_EQ(invoices[0].Get(IncomingInvoiceRecord::kCashBookEntry), 0);
}

// A full cost-type number waits for its check; a refused one beeps and
// shows no name, and the cursor stays on it.
TEST_F(PaymentTest, FullCostTypeWaitsForItsCheck) {
  AddInvoices({{"R-1", "20250110", 100, 19, 70001}});
  for (const char* check : {"", " Enter"}) {
    EXPECT_FALSE(Run(std::string("Enter F9 \"4999\"") + check));
    int row = 0, column = 0;
    platform::console::GetCursorPosition(row, column);
    EXPECT_EQ(row, 12) << check;
  }
  EXPECT_EQ(Beeps(), 1);
  EXPECT_EQ(Line(12).find("Sonstige"), std::string::npos) << Line(12);
}

// F10 with a payment kind other than B, K or P beeps and stays.
TEST_F(PaymentTest, PaymentKindIsChecked) {
  AddInvoices({{"R-1", "20250110", 100, 19, 70001}});
  EXPECT_FALSE(Run("Enter F9 Down Ctrl-E F10"));
  EXPECT_EQ(Beeps(), 1);
  EXPECT_TRUE(StoredEntries().empty());
  EXPECT_FALSE(Run("Enter F9 Down Ctrl-E F10 \"P\" F10"));
  ASSERT_EQ(StoredEntries().size(), 1u);
  EXPECT_EQ(StoredEntries()[0].Text(CashBookRecord::kPaymentKind), "P");
}

// A copy of a paid invoice can be paid again.
TEST_F(PaymentTest, CopyOfAPaidInvoiceIsPaidAgain) {
  AddInvoices({{"R-1", "20250110", 100, 19, 70001}});
  EXPECT_FALSE(Run("Enter F9 F10 Esc F4 F9 F10 Esc"));
  EXPECT_EQ(StoredEntries().size(), 2u);
  const std::vector<IncomingInvoiceRecord> invoices = StoredInvoices();
  ASSERT_EQ(invoices.size(), 2u);
  EXPECT_EQ(invoices[0].Get(IncomingInvoiceRecord::kCashBookEntry) +
                invoices[1].Get(IncomingInvoiceRecord::kCashBookEntry),
            3);
}

}  // namespace
}  // namespace programs::incoming::test
