// Faults the program must survive with its files whole: a payment whose
// insert or update fails, reads by position that fail before the screen
// uses the record, walks cut short by a failed read, deletes that fail, and
// a program killed during payments.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <string>

#include "incoming_fixture.h"
#include "platform/recordengine/recordengine.h"
#include "shared/records/record_operations.h"
#include "support/record_calls.h"

namespace programs::incoming::test {
namespace {

namespace engine = platform::recordengine;
constexpr records::RecordStatus kConflict = 80;
constexpr records::RecordStatus kIoError = 2;

class FaultTest : public IncomingTest {
 protected:
  void SetUp() override {
    IncomingTest::SetUp();
    AddSupplier(70001, "Papier Nord GmbH", "Hamburg");
    AddCostType("4900", "Sonstige Kosten");
  }
  // Neither the expense nor the paid mark was stored.
  static void ExpectUnpaid() {
    EXPECT_TRUE(StoredEntries().empty());
    const std::vector<IncomingInvoiceRecord> invoices = StoredInvoices();
    ASSERT_EQ(invoices.size(), 1u);
    EXPECT_EQ(invoices[0].Get(IncomingInvoiceRecord::kCashBookEntry), 0);
    EXPECT_NE(invoices[0].Text(IncomingInvoiceRecord::kPaid), "J");
  }
};

// The cash-book insert fails: the transaction is aborted before anything is
// shown, then the status box and mask 19; nothing of the payment is left.
TEST_F(FaultTest, PaymentWhoseInsertFailsLeavesNeitherChange) {
  AddInvoices({{"R-1", "20250110", 100, 19, 70001}});
  testsupport::RecordCallWatch calls;
  calls.FailCall(1, kConflict, engine::kOpInsert);
  EXPECT_FALSE(Run("Enter F9 F10 x"));
  EXPECT_TRUE(testsupport::ScreenContains("nicht gelungen"));
  EXPECT_TRUE(testsupport::StatusBoxSounded());
  EXPECT_EQ(calls.Count(engine::kOpAbortTransaction), 1);
  EXPECT_EQ(calls.Count(engine::kOpEndTransaction), 0);
  ExpectUnpaid();
}

// The paid mark's update fails (the store before the payment is the first
// update): the expense inserted before it is undone with it.
TEST_F(FaultTest, PaymentWhoseUpdateFailsLeavesNeitherChange) {
  AddInvoices({{"R-1", "20250110", 100, 19, 70001}});
  testsupport::RecordCallWatch calls;
  calls.FailCall(2, kConflict, engine::kOpUpdate);
  EXPECT_FALSE(Run("Enter F9 F10 x x"));
  EXPECT_EQ(calls.Count(engine::kOpInsert), 1);
  EXPECT_EQ(calls.Count(engine::kOpAbortTransaction), 1);
  ExpectUnpaid();
}

// A second program pays the invoice while the payment dialog is open here:
// the payment, inside its transaction, finds it paid and books nothing, and
// the other program's payment stays as it was.
TEST_F(FaultTest, AnInvoicePaidMeanwhileIsNotPaidTwice) {
  AddInvoices({{"R-1", "20250110", 100, 19, 70001}});
  testsupport::RecordCallWatch calls;
  bool paidByTheOther = false;
  calls.OnCall([&paidByTheOther](records::RecordOperation op) {
    if (op != engine::kOpBeginTransaction || paidByTheOther) return records::kStatusOk;
    paidByTheOther = true;
    records::RecordFileUnit other(records::kIncomingInvoiceFile);
    EXPECT_TRUE(other.OpenFile());
    IncomingInvoiceRecord invoice;
    EXPECT_TRUE(other.GetRecord(records::kGetFirst, invoice.bytes));
    invoice.Set(IncomingInvoiceRecord::kCashBookEntry, 77);
    invoice.SetText(IncomingInvoiceRecord::kPaid, "J");
    EXPECT_TRUE(other.UpdateRecord(invoice.bytes));
    other.CloseFile();
    return records::kStatusOk;
  });
  EXPECT_FALSE(Run("Enter F9 F10"));
  EXPECT_TRUE(paidByTheOther);
  EXPECT_TRUE(testsupport::ScreenContains("nicht gelungen"));
  EXPECT_EQ(calls.Count(engine::kOpInsert), 0);
  EXPECT_TRUE(StoredEntries().empty());
  const std::vector<IncomingInvoiceRecord> invoices = StoredInvoices();
  ASSERT_EQ(invoices.size(), 1u);
  EXPECT_EQ(invoices[0].Get(IncomingInvoiceRecord::kCashBookEntry), 77);
  EXPECT_EQ(invoices[0].Text(IncomingInvoiceRecord::kPaid), "J");
}

// A failed store before the payment stops it.
TEST_F(FaultTest, FailedStoreStopsThePayment) {
  AddInvoices({{"R-1", "20250110", 100, 19, 70001}});
  testsupport::RecordCallWatch calls;
  calls.FailCall(1, kConflict, engine::kOpUpdate);
  EXPECT_FALSE(Run("Enter F9 x"));
  EXPECT_EQ(calls.Count(engine::kOpBeginTransaction), 0);
  EXPECT_TRUE(testsupport::ScreenContains("Eingangsrechnung"));
  ExpectUnpaid();
}

// Reads by position that fail: at the open the screen does not open; before
// the update nothing is updated; before the delete nothing is deleted.
TEST_F(FaultTest, FailedReadsByPositionChangeNothing) {
  AddInvoices({{"R-1", "20250110", 100, 19, 70001}});
  struct Case {
    const char* script;
    int failingRead;
  };
  for (const Case& c : {Case{"Enter x", 1}, Case{"Enter Ctrl-E \"R-9\" F2 x", 2}, Case{"Enter F8 Enter x", 2}}) {
    SCOPED_TRACE(c.script);
    testsupport::RecordCallWatch calls;
    calls.FailCall(c.failingRead, 43, engine::kOpGetDirect);
    EXPECT_FALSE(Run(c.script));
    EXPECT_TRUE(testsupport::StatusBoxSounded());
    EXPECT_EQ(calls.Count(engine::kOpUpdate), 0);
    EXPECT_EQ(calls.Count(engine::kOpDelete), 0);
    const std::vector<IncomingInvoiceRecord> invoices = StoredInvoices();
    ASSERT_EQ(invoices.size(), 1u);
    EXPECT_EQ(invoices[0].Text(IncomingInvoiceRecord::kNumber).substr(0, 3), "R-1");
  }
}

// A read that fails in the middle of a walk (not the end of the file) is
// shown, and the walk ends: the totals count what was read before.
TEST_F(FaultTest, WalkCutShortShowsTheStatus) {
  AddInvoices({{"R-1", "20250110", 100}, {"R-2", "20250111", 100}, {"R-3", "20250112", 100}});
  testsupport::RecordCallWatch calls;
  // The totals' walk begins with get first; its second get next fails.
  calls.FailNextInWalk(2, kIoError);
  EXPECT_FALSE(Run("F9 x"));
  EXPECT_TRUE(testsupport::StatusBoxSounded());
  EXPECT_NE(Line(12).find("     2"), std::string::npos) << Line(12);
}

// A delete in the entry screen that the engine refuses, or of an invoice
// gone meanwhile: its status box once, and the invoice and the screen stay.
TEST_F(FaultTest, RefusedDeleteInTheScreenIsShownOnce) {
  AddInvoices({{"R-1", "20250110", 100, 19, 70001}});
  struct Case {
    records::RecordStatus status;
    records::RecordOperation op;
    int nth;
  };
  for (const Case& c : {Case{kConflict, engine::kOpDelete, 1},
                        Case{engine::kStatusInvalidRecordAddress, engine::kOpDelete, 1}}) {
    SCOPED_TRACE(c.status);
    testsupport::RecordCallWatch calls;
    calls.FailCall(c.nth, c.status, c.op);
    EXPECT_FALSE(Run("Enter F8 Enter x"));
    EXPECT_EQ(headless::Tones().size(), 1u);
    EXPECT_TRUE(testsupport::ScreenContains("Kassenbuchung"));
    EXPECT_EQ(calls.Count(engine::kOpDelete), c.op == engine::kOpDelete ? 1 : 0);
    EXPECT_EQ(StoredInvoices().size(), 1u);
  }
}

// A delete that fails in a range delete is shown, the walk goes on, and the
// count counts only what was deleted.
TEST_F(FaultTest, RangeDeleteCountsWhatItDeleted) {
  AddInvoices({{"R-1", "20250110", 100}, {"R-2", "20250111", 100}, {"R-3", "20250112", 100}});
  testsupport::RecordCallWatch calls;
  calls.FailCall(2, kConflict, engine::kOpDelete);
  EXPECT_FALSE(Run("F8 \"01012025\" Enter \"31122025\" Enter Enter x"));
  EXPECT_TRUE(testsupport::StatusBoxSounded());
  EXPECT_NE(Line(12).find("     2"), std::string::npos) << Line(12);
  EXPECT_EQ(StoredInvoices().size(), 1u);
}

// The program killed at any moment of a run of payments: every payment is
// whole (an expense and the invoice paid with its number) or absent.
TEST_F(FaultTest, KilledDuringPaymentsLeavesEachWholeOrAbsent) {
  std::vector<Invoice> invoices;
  std::vector<std::string> dates;
  for (int i = 0; i < 40; ++i) dates.push_back((i < 28 ? "202501" : "202502") + std::string(i % 28 < 9 ? "0" : "") + std::to_string(i % 28 + 1));
  for (const std::string& d : dates) invoices.push_back({"R", d.c_str(), 10, 19, 70001});
  AddInvoices(invoices);
  std::string script;
  for (int i = 0; i < 40; ++i) script += "Enter F9 F10 Esc Down ";
  for (const int delayMs : {40, 90, 160, 250, 370, 520}) {
    ResetAllModules();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      Run(script);
      _exit(0);
    }
    usleep(static_cast<useconds_t>(delayMs) * 1000);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    std::map<std::int32_t, int> paidBy;
    for (const IncomingInvoiceRecord& invoice : StoredInvoices()) {
      const std::int32_t entry = invoice.Get(IncomingInvoiceRecord::kCashBookEntry);
      EXPECT_EQ(entry != 0, invoice.Text(IncomingInvoiceRecord::kPaid) == "J");
      if (entry != 0) ++paidBy[entry];
    }
    const std::vector<CashBookRecord> entries = StoredEntries();
    EXPECT_EQ(entries.size(), paidBy.size()) << delayMs << " ms";
    for (const CashBookRecord& e : entries) EXPECT_EQ(paidBy[e.Get(CashBookRecord::kNumber)], 1) << delayMs << " ms";
  }
}

}  // namespace
}  // namespace programs::incoming::test
