// The program as a user drives it: the list, a new invoice with article and
// text positions and its totals in gross and net mode, the stock check and
// update, the status, booking, copy and delete, and the mended faults.
#include <gtest/gtest.h>

#include "invoicing_fixture.h"
#include "support/record_file_damage.h"
#include "support/record_calls.h"

namespace programs::invoicing::test {
namespace {

namespace engine = platform::recordengine;

// From a new invoice's number field to an article position of A-1, 2 pieces.
const std::string kNewInvoiceFor10001 = "F3 Ctrl-E \"10001\" Enter Enter ";
const std::string kTwoOfA1 = "\"A-1\" Enter Ctrl-E \"2\" Enter Enter ";

class InvoicingScenarioTest : public InvoicingTest {
 protected:
  void SetUp() override {
    InvoicingTest::SetUp();
    SetParameter(params::VatRateParameter, "16");
    AddArticle("A-1", "Ordner blau", 11.60, 5);
    AddArticle("B-2", "Locher", 10.00, 8);
  }
};

TEST_F(InvoicingScenarioTest, ListShowsNumbersStatusCustomerAndGrossNewestFirst) {
  AddInvoice(MakeInvoice(1234567, "20240105", 10001, 16, "M2", 100));
  AddInvoice(MakeInvoice(1234568, "20240106", 99999, 16, "X ", 10));
  AddInvoice(MakeInvoice(1234569, "20240101", 10002, 7, "B ", 50));
  EXPECT_FALSE(Run(""));
  EXPECT_NE(Row(6).find("34569"), std::string::npos) << Row(6);
  EXPECT_NE(Row(6).find("bez."), std::string::npos);
  EXPECT_NE(Row(6).find("53.50"), std::string::npos);
  EXPECT_NE(Row(7).find("34568"), std::string::npos);
  EXPECT_NE(Row(7).find("\u2502                            \u2502    \u2502"), std::string::npos) << Row(7);
  EXPECT_NE(Row(8).find("Steuerbüro Hartmann - Kassel"), std::string::npos) << Row(8);
  EXPECT_NE(Row(8).find("M2"), std::string::npos);
  EXPECT_NE(Row(8).find("116.00"), std::string::npos);

  SetParameter(params::kInvoicingParameterBase + params::ListOrderParameter, "1");
  EXPECT_FALSE(Run(""));  // by date: 06.01., 05.01., 01.01.
  EXPECT_NE(Row(6).find("34568"), std::string::npos) << Row(6);
  EXPECT_NE(Row(8).find("34569"), std::string::npos) << Row(8);
  EXPECT_FALSE(Run("F7"));
  EXPECT_NE(testsupport::RowContaining("Datum"), -1);
}

// F7 fills the list again from its start in the order chosen, the
// highlight on the first row; Esc leaves the list and its highlight.
TEST_F(InvoicingScenarioTest, SortOrderChoiceStartsTheListAgainAndEscKeepsIt) {
  AddInvoice(MakeInvoice(1, "20240301", 10001, 16, "  ", 10));
  AddInvoice(MakeInvoice(2, "20240101", 10001, 16, "  ", 10));
  AddInvoice(MakeInvoice(3, "20240201", 10001, 16, "  ", 10));
  const auto numbers = [] {
    return testsupport::ScreenCells(6, 5, 2) + testsupport::ScreenCells(7, 5, 2) + testsupport::ScreenCells(8, 5, 2);
  };
  const auto highlighted = [](int row) { return platform::console::headless::AttributeAt(row, 1) == 0x70; };
  EXPECT_FALSE(Run("Down Down F7 Down Enter"));  // by date, newest first
  EXPECT_EQ(numbers(), " 1 3 2");
  EXPECT_TRUE(highlighted(6));
  EXPECT_FALSE(Run("Down F7 Down Esc"));
  EXPECT_EQ(numbers(), " 3 2 1");
  EXPECT_TRUE(highlighted(7));
}

TEST_F(InvoicingScenarioTest, EmptyFileOffersANewInvoiceAnyOtherKeyEnds) {
  EXPECT_TRUE(Run("Esc"));
  EXPECT_FALSE(Run("F3"));
  EXPECT_TRUE(testsupport::ScreenContains("Rechnung Nr.:"));
}

TEST_F(InvoicingScenarioTest, NewInvoiceWithAnArticleAndATextLineAddsUpInGrossMode) {
  testsupport::AddBookingText('A', "Lieferung frei Haus");
  ASSERT_TRUE(Run(kNewInvoiceFor10001 + kTwoOfA1 + "F4 Alt-A F2 Esc Esc"));
  const std::vector<InvoiceRecord> invoices = Invoices();
  ASSERT_EQ(invoices.size(), 1u);
  EXPECT_EQ(invoices[0].Get(InvoiceRecord::kNumber), 1);
  EXPECT_EQ(invoices[0].Get(InvoiceRecord::kCustomer), 10001);
  EXPECT_NEAR(invoices[0].Value(InvoiceRecord::kNet), 20.00, 1e-6);  // 2 x 11.60 with 16 % in it
  const std::vector<InvoicePositionRecord> positions = Positions();
  ASSERT_EQ(positions.size(), 2u);
  EXPECT_EQ(positions[0].Text(InvoicePositionRecord::kArticle), "A-1       ");
  EXPECT_TRUE(positions[1].IsTextPosition());
  EXPECT_EQ(positions[1].Get(InvoicePositionRecord::kPosition), 2);
  ASSERT_EQ(Texts().size(), 1u);
  EXPECT_EQ(Texts()[0].Text(InvoiceTextRecord::kText).substr(0, 20), "Lieferung frei Haus ");
}

TEST_F(InvoicingScenarioTest, TotalsFollowThePositionsInNetMode) {
  SetParameter(params::NetDisplayParameter, "NETTO");
  EXPECT_FALSE(Run(kNewInvoiceFor10001 + kTwoOfA1));
  EXPECT_TRUE(testsupport::ScreenContains("Netto:      23.20  MwSt:       3.71  Brutto:       26.91"))
      << Row(21);
}

TEST_F(InvoicingScenarioTest, ANewVatRateSetsTheNetAgain) {
  AddInvoice(MakeInvoice(5, "20240105", 10001, 16, "  ", 20), {{10, "A-1", 2, 11.60}});
  ASSERT_TRUE(Run("Enter Up Ctrl-E \"7\" Enter Esc Esc"));
  EXPECT_NEAR(Invoices()[0].Value(InvoiceRecord::kNet), 21.68, 1e-6);
}

TEST_F(InvoicingScenarioTest, StockIsCheckedAndFollowsThePositions) {
  SetParameter(params::StockKeepingParameter, "J");
  SetParameter(params::NetDisplayParameter, "NETTO");
  const std::string sixOfA1 = "\"A-1\" Enter Ctrl-E \"6\" Enter Enter ";
  EXPECT_FALSE(Run(kNewInvoiceFor10001 + sixOfA1));
  EXPECT_TRUE(testsupport::ScreenContains("größer als der Bestand"));  // invoice 1 is stored, empty
  ASSERT_TRUE(Run(kNewInvoiceFor10001 + sixOfA1 + "Space Ctrl-E \"5\" Enter Enter Esc Esc"));
  EXPECT_NEAR(Stock("A-1"), 0, 1e-9);
  ASSERT_EQ(Positions().size(), 1u);
  EXPECT_EQ(Positions()[0].Get(InvoicePositionRecord::kQuantity), 5);
  EXPECT_NEAR(Invoices().back().Value(InvoiceRecord::kNet), 58.00, 1e-6);

  // 5 -> 3 gives 2 back; the delete the other 3; the net follows.
  ASSERT_TRUE(Run("Enter Enter Enter Ctrl-E \"3\" Enter Enter Esc Esc"));
  EXPECT_NEAR(Stock("A-1"), 2, 1e-9);
  EXPECT_NEAR(Invoices().back().Value(InvoiceRecord::kNet), 34.80, 1e-6);
  ASSERT_TRUE(Run("Enter Enter F8 Enter Esc Esc"));
  EXPECT_NEAR(Stock("A-1"), 5, 1e-9);
  EXPECT_TRUE(Positions().empty());
  EXPECT_NEAR(Invoices().back().Value(InvoiceRecord::kNet), 0, 1e-6);
}

TEST_F(InvoicingScenarioTest, StockKeepingNeedsExactlyJ) {
  SetParameter(params::StockKeepingParameter, "j");
  ASSERT_TRUE(Run(kNewInvoiceFor10001 + "\"A-1\" Enter Ctrl-E \"6\" Enter Enter Esc Esc"));
  EXPECT_NEAR(Stock("A-1"), 5, 1e-9);
  EXPECT_EQ(Positions().size(), 1u);
}

TEST_F(InvoicingScenarioTest, BookingGoesIntoTheCashBookOnce) {
  SetParameter(params::FirstEntryNumberParameter, "500");
  AddInvoice(MakeInvoice(5, "20240305", 10001, 16, "  ", 20), {{10, "A-1", 2, 11.60}});
  ASSERT_TRUE(Run("Enter F9 F10 Esc Esc"));
  const std::vector<CashBookRecord> entries = Entries();
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].Get(CashBookRecord::kNumber), 500);
  EXPECT_EQ(entries[0].Text(CashBookRecord::kText).substr(0, 26), "Hartmann S Rg. 5 v. 05.03.");
  EXPECT_NEAR(entries[0].Value(CashBookRecord::kAmount), 20, 1e-6);
  EXPECT_EQ(Invoices()[0].Get(InvoiceRecord::kCashBookEntry), 500);

