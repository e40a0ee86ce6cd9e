// The changes of several records: each whole or not at all, the net as the
// sum of the positions' rounded nets, the stock of old and new article, the
// numbers taken again at the insert, the booking and the copy.
#include "programs/invoicing/invoice_changes.h"

#include <gtest/gtest.h>

#include "invoicing_fixture.h"
#include "programs/invoicing/booking.h"
#include "shared/records/customer_file.h"
#include "support/record_calls.h"

namespace programs::invoicing::test {
namespace {

namespace engine = platform::recordengine;

// Gives each test invoice 7 at 16 % VAT with an article position and a text position, A-1 with a
// stock of 5 and B-2 with 8. The tests call the change functions directly on the open files,
// without running the program. "Position" has two senses here: the line number within an invoice,
// and the place of a record in its file.
class InvoiceChangesTest : public InvoicingTest {
 protected:
  void SetUp() override {
    InvoicingTest::SetUp();
    AddArticle("A-1", "Ordner", 11.60, 5);
    AddArticle("B-2", "Locher", 10.00, 8);
    AddInvoice(MakeInvoice(7, "20240305", 10001, 16), {{10, "A-1", 2, 11.60}, {20, "TEXT", 1, 0, "Lieferung frei Haus"}});
    // The modules are reset after the data has been stored and the files then opened anew. A file
    // that does not open is a fatal failure in SetUp, and the test body is not run.
    testsupport::ResetAllModules();
    for (bool (*open)() : {records::OpenFileOf<records::InvoiceUnit>, records::OpenFileOf<records::InvoicePositionUnit>, records::OpenFileOf<records::InvoiceTextUnit>,
                           records::OpenFileOf<records::ArticleUnit>, records::OpenFileOf<records::CashBookUnit>, records::OpenFileOf<records::CustomerUnit>})
      ASSERT_TRUE(open());
    invoicePosition_ = PositionOf(7);
  }
  // Returns the place of the invoice record in its file, the value that GetDirect and the change
  // functions take. 0 stands for an invoice that is not on file.
  static std::int32_t PositionOf(std::int32_t number) {
    InvoiceRecord rec;
    rec.Clear();
    rec.Set(InvoiceRecord::kNumber, number);
    records::InvoiceUnit().SetKeyNumber(0);
    if (!records::InvoiceUnit().GetRecord(records::kGetEqual, rec)) return 0;
    return records::InvoiceUnit().GetPosition();
  }
  // Also leaves the record found in rec, so that a test can use it as the state before a change. A
  // result of 0 serves as proof that the position does not exist.
  static std::int32_t PositionRecordOf(std::int32_t invoice, std::int32_t number, InvoicePositionRecord& rec) {
    rec.Clear();
    rec.Set(InvoicePositionRecord::kInvoice, invoice);
    rec.Set(InvoicePositionRecord::kPosition, number);
    if (!records::InvoicePositionUnit().GetRecord(records::kGetEqual, rec)) return 0;
    return records::InvoicePositionUnit().GetPosition();
  }
  // Sets the state after the change and leaves the state before it empty, which makes the change
  // an insert into invoice 7.
  static PositionChange NewArticlePosition(std::int32_t number, const char* article, std::int32_t quantity,
                                           double price) {
    InvoicePositionRecord rec;
    rec.Clear();
    rec.Set(InvoicePositionRecord::kInvoice, 7);
    rec.Set(InvoicePositionRecord::kPosition, number);
    rec.SetText(InvoicePositionRecord::kArticle, article);
    rec.Set(InvoicePositionRecord::kQuantity, quantity);
    rec.SetValue(InvoicePositionRecord::kPrice, price);
    PositionChange change;
    change.after = rec;
    return change;
  }
  // A missing invoice gives -1, which no expected net equals; 0 would look like an invoice whose
  // net was never set.
  static double NetOf(std::int32_t number) {
    InvoiceRecord rec;
    rec.Clear();
    rec.Set(InvoiceRecord::kNumber, number);
    records::InvoiceUnit().SetKeyNumber(0);
    return records::InvoiceUnit().GetRecord(records::kGetEqual, rec) ? rec.Value(InvoiceRecord::kNet) : -1;
  }
  // As with the net, -1 for a missing article cannot be mistaken for an empty stock.
  static double StockNow(const char* number) {
    ArticleRecord rec;
    rec.Clear();
    rec.SetText(ArticleRecord::kNumber, number);
    records::ArticleUnit().SetKeyNumber(0);
    return records::ArticleUnit().GetRecord(records::kGetEqual, rec) ? rec.Value(ArticleRecord::kStock) : -1;
  }
  std::int32_t invoicePosition_ = 0;
};

TEST_F(InvoiceChangesTest, PositionNetIsRoundedAndWithoutVatForGrossPrices) {
  InvoicePositionRecord rec;
  PositionRecordOf(7, 10, rec);
  EXPECT_NEAR(rec.Net(16, false), 20.00, 1e-6);  // 2 x 11.60 with 16 % in it
  EXPECT_NEAR(rec.Net(16, true), 23.20, 1e-6);
  // The smallest price: 0.01 / 1.19 is about 0.0084 and has to round up to a whole cent instead of
  // vanishing.
  rec.SetValue(InvoicePositionRecord::kPrice, 0.01);
  rec.Set(InvoicePositionRecord::kQuantity, 1);
  EXPECT_NEAR(rec.Net(19, false), 0.01, 1e-6);
}

TEST_F(InvoiceChangesTest, StoringAPositionSetsTheNetFromAllPositionsAndMovesTheStock) {
  // The result holds the place of the stored record, 0 after a deletion, and is empty when the
  // change failed. Tests for success must therefore ask has_value, not compare with 0.
  const std::optional<std::int32_t> stored =
      ApplyPositionChange(invoicePosition_, NewArticlePosition(30, "B-2", 3, 10.00), {.netPrices = true, .stockKeeping = true});
  ASSERT_TRUE(stored.has_value());
  EXPECT_NE(*stored, 0);
  // The header's net was still 0 before this change. Reaching 53.20 and not 30.00 shows that the
  // sum is taken over the stored positions and not carried forward by the difference.
  EXPECT_NEAR(NetOf(7), 53.20, 1e-6);  // 23.20 + 30.00
  EXPECT_NEAR(StockNow("B-2"), 5, 1e-6);

  // Quantity 3 -> 2 and the article changed to A-1: B-2 gets its 3 back, A-1 gives 2.
  PositionChange change;
  InvoicePositionRecord before;
  // The change needs the old content as well as its place in the file: the content says which
  // article gets stock back.
  change.beforePosition = PositionRecordOf(7, 30, before);
  change.before = before;
  InvoicePositionRecord after = before;
  after.SetText(InvoicePositionRecord::kArticle, "A-1");
  after.Set(InvoicePositionRecord::kQuantity, 2);
  change.after = after;
  ASSERT_TRUE(ApplyPositionChange(invoicePosition_, change, {.netPrices = true, .stockKeeping = true}));
  // 5 + 3 for the old article, and below it 5 - 2 for the new one. The price stays at 10.00, so
  // the net becomes 23.20 + 2 x 10.00.
  EXPECT_NEAR(StockNow("B-2"), 8, 1e-6);
  EXPECT_NEAR(StockNow("A-1"), 3, 1e-6);
  EXPECT_NEAR(NetOf(7), 43.20, 1e-6);

  // Deleted: its 2 back, its 20.00 off the net.
  PositionChange remove;
  // With a state before and none after, the change is a deletion.
  remove.beforePosition = PositionRecordOf(7, 30, before);
  remove.before = before;
  const std::optional<std::int32_t> deleted = ApplyPositionChange(invoicePosition_, remove, {.netPrices = true, .stockKeeping = true});
  ASSERT_TRUE(deleted.has_value());
  EXPECT_EQ(*deleted, 0);
  EXPECT_NEAR(StockNow("A-1"), 5, 1e-6);
  EXPECT_NEAR(NetOf(7), 23.20, 1e-6);
}

TEST_F(InvoiceChangesTest, AFailingWriteLeavesPositionNetAndStockAsTheyWere) {
  headless::SetScript("Enter Enter Enter");  // the status boxes after each abort
  // The position's insert, the stock's update, the invoice's update.
  for (auto [failing, nth] : {std::pair{engine::kOpInsert, 1}, {engine::kOpUpdate, 1}, {engine::kOpUpdate, 2}}) {
    // Declared inside the loop, so that each case has its own watch and counts its calls from one.
    testsupport::RecordCallWatch calls;
    // Makes the nth call of this one operation return status 80. The two update cases rely on the
    // stock being written before the invoice; another order in the change would swap what they
    // test.
    calls.FailCall(nth, 80, failing);
    EXPECT_FALSE(ApplyPositionChange(invoicePosition_, NewArticlePosition(30, "B-2", 3, 10.00),
                                     {.netPrices = true, .stockKeeping = true}))
        << failing << " " << nth;
  }
  InvoicePositionRecord rec;
  // The position was inserted before either update failed, so its absence shows that the insert
  // was taken back.
  EXPECT_EQ(PositionRecordOf(7, 30, rec), 0);
  // Still 8 although the third case fails after the stock had already been lowered to 5.
  EXPECT_NEAR(StockNow("B-2"), 8, 1e-6);
  EXPECT_NEAR(NetOf(7), 0, 1e-6);  // as stored before: never set by a dropped change
}

// The stock is read inside the change: a read of the article that fails (a
// damaged record) ends the whole change with the status box, while an
// article that is not on file moves no stock and lets the position be
// stored.
TEST_F(InvoiceChangesTest, AStockReadThatFailsEndsTheChange) {
  // The failing case has to come first: both use position number 30, which is still free for the
  // second case only if the first stored nothing.
  const struct {
    const char* article;
    records::RecordStatus failure;
    bool stored;
  } cases[] = {{"B-2", 2, false}, {"X-9", records::kStatusOk, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.article);
    headless::ClearTones();
    headless::SetScript("Enter");  // the status box after the abort
    testsupport::RecordCallWatch calls;
    // Counts on the article's read being the first get-equal of the change. An earlier read of
    // that kind would take the failure in its place.
    if (c.failure != records::kStatusOk) calls.FailCall(1, c.failure, engine::kOpGetEqual);  // the article's read
    const std::optional<std::int32_t> stored = ApplyPositionChange(
        invoicePosition_, NewArticlePosition(30, c.article, 3, 10.00), {.netPrices = true, .stockKeeping = true});
    EXPECT_EQ(stored.has_value(), c.stored);
    EXPECT_EQ(testsupport::StatusBoxSounded(), !c.stored);
    InvoicePositionRecord rec;
    EXPECT_EQ(PositionRecordOf(7, 30, rec) != 0, c.stored);
  }
  // Neither case may move this stock: the first is dropped as a whole, the second names another
  // article.
  EXPECT_NEAR(StockNow("B-2"), 8, 1e-6);
}

TEST_F(InvoiceChangesTest, HeaderStoreSetsTheNetAgainForANewVatRate) {
  InvoiceRecord invoice;
  ASSERT_TRUE(records::InvoiceUnit().GetDirect(invoicePosition_, invoice));
  // The header as read is passed beside the edited one, so the function can tell what has been
  // changed.
  const InvoiceRecord stored = invoice;
  invoice.SetValue(InvoiceRecord::kVatRate, 7);
  ASSERT_TRUE(StoreInvoiceHeader(invoicePosition_, invoice, stored, false, false));
  // The prices include VAT here, so the new rate changes the net although no position was touched:
  // 23.20 / 1.07 = 21.682, rounded to 21.68. The text position has price 0 and adds nothing.
  EXPECT_NEAR(NetOf(7), 21.68, 1e-6);  // 23.20 / 1.07
}

TEST_F(InvoiceChangesTest, AProposedNumberIsTakenAgainATypedOneIsKept) {
  InvoiceRecord proposed = MakeInvoice(8, "20240306", 10001, 16);
  InvoiceRecord meanwhile = MakeInvoice(8, "20240306", 10002, 16);
  ASSERT_TRUE(records::InvoiceUnit().InsertRecord(meanwhile));  // another workplace was quicker
  // Place 0 stands for an invoice not stored yet, and the true marks its number as proposed. As 8
  // is taken by now, the insert goes through with 9, and the caller's record receives that number.
  ASSERT_TRUE(StoreInvoiceHeader(0, proposed, proposed, true, false));
  EXPECT_EQ(proposed.Get(InvoiceRecord::kNumber), 9);

  headless::SetScript("Enter");  // the duplicate's status box
  InvoiceRecord typed = MakeInvoice(8, "20240306", 10001, 16);
  // The same number 8 without the mark for a proposal: the duplicate is reported and not replaced
  // by a free number.
  EXPECT_FALSE(StoreInvoiceHeader(0, typed, typed, false, false));
}

TEST_F(InvoiceChangesTest, BookingWritesTheEntryAndKeepsItsNumberOnce) {
  // The cash book is still empty, so the proposed entry takes its number from this parameter.
  SetParameter(params::FirstEntryNumberParameter, "500");
  records::CustomerRecord customer;
  customer.Clear();
  customer.Set(records::CustomerRecord::kNumber, 10001);
  ASSERT_TRUE(records::CustomerUnit().GetRecord(records::kGetEqual, customer));
  InvoiceRecord invoice;
  ASSERT_TRUE(records::InvoiceUnit().GetDirect(invoicePosition_, invoice));
  // Number and net are changed in memory only. The texts expected below come from this record,
  // while the booking works on the stored invoice 7.
  invoice.Set(InvoiceRecord::kNumber, 1234);
  invoice.SetValue(InvoiceRecord::kNet, 100);
  // Exactly eight characters without a terminating zero; a string literal would need a ninth.
  const char today[8] = {'2', '0', '2', '4', '0', '4', '0', '1'};
  CashBookRecord entry = ProposedEntry(invoice, customer, today);
  // Text fields are compared at full width: 31 characters and 9 blanks fill 40. The date is that
  // of the invoice, 20240305 as 05.03.24, not today's.
  EXPECT_EQ(entry.Text(CashBookRecord::kText), "Hartmann S Rg. 1234 v. 05.03.24" + std::string(9, ' '));
  EXPECT_EQ(entry.Text(CashBookRecord::kInvoiceNumber), "1234" + std::string(16, ' '));
  EXPECT_EQ(entry.Text(CashBookRecord::kKind), "E ");
  EXPECT_EQ(entry.Text(CashBookRecord::kCostType), "8400");
  EXPECT_EQ(entry.Get(CashBookRecord::kNumber), 500);

  ASSERT_TRUE(BookInvoice(invoicePosition_, entry));
  ASSERT_TRUE(records::InvoiceUnit().GetDirect(invoicePosition_, invoice));
  EXPECT_EQ(invoice.Get(InvoiceRecord::kCashBookEntry), 500);
  // The entry number stored by the first booking is what refuses the second one; the count below
  // stays at 1.
  EXPECT_FALSE(BookInvoice(invoicePosition_, entry));  // booked already: nothing more
  EXPECT_EQ(records::CashBookUnit().CountRecords(), 1);
}

// The entry was made from the invoice as the screen read it: when another
// program has changed the invoice since (a position added: another net),
// the booking is refused (80) and books nothing; unchanged, it books.
TEST_F(InvoiceChangesTest, ABookingOfAnInvoiceChangedSinceItsProposalBooksNothing) {
  // The refused case comes first, since a successful booking would leave an entry number in the
  // invoice. The second case reads the invoice again, so its proposal already contains the 33.20
  // and matches the file.
  const struct {
    double netMeanwhile;  // < 0: unchanged
    bool booked;
  } cases[] = {{33.20, false}, {-1, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.netMeanwhile);
    InvoiceRecord proposedFrom;
    ASSERT_TRUE(records::InvoiceUnit().GetDirect(invoicePosition_, proposedFrom));
    CashBookRecord entry;
    entry.Clear();
    entry.Set(CashBookRecord::kNumber, 500);
    entry.SetValue(CashBookRecord::kAmount, proposedFrom.Value(InvoiceRecord::kNet));
    if (c.netMeanwhile >= 0) {
      InvoiceRecord changed = proposedFrom;
      changed.SetValue(InvoiceRecord::kNet, c.netMeanwhile);
      ASSERT_TRUE(records::InvoiceUnit().UpdateRecord(changed));
    }
    headless::ClearTones();
    headless::SetScript("Enter");  // the status box after the abort
    // The third argument is the invoice the proposal was made from; the booking compares it with
    // the stored one. Calls without it, as in the other tests, skip this comparison.
    EXPECT_EQ(BookInvoice(invoicePosition_, entry, &proposedFrom), c.booked);
    EXPECT_EQ(testsupport::StatusBoxSounded(), !c.booked);
    EXPECT_EQ(records::CashBookUnit().CountRecords(), c.booked ? 1 : 0);
  }
}

// The invoice's update, the cash-book insert or the end of the transaction
// fails: neither the entry nor its number in the invoice is kept.
TEST_F(InvoiceChangesTest, AFailedBookingStoresNeitherEntryNorNumber) {
  // The cases share one invoice. Each can start from an unbooked one only because the case before
  // it left nothing behind.
  const struct {
    records::RecordOperation failing;
    records::RecordStatus status;
  } cases[] = {{engine::kOpUpdate, 80}, {engine::kOpInsert, 80}, {engine::kOpEndTransaction, 39}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.failing);
    headless::SetScript("Enter");  // the status box after the abort
    testsupport::RecordCallWatch calls;
    calls.FailCall(1, c.status, c.failing);
    CashBookRecord entry;
    entry.Clear();
    entry.Set(CashBookRecord::kNumber, 500);
    EXPECT_FALSE(BookInvoice(invoicePosition_, entry));
    // The scripted key has been used up, which shows that the failure was put before the user in a
    // box.
    EXPECT_EQ(headless::KeysLeft(), 0u);
    EXPECT_EQ(records::CashBookUnit().CountRecords(), 0);
    InvoiceRecord invoice;
    ASSERT_TRUE(records::InvoiceUnit().GetDirect(invoicePosition_, invoice));
    // An entry number left here without its entry would block a later booking of the invoice.
    EXPECT_EQ(invoice.Get(InvoiceRecord::kCashBookEntry), 0);
  }
}

TEST_F(InvoiceChangesTest, CopyIsANewOpenInvoiceWithEveryPositionAndText) {
  const char today[8] = {'2', '0', '2', '4', '0', '4', '0', '1'};
  InvoiceRecord source;
  ASSERT_TRUE(records::InvoiceUnit().GetDirect(invoicePosition_, source));
  // Status and entry number are set in the source so that the copy has something to drop. They
  // must be stored first, because CopyInvoice is given the number 7 and reads the file itself.
  source.SetText(InvoiceRecord::kStatus, "B ");
  source.Set(InvoiceRecord::kCashBookEntry, 33);
  ASSERT_TRUE(records::InvoiceUnit().UpdateRecord(source));
  const std::optional<std::int32_t> copy = CopyInvoice(7, today);
  ASSERT_TRUE(copy.has_value());
  InvoiceRecord made;
  ASSERT_TRUE(records::InvoiceUnit().GetDirect(*copy, made));
  EXPECT_EQ(made.Get(InvoiceRecord::kNumber), 8);
  EXPECT_EQ(made.Text(InvoiceRecord::kStatus), "  ");
  EXPECT_EQ(made.Get(InvoiceRecord::kCashBookEntry), 0);
  EXPECT_EQ(made.Text(InvoiceRecord::kDate), "20240401");
  EXPECT_EQ(made.Get(InvoiceRecord::kCustomer), 10001);
  // Two positions of the source and two of the copy; the same holds for the one text line of each
  // below.
  EXPECT_EQ(records::InvoicePositionUnit().CountRecords(), 4);
  EXPECT_EQ(records::InvoiceTextUnit().CountRecords(), 2);

  headless::SetScript("Enter");
  testsupport::RecordCallWatch calls;
  // A copy makes four inserts: the header, two positions and the text line. Failing the last one
  // means that three records already written have to disappear again.
  calls.FailCall(4, 80, engine::kOpInsert);  // the text line of a second copy
  EXPECT_FALSE(CopyInvoice(7, today));
  EXPECT_EQ(records::InvoiceUnit().CountRecords(), 2);
  EXPECT_EQ(records::InvoicePositionUnit().CountRecords(), 4);
}

TEST_F(InvoiceChangesTest, DeleteRemovesTextsPositionsAndHeaderOrNothing) {
  headless::SetScript("Enter");
  {
    testsupport::RecordCallWatch calls;
    // Deleting the invoice takes four deletes: one text line, two positions and the header. The
    // third fails, so two records are already gone and must come back.
    calls.FailCall(3, 80, engine::kOpDelete);
    EXPECT_FALSE(DeleteInvoice(invoicePosition_));
  }
  EXPECT_EQ(records::InvoicePositionUnit().CountRecords(), 2);
  EXPECT_EQ(records::InvoiceTextUnit().CountRecords(), 1);
  // The watch has ended with its block, so this second attempt meets no failure and removes all
  // four records.
  ASSERT_TRUE(DeleteInvoice(invoicePosition_));
  EXPECT_EQ(records::InvoiceUnit().CountRecords(), 0);
  EXPECT_EQ(records::InvoicePositionUnit().CountRecords(), 0);
  EXPECT_EQ(records::InvoiceTextUnit().CountRecords(), 0);
}

}  // namespace
}  // namespace programs::invoicing::test
