// The documents of an invoice through the print menu (F5 in the entry
// screen): invoice in net mode over two pages and in gross mode, order
// confirmation, delivery note and the three dunning letters as golden
// files; the rules of text commands and totals as tables.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "invoicing_fixture.h"
#include "platform/dos/clock.h"
#include "programs/invoicing/document_lines.h"
#include "support/golden.h"
#include "support/record_calls.h"
#include "support/record_file_damage.h"

namespace programs::invoicing::test {
namespace {

namespace fs = std::filesystem;

class DocumentPrintTest : public InvoicingTest {
 protected:
  void SetUp() override {
    InvoicingTest::SetUp();
    platform::dos::SetFixedTime({.year = 2024, .month = 3, .day = 15, .hour = 10});
    // The set-up of the data directory has copied the forms.
    SetParameter(params::kInvoicingParameterBase + params::ListOutputParameter, "BELEG.TXT");
    SetParameter(500, "B\x81robedarf Sommer GmbH");
    SetParameter(502, "Lindenstra\xE1" "e 12");
    SetParameter(503, "34117 Kassel");
    SetParameter(504, "0561 / 77 41 20");
    SetParameter(505, "123 456 789");
    SetParameter(506, "999 123 45");
    SetParameter(507, "Musterbank Kassel");
    AddFullCustomer();
    AddArticle("A-1", "Kopierpapier A4 80 g, 500 Blatt", 4.5, 1000);
    AddArticle("B-2", "Ordner breit, blau", 2.95, 1000);
    testsupport::AddClosingText("RE", 1, "Zahlbar innerhalb von 14 Tagen ohne Abzug.");
    testsupport::AddClosingText("RE", 2, "Die Ware bleibt bis zur Bezahlung unser Eigentum.");
    testsupport::AddClosingText("RE", 3, "Nicht gedruckt.", false);
    testsupport::AddClosingText("AB", 1, "Vielen Dank f\x81r Ihren Auftrag.");
    testsupport::AddClosingText("LS", 1, "Ware erhalten: ____________________");
  }
  void TearDown() override {
    platform::dos::ClearFixedTime();
    InvoicingTest::TearDown();
  }
  // A customer with every field of the address window.
  static void AddFullCustomer() {
    records::CustomerRecord c;
    c.Clear();
    c.Set(records::CustomerRecord::kNumber, 10003);
    c.SetText(records::CustomerRecord::kSalutation, "Firma");
    c.SetText(records::CustomerRecord::kName1, "Druckerei Albers KG");
    c.SetText(records::CustomerRecord::kName2, "Abt. Einkauf");
    c.SetText(records::CustomerRecord::kPostBox, "Postfach 10 22 33");
    c.SetText(records::CustomerRecord::kStreet, "K\x94lnische Stra\xE1" "e 80");
    c.SetText(records::CustomerRecord::kPostcode, " 34119  ");
    c.SetText(records::CustomerRecord::kTown, "Kassel");
    c.SetText(records::CustomerRecord::kLetterSalutation, "Sehr geehrte Damen und Herren,");
    testsupport::StoreRecord(records::CustomerUnit(), c);
  }
  // The menu item (PgUp: the first, then Down) printed from the first
  // invoice of the list.
  std::string PrintItem(int item) {
    std::remove("BELEG.TXT");
    std::string keys = "Enter F5 PgUp ";
    for (int i = 1; i < item; ++i) keys += "Down ";
    EXPECT_FALSE(Run(keys + "Enter Enter"));
    return dir_.Read("BELEG.TXT");
  }
};

TEST_F(DocumentPrintTest, InvoiceInNetModeOverTwoPages) {
  SetParameter(73, "NETTO");
  std::vector<Position> positions;
  for (int i = 1; i <= 30; ++i) positions.push_back({i * 10, i % 2 ? "A-1" : "B-2", i, i % 2 ? 4.5 : 2.95});
  positions.insert(positions.begin() + 5, {55, "TEXT", 1, 0, "@zs"});
  positions.insert(positions.begin() + 7, {75, "TEXT", 1, 0, "Sonderposten Versand"});
  positions[7].price = 6.9;
  positions.insert(positions.begin() + 8, {76, "TEXT", 1, 0, "@REM nur f\x81r uns"});
  positions.insert(positions.begin() + 9, {77, "TEXT", 1, 0, "@lz2"});
  AddInvoice(MakeInvoice(24031, "20240312", 10003, 19, "  ", 100), positions);
  testsupport::ExpectGolden("programs/invoicing/golden/invoice_net_two_pages.txt", PrintItem(3));
}

TEST_F(DocumentPrintTest, InvoiceInGrossModeWithOnePosition) {
  AddInvoice(MakeInvoice(24032, "20240313", 10003, 19, "  ", 10), {{10, "A-1", 2, 5.95}});
  testsupport::ExpectGolden("programs/invoicing/golden/invoice_gross_one_position.txt", PrintItem(3));
}

TEST_F(DocumentPrintTest, OrderConfirmationAndDeliveryNote) {
  AddInvoice(MakeInvoice(24033, "20240314", 10003, 7, "  ", 10),
             {{10, "A-1", 3, 4.5}, {20, "TEXT", 1, 0, "Lieferung frei Haus"}, {30, "B-2", 10, 2.95}});
  testsupport::ExpectGolden("programs/invoicing/golden/order_confirmation.txt", PrintItem(1));
  testsupport::ExpectGolden("programs/invoicing/golden/delivery_note.txt", PrintItem(2));
}

// Each letter records its level and today in the invoice.
TEST_F(DocumentPrintTest, DunningLettersSetTheirDateAndStatus) {
  AddInvoice(MakeInvoice(24034, "20240110", 10003, 19, "F ", 250), {{10, "A-1", 1, 4.5}});
  const char* golden[] = {"programs/invoicing/golden/dunning_1.txt", "programs/invoicing/golden/dunning_2.txt",
                          "programs/invoicing/golden/dunning_3.txt"};
  for (int level = 1; level <= 3; ++level) {
    SCOPED_TRACE(level);
    testsupport::ExpectGolden(golden[level - 1], PrintItem(3 + level));
    const InvoiceRecord invoice = Invoices()[0];
    EXPECT_EQ(invoice.Text(InvoiceRecord::kStatus), "M" + std::to_string(level));
    const records::TextField dates[] = {InvoiceRecord::kDunningDate1, InvoiceRecord::kDunningDate2,
                                        InvoiceRecord::kDunningDate3};
    EXPECT_EQ(invoice.Text(dates[level - 1]), "20240315");
  }
}

// A missing form prints nothing and changes no record; a dunning letter for
// an invoice that cannot be read changes none either.
TEST_F(DocumentPrintTest, MissingFormPrintsNothing) {
  AddInvoice(MakeInvoice(24035, "20240110", 10001, 19, "F ", 250), {{10, "A-1", 1, 4.5}});
  fs::remove(dir_.path() / "QD.F91");
  EXPECT_EQ(PrintItem(4), "");
  EXPECT_TRUE(testsupport::ScreenContains("fehlt"));
  EXPECT_EQ(Invoices()[0].Text(InvoiceRecord::kStatus), "F ");
}

// The invoice cannot be read when the letter prints: no letter with blank
// fields that reads as complete, and the invoice keeps its status and dates.
TEST_F(DocumentPrintTest, DunningLetterForAnUnreadableInvoiceChangesNothing) {
  AddInvoice(MakeInvoice(24036, "20240110", 10003, 19, "F ", 250), {{10, "A-1", 1, 4.5}});
  testsupport::RecordCallWatch calls;
  bool menu = false;
  calls.OnCall([&](records::RecordOperation op) -> records::RecordStatus {
    menu = menu || testsupport::ScreenContains("Ausgabe auf");
    return menu && op == records::kGetEqual ? 2 : records::kStatusOk;
  });
  // The status box of the failed read takes a key.
  EXPECT_FALSE(Run("Enter F5 PgUp Down Down Down Enter Enter x"));
  EXPECT_TRUE(testsupport::StatusBoxSounded());
  const std::string letter = dir_.Read("BELEG.TXT");
  EXPECT_EQ(letter.find("ZAHLUNGSERINNERUNG"), std::string::npos);
  const InvoiceRecord invoice = Invoices()[0];
  EXPECT_EQ(invoice.Text(InvoiceRecord::kStatus), "F ");
  EXPECT_EQ(invoice.Text(InvoiceRecord::kDunningDate1), "        ");
}

// A position damaged on disk (cut to 3 bytes): each document ends after
// the positions before it, with the status box, and without the sums or
// the closing texts that would make it read as complete.
TEST_F(DocumentPrintTest, ADamagedPositionEndsTheDocumentWithoutSumsOrClosingTexts) {
  AddInvoice(MakeInvoice(24038, "20240314", 10003, 19, "  ", 10),
             {{10, "A-1", 3, 4.5}, {20, "B-2", 10, 2.95}, {30, "A-1", 1, 4.5}});
  ASSERT_TRUE(testsupport::CutStoredRecord(dir_.path() / "QDF2.000", 2, 3));
  const struct {
    int item;
    const char* closingText;
  } cases[] = {{1, "Vielen Dank"}, {2, "Ware erhalten"}, {3, "Zahlbar innerhalb"}};
  for (const auto& c : cases) {
    std::remove("BELEG.TXT");
    std::string keys = "Enter Space F5 PgUp ";  // the invoice's positions have shown the box once
    for (int i = 1; i < c.item; ++i) keys += "Down ";
    headless::ClearTones();
    EXPECT_FALSE(Run(keys + "Enter Enter Space")) << c.item;
    EXPECT_TRUE(testsupport::StatusBoxSounded()) << c.item;
    const std::string printed = dir_.Read("BELEG.TXT");
    EXPECT_NE(printed.find("Kopierpapier"), std::string::npos) << c.item;
    EXPECT_EQ(printed.find("Ordner breit"), std::string::npos) << c.item;
    EXPECT_EQ(printed.find("Summe"), std::string::npos) << c.item;
    EXPECT_EQ(printed.find("MwSt"), std::string::npos) << c.item;
    EXPECT_EQ(printed.find(c.closingText), std::string::npos) << c.item;
  }
}

// The margin of QD.PRM 235 is held within the page; the menu keeps the
// document chosen last for the next F5.
TEST_F(DocumentPrintTest, MarginIsBoundedAndTheMenuRemembersTheDocument) {
  AddInvoice(MakeInvoice(24037, "20240110", 10003, 19, "  ", 10), {{10, "A-1", 1, 4.5}});
  const struct {
    const char* margin;
    std::size_t blanks;
  } cases[] = {{"4", 4}, {"-7", 0}, {"32767", 20}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.margin);
    SetParameter(params::kInvoicingParameterBase + 15, c.margin);
    const std::string printed = PrintItem(3);
    EXPECT_NE(printed.find("\r\n" + std::string(c.blanks, ' ') + "Art.-Nr."), std::string::npos);
  }
  std::remove("BELEG.TXT");
  EXPECT_FALSE(Run("Enter F5 PgUp Down Enter Enter F5 Enter Enter"));
  EXPECT_NE(dir_.Read("BELEG.TXT").find("LIEFERSCHEIN"), std::string::npos);
}

TEST(DocumentLinesTest, TextCommands) {
  const struct {
    const char* text;
    TextCommand command;
    int lines;
  } cases[] = {
      {"@ZS", TextCommand::kSubTotal, 0},     {"@zs Zwischensumme", TextCommand::kSubTotal, 0},
      {"@S", TextCommand::kTotals, 0},        {"@summe", TextCommand::kTotals, 0},
      {"@LZ3", TextCommand::kEmptyLines, 3},  {"@lz12 Zeilen", TextCommand::kEmptyLines, 12},
      {"@LZ", TextCommand::kEmptyLines, 0},   {"@LZ99999999999999999999", TextCommand::kEmptyLines, 40},
      {"@Rem Notiz", TextCommand::kRemark, 0}, {"@X", TextCommand::kNone, 0},
      {"Text @S", TextCommand::kNone, 0},      {"", TextCommand::kNone, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const ParsedText parsed = ParseTextCommand(c.text, 40);
    EXPECT_EQ(parsed.command, c.command);
    EXPECT_EQ(parsed.emptyLines, c.lines);
  }
}

TEST(DocumentLinesTest, TotalsRules) {
  const std::string rule = std::string(60, ' ') + std::string(10, '\xC4');
  const std::string doubleRule = std::string(60, ' ') + std::string(10, '\xCD');
  const std::string indent(42, ' ');
  // Net, two priced lines: sum, VAT, rule, invoice amount, double rule.
  EXPECT_EQ(InvoiceTotalsLines(200, 2, 19, true),
            (std::vector<std::string>{rule, indent + "Summe             " + "    200,00",
                                      indent + "19,00 % MwSt.     " + "     38,00", rule,
                                      indent + "Rechnungsbetrag   " + "    238,00", doubleRule}));
  // Gross, one priced line: no sum; the VAT from the net rounded to cents.
  EXPECT_EQ(InvoiceTotalsLines(11.9, 1, 19, false),
            (std::vector<std::string>{doubleRule, "", "Im Rechnungsbetrag sind 19,00% MwSt = 1,90 DM enthalten."}));
  // No VAT: no sum and no VAT sentence.
  EXPECT_EQ(InvoiceTotalsLines(50, 3, 0, false), (std::vector<std::string>{doubleRule}));
  EXPECT_EQ(InvoiceTotalsLines(50, 3, 0, true),
            (std::vector<std::string>{rule, indent + "Rechnungsbetrag   " + "     50,00", doubleRule}));
}

}  // namespace
}  // namespace programs::invoicing::test
