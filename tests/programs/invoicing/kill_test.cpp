// SIGKILL at random points while copies and bookings run: every change is
// whole or absent afterwards (each copy has all positions and texts of its
// source; each entry belongs to exactly the invoice that holds its number).
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <random>
#include <thread>

#include "invoicing_fixture.h"
#include "programs/invoicing/invoice_changes.h"
#include "shared/records/customer_file.h"

namespace programs::invoicing::test {
namespace {

// Runs only in the forked child. A failed open ends it through _exit, which skips the exit
// handlers and buffered output copied from the parent test process.
void OpenFiles() {
  for (bool (*open)() : {records::OpenFileOf<records::InvoiceUnit>, records::OpenFileOf<records::InvoicePositionUnit>, records::OpenFileOf<records::InvoiceTextUnit>,
                         records::OpenFileOf<records::ArticleUnit>, records::OpenFileOf<records::CashBookUnit>, records::OpenFileOf<records::CustomerUnit>})
    if (!open()) _exit(3);
}

// The child: copies invoice 1 and books every copy, until it is killed.
[[noreturn]] void CopyAndBookForever() {
  // The fork copied the parent's module state, so it is reset before the child opens files of its
  // own.
  testsupport::ResetAllModules();
  OpenFiles();
  // Eight digits as YYYYMMDD, with no terminating zero.
  const char today[8] = {'2', '0', '2', '4', '1', '2', '3', '1'};
  // The only ways out are the _exit calls; codes 3 to 6 tell which step failed.
  for (;;) {
    const std::optional<std::int32_t> copy = CopyInvoice(1, today);
    if (!copy) _exit(4);
    InvoiceRecord invoice;
    // The copy is read back because the booking entry needs its number and net amount.
    if (!records::InvoiceUnit().GetDirect(*copy, invoice)) _exit(5);
    CashBookRecord entry;
    entry.Clear();
    entry.SetText(CashBookRecord::kKind, "E ");
    entry.SetText(CashBookRecord::kInvoiceNumber, std::to_string(invoice.Get(InvoiceRecord::kNumber)));
    entry.Set(CashBookRecord::kAmount, invoice.Get(InvoiceRecord::kNet));
    if (!BookInvoice(*copy, entry)) _exit(6);
  }
}

class KillTest : public InvoicingTest {};

TEST_F(KillTest, EveryCopyAndBookingIsWholeOrAbsentAfterSigkill) {
  // Three positions and one text: the checks at the end expect these counts for every invoice, so
  // change them together.
  AddInvoice(MakeInvoice(1, "20240105", 10001, 19, "  ", 23.20),
             {{10, "A-1", 2, 11.60}, {20, "TEXT", 1, 0, "Lieferung frei Haus"}, {30, "B-2", 1, 5}});
  testsupport::ResetAllModules();
  // The fixed seed repeats the same delays in each run, but where a kill lands still depends on
  // scheduling.
  std::mt19937 random(20241231);
  int killedWhileWorking = 0;
  // Rounds share the same files, so each later child carries on from what the previous kill left.
  for (int round = 0; round < 8; ++round) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) CopyAndBookForever();
    // Waits 100 to 499 ms.
    std::this_thread::sleep_for(std::chrono::milliseconds(100 + random() % 400));
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // kill also succeeds on a child that has exited but was not waited for; only this status shows
    // that the signal ended it.
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself: " << WEXITSTATUS(status);
    ++killedWhileWorking;
  }
  EXPECT_EQ(killedWhileWorking, 8);

  const std::vector<InvoiceRecord> invoices = Invoices();
  const std::vector<InvoicePositionRecord> positions = Positions();
  const std::vector<InvoiceTextRecord> texts = Texts();
  const std::vector<CashBookRecord> entries = Entries();
  ASSERT_GT(invoices.size(), 1u) << "no copy was made before the kills";
  std::map<std::int32_t, int> positionCount, textCount;
  for (const InvoicePositionRecord& p : positions) ++positionCount[p.Get(InvoicePositionRecord::kInvoice)];
  for (const InvoiceTextRecord& t : texts) ++textCount[t.Get(InvoiceTextRecord::kInvoice)];
  // Keyed by invoice number, so two entries for one invoice collapse into one and the sizes
  // differ.
  std::map<std::int32_t, std::int32_t> entryOfInvoice;
  for (const CashBookRecord& e : entries)
    entryOfInvoice[std::stoi(e.Text(CashBookRecord::kInvoiceNumber))] = e.Get(CashBookRecord::kNumber);
  EXPECT_EQ(entryOfInvoice.size(), entries.size()) << "an invoice was booked twice";
  for (const InvoiceRecord& invoice : invoices) {
    const std::int32_t number = invoice.Get(InvoiceRecord::kNumber);
    // A missing key counts as 0, so a copy without positions fails here.
    EXPECT_EQ(positionCount[number], 3) << "invoice " << number;
    EXPECT_EQ(textCount[number], 1) << "invoice " << number;
    const std::int32_t booked = invoice.Get(InvoiceRecord::kCashBookEntry);
    if (number == 1) continue;
    // A kill between copying and booking leaves a copy with no entry; then 0 must match its entry
    // field.
    EXPECT_EQ(entryOfInvoice.count(number) ? entryOfInvoice[number] : 0, booked) << "invoice " << number;
  }
  // The reverse check: positions left behind without their invoice.
  for (const auto& [number, count] : positionCount) {
    bool found = false;
    for (const InvoiceRecord& invoice : invoices) found = found || invoice.Get(InvoiceRecord::kNumber) == number;
    EXPECT_TRUE(found) << "positions without invoice " << number;
  }
}

}  // namespace
}  // namespace programs::invoicing::test