  EXPECT_FALSE(Run("Enter F9"));
  EXPECT_TRUE(testsupport::ScreenContains("schon gebucht"));
  ASSERT_TRUE(Run("Enter F9 Esc F9 Esc Esc Esc"));  // Esc in the dialog books nothing
  EXPECT_EQ(Entries().size(), 1u);
}

TEST_F(InvoicingScenarioTest, CopyAndDeleteTakeEveryPositionAndText) {
  AddInvoice(MakeInvoice(5, "20240305", 10001, 16, "B ", 20),
             {{10, "A-1", 2, 11.60}, {20, "TEXT", 1, 0, "Lieferung frei Haus"}});
  ASSERT_TRUE(Run("F4 Esc Esc"));
  std::vector<InvoiceRecord> invoices = Invoices();
  ASSERT_EQ(invoices.size(), 2u);
  EXPECT_EQ(invoices[1].Get(InvoiceRecord::kNumber), 6);
  EXPECT_EQ(invoices[1].Text(InvoiceRecord::kStatus), "  ");
  EXPECT_EQ(Positions().size(), 4u);
  EXPECT_EQ(Texts().size(), 2u);

  ASSERT_TRUE(Run("Enter F8 Enter Esc"));  // the copy is the newest, on top
  invoices = Invoices();
  ASSERT_EQ(invoices.size(), 1u);
  EXPECT_EQ(invoices[0].Get(InvoiceRecord::kNumber), 5);
  EXPECT_EQ(Positions().size(), 2u);
  EXPECT_EQ(Texts().size(), 1u);
}

