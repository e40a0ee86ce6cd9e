// Invoicing while another invoicing program works on the same invoice: a
// position or text line changed meanwhile is not written over and the stock
// stays right, a position deleted meanwhile ends its dialog, and an invoice
// booked meanwhile is said to be booked.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "invoicing_fixture.h"
#include "platform/recordengine/recordengine.h"
#include "support/record_calls.h"

namespace programs::invoicing::test {
namespace {

namespace engine = platform::recordengine;

constexpr int kStatusRow = 24;
constexpr int kIdlePeriod = 1000;
// Enter on the invoice, Enter on its first position: the position's dialog.
const std::string kOpenPosition = "Enter Enter ";
// In the article position's dialog: the quantity 4, stored.
const std::string kFourPieces = "Enter Ctrl-E \"4\" Enter Enter";
constexpr int kQuantityColumn = 18;

class OtherProgramTest : public InvoicingTest {
 protected:
  void SetUp() override {
    InvoicingTest::SetUp();
    SetParameter(params::StockKeepingParameter, "J");
    AddArticle("S-1", "Schrauben", 2.00, 37);
  }
  // Another program acts on file once this one has got as far as `opening`
  // takes it: at its next transaction (a change is written), so that the
  // other program's writes are its own and not part of that transaction.
  void OtherProgramActs(const std::string& opening, const records::RecordFileDescription& file,
                        std::function<void(records::RecordFileUnit&)> act) {
    const int begun = testsupport::CountCalls(engine::kOpBeginTransaction, [&] { EXPECT_FALSE(Run(opening)); });
    calls_ = std::make_unique<testsupport::RecordCallWatch>();
    calls_->OtherProgramActs(file, {engine::kOpBeginTransaction}, begun + 1,
                             [act = std::move(act)](records::RecordFileUnit& unit) {
                               platform::console::SetIdleHandler(SeeStatusRow, kIdlePeriod);
                               act(unit);
                             });
  }
  // The status box of a change comes after its transaction has ended, and
  // waits for a key: the script's "Idle" there takes the status row.
  static void SeeStatusRow() { StatusRow() = headless::ScreenLine(kStatusRow); }
  static std::string& StatusRow() {
    static std::string row;
    return row;
  }
  void TearDown() override {
    calls_.reset();
    StatusRow().clear();
    InvoicingTest::TearDown();
  }
  // The other program's change of position 10: quantity 1 -> 5, the stock
  // moved by the 4 it takes more.
  static void OtherChangesTheQuantity(records::RecordFileUnit& positions) {
    InvoicePositionRecord rec;
    rec.Set(InvoicePositionRecord::kInvoice, 5);
    rec.Set(InvoicePositionRecord::kPosition, 10);
    ASSERT_TRUE(positions.GetRecord(records::kGetEqual, rec.bytes));
    rec.Set(InvoicePositionRecord::kQuantity, 5);
    ASSERT_TRUE(positions.UpdateRecord(rec.bytes));
    records::RecordFileUnit articles(records::kArticleFile);
    ASSERT_TRUE(articles.OpenFile());
    ArticleRecord article;
    article.SetText(ArticleRecord::kNumber, "S-1");
    ASSERT_TRUE(articles.GetRecord(records::kGetEqual, article.bytes));
    article.SetValue(ArticleRecord::kStock, article.Value(ArticleRecord::kStock) - 4);
    ASSERT_TRUE(articles.UpdateRecord(article.bytes));
    articles.CloseFile();
  }
  // The other program books invoice 5 (as cash-book entry 77).
  static void OtherBooksIt(records::RecordFileUnit& invoices) {
    InvoiceRecord rec;
    rec.Set(InvoiceRecord::kNumber, 5);
    ASSERT_TRUE(invoices.GetRecord(records::kGetEqual, rec.bytes));
    rec.Set(InvoiceRecord::kCashBookEntry, 77);
    ASSERT_TRUE(invoices.UpdateRecord(rec.bytes));
  }
  static std::int32_t StoredQuantity() { return Positions().at(0).Get(InvoicePositionRecord::kQuantity); }

