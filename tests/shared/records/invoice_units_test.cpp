// The invoicing units and the closing-text unit: empty records, the order of
// positions by invoice and position number, and a transaction that keeps a
// change of several records whole.
#include <gtest/gtest.h>

#include <vector>

#include "platform/recordengine/recordengine.h"
#include "records_fixture.h"
#include "shared/records/closing_text_file.h"
#include "shared/records/invoice_files.h"
#include "shared/records/record_operations.h"
#include "shared/records/record_transaction.h"
#include "support/record_calls.h"

namespace {

using records::InvoicePositionRecord;
using records::InvoiceRecord;
using records::InvoiceTextRecord;

// Article "A-1" makes this an ordinary position; only the article "TEXT" makes a text position.
InvoicePositionRecord Position(std::int32_t invoice, std::int32_t number) {
  InvoicePositionRecord rec;
  rec.Clear();
  rec.Set(InvoicePositionRecord::kInvoice, invoice);
  rec.Set(InvoicePositionRecord::kPosition, number);
  rec.SetText(InvoicePositionRecord::kArticle, "A-1");
  rec.Set(InvoicePositionRecord::kQuantity, 1);
  return rec;
}

// Every invoice made here has the same date, so a test of the date order must set its own.
InvoiceRecord Invoice(std::int32_t number) {
  InvoiceRecord rec;
  rec.Clear();
  rec.Set(InvoiceRecord::kNumber, number);
  rec.SetText(InvoiceRecord::kDate, "20240305");
  return rec;
}

class InvoiceUnitsTest : public recordstest::RecordsTest {
 protected:
  // Writes to two files: the invoice and its position 10.
  static void InsertInvoiceWithPosition(std::int32_t number) {
    // A failed ASSERT leaves only this helper, not the test that called it. The record counts at
    // the end of the tests catch that case.
    InvoiceRecord invoice = Invoice(number);
    ASSERT_TRUE(records::InvoiceUnit().InsertRecord(invoice));
    InvoicePositionRecord position = Position(number, 10);
    ASSERT_TRUE(records::InvoicePositionUnit().InsertRecord(position));
  }
  void SetUp() override {
    RecordsTest::SetUp();
    // The units are shared by all tests of the program, so what an earlier test left in them has
    // to go before the new files are created and opened.
    ResetInvoiceUnits();
    CreateAllFiles();
    ASSERT_TRUE(records::InvoiceUnit().OpenFile());
    ASSERT_TRUE(records::InvoicePositionUnit().OpenFile());
    // The closing-text unit is reset with the others but not opened here; the one test that uses
    // its file opens it itself.
    ASSERT_TRUE(records::InvoiceTextUnit().OpenFile());
  }
  void TearDown() override {
    ResetInvoiceUnits();
    RecordsTest::TearDown();
  }
  static void ResetInvoiceUnits() {
    records::InvoiceUnit().Reset();
    records::InvoicePositionUnit().Reset();
    records::InvoiceTextUnit().Reset();
    records::ClosingTextUnit().Reset();
  }
};

TEST_F(InvoiceUnitsTest, EmptyRecordsAreBlanksWithZeroNumbersAndAmounts) {
  InvoiceRecord invoice;
  invoice.Clear();
  EXPECT_EQ(invoice.Text(InvoiceRecord::kStatus), "  ");  // open
  EXPECT_EQ(invoice.Text(InvoiceRecord::kDate), "        ");
  EXPECT_EQ(invoice.Get(InvoiceRecord::kCashBookEntry), 0);
  EXPECT_TRUE(invoice.Get(InvoiceRecord::kNet).IsZero());
  EXPECT_EQ(invoice.Text(InvoiceRecord::kReserved), std::string(10, ' '));
  InvoicePositionRecord position;
  position.Clear();
  EXPECT_EQ(position.Get(InvoicePositionRecord::kQuantity), 0);
  // A blank article field does not count as a text position.
  EXPECT_FALSE(position.IsTextPosition());
  position.SetText(InvoicePositionRecord::kArticle, "TEXT");
  EXPECT_TRUE(position.IsTextPosition());
  InvoiceTextRecord text;
  text.Clear();
  EXPECT_EQ(text.Get(InvoiceTextRecord::kPosition), 0);
  EXPECT_EQ(text.Text(InvoiceTextRecord::kText), std::string(80, ' '));
  records::ClosingTextRecord closing;
  closing.Clear();
  EXPECT_EQ(closing.Get(records::ClosingTextRecord::kNumber), 0);
  EXPECT_EQ(closing.Text(records::ClosingTextRecord::kActive), "  ");
}

TEST_F(InvoiceUnitsTest, PositionsOrderByInvoiceThenPositionAsNumbers) {
  // The numbers are chosen so that an order by digits would differ: as text, invoice 10 would come
  // before 2, and position 10000000 before 20.
  for (auto [invoice, number] : std::vector<std::pair<int, int>>{{2, 10}, {1, 300}, {1, 20}, {1, 10000000}, {10, 1}}) {
    InvoicePositionRecord rec = Position(invoice, number);
    ASSERT_TRUE(records::InvoicePositionUnit().InsertRecord(rec));
  }
  std::vector<std::pair<int, int>> walk;
  InvoicePositionRecord rec;
  for (bool found = records::InvoicePositionUnit().GetRecord(records::kGetFirst, rec); found;
       found = records::InvoicePositionUnit().GetRecord(records::kGetNext, rec))
    walk.emplace_back(rec.Get(InvoicePositionRecord::kInvoice), rec.Get(InvoicePositionRecord::kPosition));
  EXPECT_EQ(walk, (std::vector<std::pair<int, int>>{{1, 20}, {1, 300}, {1, 10000000}, {2, 10}, {10, 1}}));
}

TEST_F(InvoiceUnitsTest, InvoicesHaveNumberAndDateOrder) {
  // Number and date run against each other. The last invoice by date is number 1, while the last
  // by number would be 2, so the result shows which key was used.
  for (auto [number, date] : std::vector<std::pair<int, const char*>>{{1, "20240310"}, {2, "20240101"}}) {
    InvoiceRecord rec = Invoice(number);
    rec.SetText(InvoiceRecord::kDate, date);
    ASSERT_TRUE(records::InvoiceUnit().InsertRecord(rec));
  }
  InvoiceRecord rec;
  records::InvoiceUnit().SetKeyNumber(records::kInvoiceDateKey);
  ASSERT_TRUE(records::InvoiceUnit().GetRecord(records::kGetLast, rec));
  EXPECT_EQ(rec.Get(InvoiceRecord::kNumber), 1);
}

TEST_F(InvoiceUnitsTest, TransactionKeepsAllWritesWhenCommitted) {
  {
    // The inner block ends the life of the group before the records are counted. The counts
    // therefore also show that its destructor does not take back what was committed.
    records::RecordTransaction group;
    ASSERT_TRUE(group.Begun());
    InsertInvoiceWithPosition(5);
    EXPECT_TRUE(group.Commit());
  }
  EXPECT_EQ(records::InvoiceUnit().CountRecords(), 1);
  EXPECT_EQ(records::InvoicePositionUnit().CountRecords(), 1);
}

TEST_F(InvoiceUnitsTest, FailedWriteInATransactionDropsTheOthersAndShowsItsBoxAfterTheAbort) {
  // One key for the one box expected. It may only be read after the block below.
  platform::console::headless::SetScript("A");
  std::size_t tonesBefore = ToneCount();
  {
    // The watch is declared before the group and so is destroyed after it. It still stands while
    // the group's destructor aborts.
    testsupport::RecordCallWatch calls;
    // Only the first insert gets status 80; the insert of the position goes through to the engine.
    calls.FailCall(1, 80, platform::recordengine::kOpInsert);
    records::RecordTransaction group;
    ASSERT_TRUE(group.Begun());
    InvoiceRecord invoice = Invoice(5);
    EXPECT_FALSE(records::InvoiceUnit().InsertRecord(invoice));  // held back: no key is read here
    EXPECT_EQ(ToneCount(), tonesBefore);
    InvoicePositionRecord position = Position(5, 10);
    // This write succeeds and must vanish all the same, because the group is left without a
    // commit.
    ASSERT_TRUE(records::InvoicePositionUnit().InsertRecord(position));
  }  // no commit: aborted, then the box
  // The destructor has aborted and then shown the box held back until now, which makes exactly one
  // more tone.
  EXPECT_EQ(ToneCount(), tonesBefore + 1);
  EXPECT_EQ(records::InvoiceUnit().CountRecords(), 0);
  EXPECT_EQ(records::InvoicePositionUnit().CountRecords(), 0);
}

// Whether a transaction could be begun while the status box waited for its
// key: the files were free again, the failed one aborted before the box.
bool filesFreeAtTheBox = false;

// Runs as the idle handler while the box waits. Beginning a transaction serves as the probe: it
// succeeds only if no other one is still open.
void NoteFilesFreeAtTheBox() {
  filesFreeAtTheBox = records::BeginTransaction() == records::kStatusOk;
  // The probe ends its own transaction at once; otherwise it would itself hold the files from here
  // on.
  if (filesFreeAtTheBox) static_cast<void>(records::EndTransaction());
}

// The end of a transaction fails: none of its writes is kept in any file,
// its status box comes after the abort, and the next transaction begins
// and keeps its own.
TEST_F(InvoiceUnitsTest, AFailedEndDropsEveryWriteShowsItsBoxAfterTheAbortAndTheNextBegins) {
  namespace engine = platform::recordengine;
  // The flag outlives a test, so it starts as false. It stays false if the box never waits, and
  // the check below then fails.
  filesFreeAtTheBox = false;
  platform::console::SetIdleHandler(NoteFilesFreeAtTheBox, 10);
  // "Idle" gives the handler its turn while the box is up, and "A" then closes the box.
  platform::console::headless::SetScript("Idle A");
  const std::size_t tonesBefore = ToneCount();
  {
    testsupport::RecordCallWatch calls;
    // Both inserts succeed here; it is the first call to end the transaction that fails.
    calls.FailCall(1, engine::kStatusEndAbort, engine::kOpEndTransaction);
    records::RecordTransaction group;
    ASSERT_TRUE(group.Begun());
    InsertInvoiceWithPosition(5);
    EXPECT_FALSE(group.Commit());
    // The group is still alive at this point, so the abort was made by Commit itself and not left
    // to the destructor. The count of 1 also rules out a second abort within Commit.
    EXPECT_EQ(calls.Count(engine::kOpAbortTransaction), 1);
  }
  // Taken out before the next transaction, since the handler begins and ends transactions of its
  // own whenever it runs.
  platform::console::SetIdleHandler(nullptr, 0);
  EXPECT_EQ(ToneCount(), tonesBefore + 1);
  EXPECT_TRUE(filesFreeAtTheBox) << "the box waited with the transaction still open";
  EXPECT_EQ(platform::console::headless::KeysLeft(), 0u);
  EXPECT_EQ(records::InvoiceUnit().CountRecords(), 0);
  EXPECT_EQ(records::InvoicePositionUnit().CountRecords(), 0);
  {
    // A new group can only begin if the failed one left nothing open. Its commit ends normally, as
    // the failure was set for one call and the watch is gone.
    records::RecordTransaction next;
    ASSERT_TRUE(next.Begun());
    InvoiceRecord invoice = Invoice(6);
    ASSERT_TRUE(records::InvoiceUnit().InsertRecord(invoice));
    EXPECT_TRUE(next.Commit());
  }
  // The one record is invoice 6; invoice 5 was dropped with its group.
  EXPECT_EQ(records::InvoiceUnit().CountRecords(), 1);
}

TEST_F(InvoiceUnitsTest, ClosingTextsOrderByKindThenNumber) {
  ASSERT_TRUE(records::ClosingTextUnit().OpenFile());
  // "AB" is inserted between the two "RE" texts and must still come first. Within "RE" the number
  // counts as a number, as "10" would sort before "2" as text.
  for (auto [kind, number] : std::vector<std::pair<const char*, int>>{{"RE", 10}, {"AB", 2}, {"RE", 2}}) {
    records::ClosingTextRecord rec;
    rec.Clear();
    rec.SetText(records::ClosingTextRecord::kKind, kind);
    rec.Set(records::ClosingTextRecord::kNumber, number);
    ASSERT_TRUE(records::ClosingTextUnit().InsertRecord(rec));
  }
  std::vector<std::string> walk;
  records::ClosingTextRecord rec;
  for (bool found = records::ClosingTextUnit().GetRecord(records::kGetFirst, rec); found;
       found = records::ClosingTextUnit().GetRecord(records::kGetNext, rec))
    walk.push_back(rec.Text(records::ClosingTextRecord::kKind) +
                   std::to_string(rec.Get(records::ClosingTextRecord::kNumber)));
  EXPECT_EQ(walk, (std::vector<std::string>{"AB2", "RE2", "RE10"}));
}

}  // namespace