// With stock keeping on, a copy and deletes take every position along but
// move no stock, and the booking of the deleted invoice stays in the cash
// book.
TEST_F(InvoicingScenarioTest, CopyAndDeleteWithStockKeepingLeaveStockAndCashBook) {
  SetParameter(params::StockKeepingParameter, "J");
  testsupport::AddCashBookEntries({{500, "20240305", "E ", 20, 16, 10001}});
  InvoiceRecord booked = MakeInvoice(5, "20240305", 10001, 16, "B ", 50);
  booked.Set(InvoiceRecord::kCashBookEntry, 500);
  AddInvoice(booked, {{10, "A-1", 2, 11.60}, {20, "B-2", 3, 10.00}});
  const std::vector<CashBookRecord> cashBook = Entries();
  ASSERT_EQ(cashBook.size(), 1u);
  const auto expectStockAndCashBookAsBefore = [&] {
    EXPECT_NEAR(Stock("A-1"), 5, 1e-9);
    EXPECT_NEAR(Stock("B-2"), 8, 1e-9);
    const std::vector<CashBookRecord> now = Entries();
    ASSERT_EQ(now.size(), 1u);
    EXPECT_EQ(now[0].bytes, cashBook[0].bytes);
  };
  ASSERT_TRUE(Run("F4 Esc Esc"));
  ASSERT_EQ(Invoices().size(), 2u);
  EXPECT_EQ(Positions().size(), 4u);
  expectStockAndCashBookAsBefore();

  ASSERT_TRUE(Run("Down Enter F8 Enter Esc"));  // the booked original, below its copy
  std::vector<InvoiceRecord> invoices = Invoices();
  ASSERT_EQ(invoices.size(), 1u);
  EXPECT_EQ(invoices[0].Get(InvoiceRecord::kNumber), 6);
  EXPECT_EQ(Positions().size(), 2u);
  expectStockAndCashBookAsBefore();

  EXPECT_FALSE(Run("Enter F8 Enter"));
  EXPECT_TRUE(Invoices().empty());
  EXPECT_TRUE(Positions().empty());
  expectStockAndCashBookAsBefore();
}