  std::unique_ptr<testsupport::RecordCallWatch> calls_;
};

// Both programs show quantity 1 of 37 in stock; the other stores 5 (stock
// 33), then this one stores 4: refused with "(80) Conflict", the dialog
// stays with the 4, and the stock is what the other left. Opened again,
// the change gives back the stored 5.
TEST_F(OtherProgramTest, TwoProgramsChangingOnePositionKeepTheStockRight) {
  AddInvoice(MakeInvoice(5, "20240305", 10001, 16), {{10, "S-1", 1, 2.00}});
  OtherProgramActs(kOpenPosition, records::kInvoicePositionFile, OtherChangesTheQuantity);
  EXPECT_FALSE(Run(kOpenPosition + kFourPieces + " Idle Space"));
  EXPECT_NE(StatusRow().find("(80) Conflict QDF2.000"), std::string::npos) << StatusRow();
  calls_.reset();
  EXPECT_EQ(StoredQuantity(), 5);
  EXPECT_NEAR(Stock("S-1"), 33, 1e-9);

  ASSERT_TRUE(Run(kOpenPosition + kFourPieces + " Esc Esc"));
  EXPECT_EQ(StoredQuantity(), 4);
  EXPECT_NEAR(Stock("S-1"), 34, 1e-9);
}

TEST_F(OtherProgramTest, AfterAConflictThePositionDialogKeepsWhatWasTyped) {
  AddInvoice(MakeInvoice(5, "20240305", 10001, 16), {{10, "S-1", 1, 2.00}});
  OtherProgramActs(kOpenPosition, records::kInvoicePositionFile, OtherChangesTheQuantity);
  headless::ClearTones();
  EXPECT_FALSE(Run(kOpenPosition + kFourPieces + " Space"));
  EXPECT_TRUE(testsupport::StatusBoxSounded());
  const int quantityRow = testsupport::RowContaining("Menge      :");
  ASSERT_GE(quantityRow, 0);
  EXPECT_EQ(testsupport::ScreenCells(quantityRow, kQuantityColumn, 6), "     4");
}

// The other program changes the text line of a text position: this one's
// line is refused and the other's stays.
TEST_F(OtherProgramTest, ATextLineChangedMeanwhileIsNotWrittenOver) {
  AddInvoice(MakeInvoice(5, "20240305", 10001, 16), {{10, "TEXT", 1, 0, "Alt"}});
  OtherProgramActs(kOpenPosition, records::kInvoiceTextFile, [](records::RecordFileUnit& texts) {
    InvoiceTextRecord rec;
    rec.Set(InvoiceTextRecord::kInvoice, 5);
    rec.Set(InvoiceTextRecord::kPosition, 10);
    ASSERT_TRUE(texts.GetRecord(records::kGetEqual, rec.bytes));
    rec.SetText(InvoiceTextRecord::kText, "Andere");
    ASSERT_TRUE(texts.UpdateRecord(rec.bytes));
  });
  EXPECT_FALSE(Run(kOpenPosition + "Ctrl-E \"Meine\" F2 Idle Space"));
  EXPECT_NE(StatusRow().find("(80) Conflict QDF3.000"), std::string::npos) << StatusRow();
  calls_.reset();
  EXPECT_EQ(Texts().at(0).Text(InvoiceTextRecord::kText).substr(0, 7), "Andere ");
}

// The other program deletes the position: the status box, then the dialog
// ends and the invoice shows no position; the stock is not moved.
TEST_F(OtherProgramTest, APositionDeletedMeanwhileEndsItsDialog) {
  AddInvoice(MakeInvoice(5, "20240305", 10001, 16), {{10, "S-1", 1, 2.00}});
  OtherProgramActs(kOpenPosition, records::kInvoicePositionFile, [](records::RecordFileUnit& positions) {
    InvoicePositionRecord rec;
    rec.Set(InvoicePositionRecord::kInvoice, 5);
    rec.Set(InvoicePositionRecord::kPosition, 10);
    ASSERT_TRUE(positions.GetRecord(records::kGetEqual, rec.bytes));
    ASSERT_TRUE(positions.DeleteRecord(positions.GetPosition()));
  });
  EXPECT_FALSE(Run(kOpenPosition + kFourPieces + " Space"));
  EXPECT_LT(testsupport::RowContaining("Menge      :"), 0) << "the dialog has ended";
  calls_.reset();
  EXPECT_TRUE(Positions().empty());
  EXPECT_NEAR(Stock("S-1"), 37, 1e-9);
}

// The other program changes the quantity, this one deletes the position:
// the stock gets back the 5 stored, not the 1 the dialog read.
TEST_F(OtherProgramTest, ADeleteGivesBackTheQuantityStoredWhenItIsWritten) {
  AddInvoice(MakeInvoice(5, "20240305", 10001, 16), {{10, "S-1", 1, 2.00}});
  OtherProgramActs(kOpenPosition, records::kInvoicePositionFile, OtherChangesTheQuantity);
  ASSERT_TRUE(Run(kOpenPosition + "F8 Enter Esc Esc"));
  calls_.reset();
  EXPECT_TRUE(Positions().empty());
  EXPECT_NEAR(Stock("S-1"), 38, 1e-9);
}

// The other program sets the status while this one changes the VAT rate:
// the header is refused, the other's status stays, and so does the rate.
TEST_F(OtherProgramTest, AnInvoiceChangedMeanwhileIsNotWrittenOver) {
  AddInvoice(MakeInvoice(5, "20240305", 10001, 16), {{10, "S-1", 1, 2.00}});
  OtherProgramActs("Enter", records::kInvoiceFile, [](records::RecordFileUnit& invoices) {
    InvoiceRecord rec;
    rec.Set(InvoiceRecord::kNumber, 5);
    ASSERT_TRUE(invoices.GetRecord(records::kGetEqual, rec.bytes));
    rec.SetText(InvoiceRecord::kStatus, "L ");
    ASSERT_TRUE(invoices.UpdateRecord(rec.bytes));
  });
  EXPECT_FALSE(Run("Enter Up Ctrl-E \"7\" F2 Idle Space"));
  EXPECT_NE(StatusRow().find("(80) Conflict QDF1.000"), std::string::npos) << StatusRow();
  calls_.reset();
  EXPECT_EQ(Invoices().at(0).Text(InvoiceRecord::kStatus), "L ");
  EXPECT_NEAR(Invoices().at(0).Value(InvoiceRecord::kVatRate), 16, 1e-9);
}

// Booked by the other program before this one's F9: the store ahead of the
// booking is refused with "(80) Conflict", then the message says it is
// booked.
TEST_F(OtherProgramTest, AnInvoiceBookedBeforeF9IsSaidToBeBooked) {
  AddInvoice(MakeInvoice(5, "20240305", 10001, 16, "  ", 20), {{10, "S-1", 1, 2.00}});
  OtherProgramActs("Enter", records::kInvoiceFile, OtherBooksIt);
  EXPECT_FALSE(Run("Enter F9 Idle Space"));
  EXPECT_NE(StatusRow().find("(80) Conflict QDF1.000"), std::string::npos) << StatusRow();
  EXPECT_TRUE(testsupport::ScreenContains("schon gebucht"));
  calls_.reset();
  EXPECT_TRUE(Entries().empty());
  EXPECT_EQ(Invoices().at(0).Get(InvoiceRecord::kCashBookEntry), 77);
}

// Booked by the other program while this one's booking dialog is open:
// nothing is booked twice, and the message says it is booked.
TEST_F(OtherProgramTest, AnInvoiceBookedMeanwhileIsSaidToBeBooked) {
  AddInvoice(MakeInvoice(5, "20240305", 10001, 16, "  ", 20), {{10, "S-1", 1, 2.00}});
  OtherProgramActs("Enter F9", records::kInvoiceFile, OtherBooksIt);
  EXPECT_FALSE(Run("Enter F9 F10"));
  EXPECT_TRUE(testsupport::ScreenContains("schon gebucht"));
  EXPECT_FALSE(testsupport::ScreenContains("ungebucht"));
  calls_.reset();
  EXPECT_TRUE(Entries().empty());
  EXPECT_EQ(Invoices().at(0).Get(InvoiceRecord::kCashBookEntry), 77);
}

}  // namespace
}  // namespace programs::invoicing::test