TEST_F(InvoicingScenarioTest, StatusChoiceStartsOnTheStatusAndStoresAtOnce) {
  AddInvoice(MakeInvoice(5, "20240305", 10001, 16, "M3", 20), {{10, "A-1", 2, 11.60}});
  EXPECT_FALSE(Run("Enter F6"));
  EXPECT_EQ(headless::AttributeAt(testsupport::RowContaining("3. Mahnung"), 30), 0x1F);
  ASSERT_TRUE(Run("Enter F6 b Enter Esc Esc"));
  EXPECT_EQ(Invoices()[0].Text(InvoiceRecord::kStatus), "B ");
}

// F4 and F5 on an invoice not yet stored store it first, then do their work.
TEST_F(InvoicingScenarioTest, TextPositionKeyOnANewInvoiceStoresItFirst) {
  EXPECT_FALSE(Run("F3 Ctrl-E \"10001\" F4"));
  EXPECT_TRUE(testsupport::ScreenContains("Textzeile"));
  EXPECT_EQ(Invoices().size(), 1u);
  ASSERT_TRUE(Run("F3 Ctrl-E \"10001\" F4 \"Hallo\" F2 Esc Esc"));
  ASSERT_EQ(Invoices().size(), 2u);
  ASSERT_EQ(Texts().size(), 1u);
  EXPECT_EQ(Texts()[0].Text(InvoiceTextRecord::kText).substr(0, 5), "Hallo");
}

TEST_F(InvoicingScenarioTest, StoreIsRefusedForANumberOfZeroOrAnUnknownCustomer) {
  EXPECT_FALSE(Run("F3 Ctrl-E \"10001\" Up Up Ctrl-E \"0\" F2"));
  EXPECT_EQ(Invoices().size(), 0u);
  EXPECT_FALSE(Run("F3 Ctrl-E \"4711\" F2"));
  EXPECT_EQ(Invoices().size(), 0u);
}

// A full customer number waits for its check; a refused one shows no name.
TEST_F(InvoicingScenarioTest, FullCustomerNumberWaitsForItsCheck) {
  const std::string toCustomer = "F3 Ctrl-E \"010001\"";
  EXPECT_FALSE(Run(toCustomer));
  const int customerRow = testsupport::RowContaining("Kunde       :");
  int row = 0, column = 0;
  platform::console::GetCursorPosition(row, column);
  EXPECT_EQ(row, customerRow);
  EXPECT_FALSE(Run(toCustomer + " Enter"));
  EXPECT_TRUE(testsupport::ScreenContains("Steuerb\u00fcro Hartmann"));
  EXPECT_FALSE(Run(toCustomer + " Enter Up \"999999\" Enter"));
  platform::console::GetCursorPosition(row, column);
  EXPECT_EQ(row, customerRow);
  EXPECT_FALSE(testsupport::ScreenContains("Steuerb\u00fcro Hartmann"));
}

TEST_F(InvoicingScenarioTest, ATextLineThatIsMissingIsInsertedNotWrittenOverAnother) {
  AddInvoice(MakeInvoice(5, "20240305", 10001, 16), {{10, "TEXT", 1, 0, "unused"}});
  AddInvoice(MakeInvoice(6, "20240306", 10001, 16), {{10, "TEXT", 1, 0, "Rechnung 6 bleibt"}});
  {  // invoice 5 loses its text line
    testsupport::ResetAllModules();
    ASSERT_TRUE(records::InvoiceTextUnit().OpenFile());
    InvoiceTextRecord text;
    text.Clear();
    text.Set(InvoiceTextRecord::kInvoice, 5);
    text.Set(InvoiceTextRecord::kPosition, 10);
    ASSERT_TRUE(records::InvoiceTextUnit().GetRecord(records::kGetEqual, text));
    ASSERT_TRUE(records::InvoiceTextUnit().DeleteRecord(records::InvoiceTextUnit().GetPosition()));
    testsupport::ResetAllModules();
  }
  ASSERT_TRUE(Run("Down Enter Enter \"Neu\" F2 Esc Esc"));  // invoice 5 is the second row
  const std::vector<InvoiceTextRecord> texts = Texts();
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].Text(InvoiceTextRecord::kText).substr(0, 3), "Neu");
  EXPECT_EQ(texts[1].Text(InvoiceTextRecord::kText).substr(0, 17), "Rechnung 6 bleibt");
}

// A number that is taken: the status box, then the dialog with what was
// typed, for a changed article position and a new text line alike.
TEST_F(InvoicingScenarioTest, APositionNumberThatIsTakenKeepsTheDialogOpen) {
  AddInvoice(MakeInvoice(5, "20240305", 10001, 16, "  ", 20), {{10, "A-1", 2, 11.60}, {20, "B-2", 1, 10.00}});
  struct Case {
    const char* keys;
    const char* dialog;
    const char* typed;
  } cases[] = {
      {"Enter Enter Up Ctrl-E \"20\" F2 Space", "Artikelposition", "Position   : 20"},
      {"Enter F4 \"Neuer Text\" Up Ctrl-E \"10\" F2 Space", "Textzeile", "Neuer Text"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    EXPECT_FALSE(Run(c.keys));
    EXPECT_TRUE(testsupport::ScreenContains(c.dialog));
    EXPECT_TRUE(testsupport::ScreenContains(c.typed));
    EXPECT_EQ(headless::KeysLeft(), 0u);  // the status box took its key
    const std::vector<InvoicePositionRecord> positions = Positions();
    ASSERT_EQ(positions.size(), 2u);
    EXPECT_EQ(positions[0].Text(InvoicePositionRecord::kArticle), "A-1       ");
    EXPECT_TRUE(Texts().empty());
  }
  // Esc then leaves it as it was stored.
  ASSERT_TRUE(Run("Enter Enter Up Ctrl-E \"20\" F2 Space Esc Esc Esc"));
  EXPECT_EQ(Positions()[0].Get(InvoicePositionRecord::kPosition), 10);
}

TEST_F(InvoicingScenarioTest, ClosingTextsThatDoNotOpenAreNamedByTheirTitleOnce) {
  std::filesystem::remove(dir_.path() / "QDAT.000");
  EXPECT_FALSE(Run(""));
  EXPECT_TRUE(testsupport::ScreenContains("Abschlußtext"));
  EXPECT_FALSE(testsupport::ScreenContains("QDAT.000"));
  EXPECT_TRUE(Run("Enter"));  // one box, then the end
}

TEST_F(InvoicingScenarioTest, ArticlePickListShowsThePriceWithBothDecimals) {
  AddArticle("C-3", "Mappe", 4.49, 12);
  EXPECT_FALSE(Run(kNewInvoiceFor10001 + "F7"));
  const std::string row = Row(testsupport::RowContaining("Mappe"));
  EXPECT_NE(row.find("12,00      4,49"), std::string::npos) << row;
  EXPECT_NE(Row(testsupport::RowContaining("Ordner blau")).find("11,60"), std::string::npos);
}

TEST_F(InvoicingScenarioTest, ACopyShowsKopiertOnItsEntryScreen) {
  AddInvoice(MakeInvoice(5, "20240305", 10001, 16, "B ", 20), {{10, "A-1", 2, 11.60}});
  EXPECT_FALSE(Run("F4"));
  EXPECT_EQ(testsupport::ScreenCells(5, 68, 9), " Kopiert ");
  EXPECT_NE(Row(5).find(" 6 Datum"), std::string::npos) << Row(5);  // the copy's number
}

// A booking text put into a text line: the cursor right behind its last letter.
TEST_F(InvoicingScenarioTest, ABookingTextInATextLineLeavesTheCursorBehindIt) {
  testsupport::AddBookingText('A', "Lieferung frei Haus");
  EXPECT_FALSE(Run(kNewInvoiceFor10001 + "Esc F4 Alt-A"));
  int row = 0, column = 0;
  platform::console::GetCursorPosition(row, column);
  EXPECT_EQ(row, 12);
  EXPECT_EQ(column, 19);
}

// The key lines, help pages and notices name what acts where they stand.
TEST_F(InvoicingScenarioTest, ScreensNameTheKeysThatActThere) {
  testsupport::AddBookingText('A', "Lieferung frei Haus");
  AddInvoice(MakeInvoice(5, "20240305", 10001, 16, "  ", 20), {{10, "A-1", 2, 11.60}});
  struct Case {
    const char* keys;
    const char* shown;
    const char* notShown;
  } cases[] = {
      {"Enter", "F5 Drucken", "Kassenbuch:      0      "},
      {"Enter F1", "F5              Belege drucken", nullptr},
      {"Enter F1 PgDn", "F5        Rechnung, Auftrags", nullptr},
      {"Enter F4 F6", "S  Summenblock   (@S)", "Seitenwechsel"},
      {"Enter F4 F1", "@S der Summenblock an dieser Stelle", "@S Seite"},
      {"Enter Enter F7 F1", "Eintrag übernehmen", "Buchstabe"},
      {"Enter F4 F7 F1", "Eintrag übernehmen", "Buchstabe"},
      {"F7", "Esc   = zurück", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    EXPECT_FALSE(Run(c.keys));
    EXPECT_TRUE(testsupport::ScreenContains(c.shown));
    if (c.notShown) {
      EXPECT_FALSE(testsupport::ScreenContains(c.notShown));
    }
  }
}

// One notice serves the empty invoice list and the empty pick lists: each
// finds its keys there.
TEST_F(InvoicingScenarioTest, AnEmptyPickListSaysHowToGoBack) {
  EXPECT_FALSE(Run(""));  // no invoices and no booking texts
  EXPECT_TRUE(testsupport::ScreenContains("Rechnungsliste: F3 = neue Rechnung"));
  EXPECT_FALSE(Run("F3 Ctrl-E \"10001\" Enter Enter Esc F4 F7"));
  EXPECT_TRUE(testsupport::ScreenContains("Auswahlliste:   Taste = zurück"));
  EXPECT_FALSE(Run("F3 Ctrl-E \"10001\" Enter Enter Esc F4 F7 x"));
  EXPECT_TRUE(testsupport::ScreenContains("Textzeile"));
}

// The text line fills its screen row: the dialog's hardcopy prints it whole.
TEST_F(InvoicingScenarioTest, TheTextLineHardcopyPrintsTheWholeLine) {
  const std::string text = "Lieferung frei Haus, zahlbar innerhalb von 14 Tagen ohne Abzug; Skonto 2 % in 8.";
  ASSERT_EQ(text.size(), 80u);
  AddInvoice(MakeInvoice(5, "20240305", 10001, 16), {{10, "TEXT", 1, 0, text.c_str()}});
  EXPECT_FALSE(Run("Enter Enter F5 Ctrl-E \"HC.TXT\" Enter"));
  EXPECT_NE(dir_.Read("HC.TXT").find(" " + text + "\r\n"), std::string::npos) << dir_.Read("HC.TXT");
}

TEST_F(InvoicingScenarioTest, AFailedPositionDeleteKeepsThePosition) {
  AddInvoice(MakeInvoice(5, "20240305", 10001, 16, "  ", 20), {{10, "A-1", 2, 11.60}});
  testsupport::RecordCallWatch calls;
  calls.FailCall(1, 80, engine::kOpDelete);
  ASSERT_TRUE(Run("Enter Enter F8 Enter Space Esc Esc"));
  EXPECT_EQ(Positions().size(), 1u);
  EXPECT_NEAR(Invoices()[0].Value(InvoiceRecord::kNet), 20, 1e-6);
}

TEST_F(InvoicingScenarioTest, AnInvoiceThatHasGoneShowsTheStatusBoxAndNoDialog) {
  AddInvoice(MakeInvoice(5, "20240305", 10001, 16, "  ", 20), {{10, "A-1", 2, 11.60}});
  testsupport::RecordCallWatch calls;
  calls.FailCall(1, 43, engine::kOpGetDirect);
  EXPECT_FALSE(Run("Enter Space"));
  EXPECT_FALSE(testsupport::ScreenContains("Rechnung Nr.:"));
  EXPECT_EQ(calls.Count(engine::kOpUpdate) + calls.Count(engine::kOpInsert), 0);
  EXPECT_EQ(headless::KeysLeft(), 0u);  // the box took its key
}

// A position damaged on disk: the invoice's positions show the status box
// and the positions before it, not a shorter invoice without a word.
TEST_F(InvoicingScenarioTest, ADamagedPositionIsShownInThePositionList) {
  AddInvoice(MakeInvoice(5, "20240305", 10001, 16, "  ", 20),
             {{10, "A-1", 2, 11.60}, {20, "B-2", 1, 10.00}, {30, "A-1", 1, 11.60}});
  ASSERT_TRUE(testsupport::CutStoredRecord(dir_.path() / "QDF2.000", 2, 3));
  EXPECT_FALSE(Run("Enter"));
  EXPECT_NE(Row(24).find("QDF2.000"), std::string::npos) << Row(24);
  EXPECT_FALSE(Run("Enter Space"));
  EXPECT_TRUE(testsupport::ScreenContains("Ordner blau"));
  EXPECT_FALSE(testsupport::ScreenContains("Locher"));
}

// Another program holds QDF1.000 when F3 asks for the last number: the
// status box, no dialog (no invoice 1001 with the positions of the one on
// file); the copy (F4) and a new position take no number either, and the
// booking (F9) opens no booking screen without an entry number.
TEST_F(InvoicingScenarioTest, ALastNumberThatCannotBeReadOpensNoDialogAndStoresNothing) {
  SetParameter(params::FirstInvoiceNumberParameter, "1001");
  AddInvoice(MakeInvoice(1001, "20240305", 10001, 16, "  ", 20), {{10, "A-1", 2, 11.60}});
  {
    testsupport::RecordCallWatch calls;
    std::optional<testsupport::HeldLock> lock;
    int lastReads = 0;  // the first is the list's
    calls.OnCall([&](records::RecordOperation op) -> records::RecordStatus {
      if (op != engine::kOpGetLast || ++lastReads != 2) return 0;
      engine::SetLockWait(50);  // after the scenario's reset
      lock.emplace(dir_.path() / "QDF1.000");
      return 0;
    });
    EXPECT_FALSE(Run("F3"));
    ASSERT_TRUE(lock && lock->Held());
    EXPECT_NE(Row(24).find("File in Use QDF1.000"), std::string::npos) << Row(24);
    EXPECT_FALSE(testsupport::ScreenContains("Rechnung Nr.:")) << "not even an empty dialog behind the box";
    lock.reset();
  }
  const struct {
    const char* script;
    records::RecordOperation failing;
    int nth;  // the list's own get-last comes first
    const char* screen;  // what does not open
    bool boxAfterTheAbort;  // the copy's box waits until its transaction has ended
  } cases[] = {
      {"F3", engine::kOpGetLast, 2, "Rechnung Nr.:", false},
      {"F4", engine::kOpGetLast, 2, "Kopiert", true},
      {"Enter F3", engine::kOpGetLessOrEqual, 1, "Artikelposition", false},
      {"Enter F4", engine::kOpGetLessOrEqual, 1, "Textzeile", false},
      {"Enter F9", engine::kOpGetLast, 2, "Buchen ins Kassenbuch", false},
  };
  for (const auto& c : cases) {
    for (const char* after : {"", " Space"}) {  // with the box, and after it
      if (c.boxAfterTheAbort && *after == '\0') continue;
      testsupport::RecordCallWatch calls;
      calls.FailCall(c.nth, engine::kStatusFileInUse, c.failing);
      EXPECT_FALSE(Run(std::string(c.script) + after)) << c.script << after;
      EXPECT_FALSE(testsupport::ScreenContains(c.screen)) << c.script << after;
      EXPECT_EQ(calls.Count(engine::kOpInsert), 0) << c.script << after;
    }
    EXPECT_EQ(Row(24).find("File in Use"), std::string::npos) << c.script << ": the box took its key";
  }
  EXPECT_EQ(Invoices().size(), 1u);
  EXPECT_EQ(Positions().size(), 1u);
  EXPECT_TRUE(Entries().empty());
}

}  // namespace
}  // namespace programs::invoicing::test
