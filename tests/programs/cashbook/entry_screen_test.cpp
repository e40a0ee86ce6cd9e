// The entry screen: new entries, net and gross amounts, the checks and their
// messages, proposals, copies, deletes, and entries whose amounts or cost
// types must survive a save unchanged.
#include <cmath>
#include <string>

#include "cashbook_fixture.h"
#include "support/golden.h"

namespace programs::cashbook::test {
namespace {

// Screen places of mask 3.
constexpr int kNumberRow = 5, kIncomeRow = 11, kCustomerRow = 12, kCostTypeRow = 17, kMessageRow = 19;
constexpr int kValueColumn = 21, kNameColumn = 28, kMessageColumn = 46;

// From the start field (date): to the VAT rate, the income, the expense.
const std::string kToVat = "Down Down Down ";
const std::string kToIncome = kToVat + "Down ";
const std::string kToExpense = kToIncome + "Down Down ";

class EntryScreenTest : public CashBookTest {
 protected:
  void SetUp() override {
    CashBookTest::SetUp();
    SetParameter(33, "16");
  }
  static double StoredAmount(std::int32_t number) {
    const auto rec = StoredEntry(number);
    return rec ? rec->Value(CashBookRecord::kAmount) : -1;
  }
};

TEST_F(EntryScreenTest, NewIncomeIsStoredNetWithTheDefaults) {
  ASSERT_TRUE(Run("F3 " + kToIncome + "Ctrl-E \"116\" F2 Esc"));
  const auto rec = StoredEntry(1);
  ASSERT_TRUE(rec);
  EXPECT_EQ(rec->Text(CashBookRecord::kKind), "E ");
  EXPECT_DOUBLE_EQ(rec->Value(CashBookRecord::kAmount), 116);
  EXPECT_DOUBLE_EQ(rec->Value(CashBookRecord::kVatRate), 16);
  EXPECT_EQ(rec->Text(CashBookRecord::kCostType), "8400");  // QD.PRM 35
  EXPECT_EQ(rec->Text(CashBookRecord::kPaymentKind), "K");  // QD.PRM 38
  EXPECT_EQ(rec->Get(CashBookRecord::kPartner), 0);
}

TEST_F(EntryScreenTest, GrossInputIsStoredNetWithoutCutting) {
  SetParameter(32, "BRUTTO");
  ASSERT_TRUE(Run("F3 " + kToIncome + "Ctrl-E \"116\" F2 "  // 116 at 16 %
                  "F3 " + kToVat + "Ctrl-E \"7\" Down Ctrl-E \"100\" F2 Esc"));  // 100 at 7 %
  EXPECT_NEAR(StoredAmount(1), 100, 1e-9);
  EXPECT_NEAR(StoredAmount(2), 100 / 1.07, 1e-9);
  EXPECT_GT(std::fabs(StoredAmount(2) - 93.46), 1e-3);
}

TEST_F(EntryScreenTest, ExistingEntryInGrossModeAndSwitchingToNet) {
  SetParameter(32, "BRUTTO");
  AddEntries({{1, "20240105", "E ", 100, 16}});
  EXPECT_FALSE(Run("Enter"));
  EXPECT_EQ(Cells(kIncomeRow, kValueColumn, 10), "    116.00");
  EXPECT_NE(Line(9).find("Brutto"), std::string::npos);
  // Ctrl-N takes the 116 on the screen as net.
  ASSERT_TRUE(Run("Enter Ctrl-N F2 Esc"));
  EXPECT_DOUBLE_EQ(StoredAmount(1), 116);
}

// Saving without touching the amount stores the amount read, in both modes.
TEST_F(EntryScreenTest, UnchangedAmountIsStoredAsRead) {
  const double odd = 100 / 1.07;  // 93.457943925...
  for (const char* mode : {"NETTO", "BRUTTO"}) {
    SCOPED_TRACE(mode);
    SetParameter(32, mode);
    RecreateCashBook();
    AddEntries({{1, "20240105", "A ", odd, 7}, {2, "20240106", "E ", 12.345678, 19}});
    ASSERT_TRUE(Run("Enter F2 Down Enter F2 Esc"));
    EXPECT_EQ(StoredEntry(1)->Get(CashBookRecord::kAmount), platform::real48::Real48::FromDouble(odd));
    EXPECT_EQ(StoredEntry(2)->Get(CashBookRecord::kAmount), platform::real48::Real48::FromDouble(12.345678));
  }
  // A changed rate is a change: the gross amount is taken at the new rate.
  ASSERT_TRUE(Run("Enter " + kToVat + "Ctrl-E \"16\" F2 Esc"));
  EXPECT_NEAR(StoredAmount(2), 12.345678 * 1.19 / 1.16, 1e-6);
}

struct CheckCase {
  const char* name;
  std::string keys;  // after F3
  const char* message;
  int cursorRow;     // where the cursor waits afterwards
};

TEST_F(EntryScreenTest, ChecksReportInTheMessageFieldAndStoreNothing) {
  AddCustomer(1, "Kunde Eins", "Kiel");
  const CheckCase cases[] = {
      {"no amount", "F2", " Einnahme oder Ausgabe angeben", kIncomeRow},
      {"negative rate", kToVat + "Ctrl-E \"-1\" Down Ctrl-E \"5\" F2", "    Falscher Mehrwertseuersatz", 9},
      {"customer", kToIncome + "Ctrl-E \"5\" Down Ctrl-E \"99\" F2", "    Kunde nicht im Kundenstamm", kCustomerRow},
      {"supplier", kToExpense + "Ctrl-E \"5\" Down Ctrl-E \"99\" F2", "  Lieferant nicht im Li.-Stamm", 15},
      {"payment", kToIncome + "Ctrl-E \"5\" Enter Enter Down Ctrl-E F2", "          Bitte angeben: K/B/P", 18},
      {"cost type", kToIncome + "Ctrl-E \"5\" Enter Enter Ctrl-E \"1\" F2", "      Datensatz nicht gefunden",
       kCostTypeRow},
  };
  for (const CheckCase& c : cases) {
    SCOPED_TRACE(c.name);
    headless::ClearTones();
    EXPECT_FALSE(Run("F3 " + c.keys));
    EXPECT_EQ(Cells(kMessageRow, kMessageColumn, 30), c.message);
    EXPECT_EQ(headless::AttributeAt(kMessageRow, kMessageColumn), 159);
    EXPECT_FALSE(headless::Tones().empty());
    int row = 0, column = 0;
    platform::console::GetCursorPosition(row, column);
    EXPECT_EQ(row, c.cursorRow);
  }
  EXPECT_TRUE(StoredEntries().empty());
  // A zero rate and a known customer pass.
  ASSERT_TRUE(Run("F3 " + kToVat + "Ctrl-E \"0\" Down Ctrl-E \"5\" Down Ctrl-E \"1\" F2 Esc"));
  EXPECT_EQ(StoredEntry(1)->Get(CashBookRecord::kPartner), 1);
}

// Enter on a partner number that is not on file: the message, and the
// cursor stays in the field.
TEST_F(EntryScreenTest, UnknownPartnerOnEnterKeepsTheField) {
  const CheckCase cases[] = {
      {"customer", kToIncome + "Ctrl-E \"5\" Enter Ctrl-E \"99\" Enter", "      Datensatz nicht gefunden", kCustomerRow},
      {"supplier", kToExpense + "Ctrl-E \"5\" Enter Ctrl-E \"99\" Enter", "      Datensatz nicht gefunden", 15},
  };
  for (const CheckCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(Run("F3 " + c.keys));
    EXPECT_EQ(Cells(kMessageRow, kMessageColumn, 30), c.message);
    int row = 0, column = 0;
    platform::console::GetCursorPosition(row, column);
    EXPECT_EQ(row, c.cursorRow);
  }
}

TEST_F(EntryScreenTest, IncomeTypedOverAnExpenseClearsTheExpenseAndSupplier) {
  AddSupplier(3, "Lieferant Drei", "Bonn");
  AddEntries({{1, "20240105", "A ", 40, 16, 3}});
  ASSERT_TRUE(Run("Enter " + kToIncome + "Ctrl-E \"50\" F2 Esc"));
  const auto rec = StoredEntry(1);
  EXPECT_EQ(rec->Text(CashBookRecord::kKind), "E ");
  EXPECT_DOUBLE_EQ(rec->Value(CashBookRecord::kAmount), 50);
  EXPECT_EQ(rec->Get(CashBookRecord::kPartner), 0);
}

// A missing customer shows "?" (and must be corrected before a save); a
// missing cost type keeps its number through a save.
TEST_F(EntryScreenTest, MissingPartnerAndCostTypeAreShownAndTheCostTypeKept) {
  AddEntries({{1, "20240105", "E ", 10, 16, 77, "1234"}, {2, "20240106", "A ", 10, 16, 0, "1234"}});
  EXPECT_FALSE(Run("Down Enter"));
  EXPECT_EQ(Cells(kCustomerRow, kValueColumn, 6), "    77");
  EXPECT_EQ(Cells(kCustomerRow, kNameColumn, 1), "?");
  EXPECT_EQ(Cells(kCostTypeRow, kValueColumn, 4), "1234");
  EXPECT_EQ(Cells(kCostTypeRow, 26, 1), "?");
  ASSERT_TRUE(Run("Enter F2 Esc"));
  EXPECT_EQ(StoredEntry(2)->Text(CashBookRecord::kCostType), "1234");
}

TEST_F(EntryScreenTest, CtrlEnterSavesExceptInTheCostTypeField) {
  ASSERT_TRUE(Run("F3 " + kToIncome + "Ctrl-E \"5\" Ctrl-J Esc"));
  EXPECT_EQ(StoredEntries().size(), 1u);
  EXPECT_FALSE(Run("F3 " + kToIncome + "Ctrl-E \"5\" Enter Enter Ctrl-J"));
  EXPECT_NE(Line(kNumberRow).find("Buchungsnummer"), std::string::npos);  // still open
}

// A full cost-type field waits for Enter, F2 or a movement key; a number
// refused there leaves no name beside it, and nothing is stored.
TEST_F(EntryScreenTest, FullCostTypeFieldWaitsForItsCheck) {
  AddCostType("8400", "Erl\x94se");
  const std::string toCostType = "F3 " + kToIncome + "Ctrl-E \"5\" Enter Enter ";
  EXPECT_FALSE(Run(toCostType + "\"9999\" Ctrl-J"));
  int row = 0, column = 0;
  platform::console::GetCursorPosition(row, column);
  EXPECT_EQ(row, kCostTypeRow);
  EXPECT_EQ(Cells(kCostTypeRow, kValueColumn, 4), "9999");
  EXPECT_FALSE(Run(toCostType + "\"9999\" Enter"));
  EXPECT_EQ(Cells(kMessageRow, kMessageColumn, 30), "      Datensatz nicht gefunden");
  EXPECT_EQ(Cells(kCostTypeRow, 26, 30), std::string(30, ' '));
  EXPECT_FALSE(Run(toCostType + "\"9999\" Enter Ctrl-J"));
  EXPECT_TRUE(StoredEntries().empty());
}

// The box covers the list up to its column headings.
TEST_F(EntryScreenTest, BoxCoversTheListHeadings) {
  EXPECT_FALSE(Run("F3"));
  EXPECT_NE(Line(3).find("Buchung"), std::string::npos) << Line(3);
  for (int row = 3; row <= 22; ++row) EXPECT_EQ(Line(row).find("Datum   \xE2\x94\x82"), std::string::npos) << row;
}

// An empty pick list offers no F3: any key goes back to the entry screen.
TEST_F(EntryScreenTest, EmptyPickListNamesOnlyTheKeysThatAct) {
  EXPECT_FALSE(Run("F3 " + kToIncome + "Ctrl-E \"5\" Down F7"));
  EXPECT_NE(Line(11).find("keine Datens"), std::string::npos);
  for (int row = 9; row <= 16; ++row) EXPECT_EQ(Line(row).find("F3"), std::string::npos) << row;
  EXPECT_FALSE(Run("F3 " + kToIncome + "Ctrl-E \"5\" Down F7 F3"));
  EXPECT_NE(Line(kNumberRow).find("Buchungsnummer"), std::string::npos);
}

// Six digits typed over today's date: the year is typed afresh and takes
// the century, and the date is stored as shown.
TEST_F(EntryScreenTest, SixDigitDateOverTodaysDate) {
  ASSERT_TRUE(Run("F3 \"010125\" " + kToIncome + "Ctrl-E \"5\" F2 Esc"));
  EXPECT_EQ(StoredEntry(1)->Text(CashBookRecord::kDate), "20250101");
}

TEST_F(EntryScreenTest, FirstNumberFromParametersThenTheNext) {
  SetParameter(39, "1000");
  ASSERT_TRUE(Run("F3 " + kToIncome + "Ctrl-E \"5\" F2 F3 " + kToIncome + "Ctrl-E \"6\" F2 Esc"));
  const auto entries = StoredEntries();
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].Get(CashBookRecord::kNumber), 1000);
  EXPECT_EQ(entries[1].Get(CashBookRecord::kNumber), 1001);
}

TEST_F(EntryScreenTest, ProposalOnAltLetterInTheTextFieldOnly) {
  AddBookingText('K', "Kasseneinlage");
  EXPECT_FALSE(Run("F3 Down Down Alt-K \"x\""));
  EXPECT_EQ(Cells(7, kValueColumn, 16), "Kasseneinlage x ");
  EXPECT_EQ(Line(24).find("QDMODKU"), std::string::npos);
  // Elsewhere Alt-K starts the customer program (not installed here).
  EXPECT_FALSE(Run("F3 Alt-K"));
  EXPECT_NE(Line(24).find("Programm QDMODKU nicht gefunden"), std::string::npos);
}

// The copy is of the highlighted entry, under the next number; the
// original stays.
TEST_F(EntryScreenTest, CopyOfTheHighlightedEntry) {
  AddEntries({{1, "20240105", "E ", 10, 16, 0, "8400", "B", "Erste"}, {2, "20240106", "A ", 20, 7, 0, "4900"}});
  EXPECT_FALSE(Run("Down F4"));
  EXPECT_EQ(Cells(5, 68, 9), " Kopiert ");
  EXPECT_EQ(Cells(kNumberRow, kValueColumn, 7), "      3");
  ASSERT_TRUE(Run("Down F4 F2 Esc"));
  const auto copy = StoredEntry(3);
  ASSERT_TRUE(copy);
  const auto original = StoredEntry(1);
  for (auto field : {CashBookRecord::kDate, CashBookRecord::kKind, CashBookRecord::kText, CashBookRecord::kCostType,
                     CashBookRecord::kPaymentKind})
    EXPECT_EQ(copy->Text(field), original->Text(field));
  EXPECT_EQ(copy->Get(CashBookRecord::kAmount), original->Get(CashBookRecord::kAmount));
  EXPECT_EQ(StoredEntries().size(), 3u);
}

TEST_F(EntryScreenTest, DeleteAsksAndTheListStartsAgain) {
  AddEntries({{1, "20240105", "E ", 10}, {2, "20240106", "E ", 20}});
  EXPECT_FALSE(Run("Enter F8"));
  EXPECT_NE(Line(11).find("Datensatz l\xC3\xB6schen?"), std::string::npos);
  EXPECT_FALSE(Run("Enter F8 Enter"));
  EXPECT_EQ(Cells(6, 11, 7), "      1");
  EXPECT_EQ(StoredEntries().size(), 1u);
  // On a new entry F8 does nothing.
  EXPECT_FALSE(Run("F3 F8"));
  EXPECT_EQ(Line(11).find("l\xC3\xB6schen?"), std::string::npos);
}

TEST_F(EntryScreenTest, ChangedDateStaysInItsRowUntilTheListIsFilledAgain) {
  AddEntries({{1, "20240105", "E ", 10}, {2, "20240106", "E ", 20}});
  SetParameter(22, "1");
  EXPECT_FALSE(Run("Enter \"01012023\" F2"));
  EXPECT_EQ(Cells(6, 11, 7), "      2");
  EXPECT_EQ(Cells(6, 21, 10), "01.01.2023");
  EXPECT_FALSE(Run("Ctrl-Home"));
  EXPECT_EQ(Cells(6, 11, 7), "      1");
}

// PgUp/PgDn step through customers (with an income) and cost types; the
// ends give message 4.
TEST_F(EntryScreenTest, PageKeysStepThroughCustomersAndCostTypes) {
  AddCustomer(1, "Erster Kunde", "Kiel");
  AddCustomer(2, "Zweiter Kunde", "Ulm");
  AddCostType("4900", "Sonstiges");
  AddCostType("8400", "Erl\x94se");
  const std::string toCustomer = "F3 " + kToIncome + "Ctrl-E \"5\" Down ";
  EXPECT_FALSE(Run(toCustomer + "PgDn PgDn"));
  EXPECT_EQ(Cells(kCustomerRow, kNameColumn, 13), "Zweiter Kunde");
  EXPECT_FALSE(Run(toCustomer + "PgDn PgDn PgDn"));
  EXPECT_EQ(Cells(kMessageRow, kMessageColumn, 30), "          Anfang/Ende erreicht");
  EXPECT_FALSE(Run(toCustomer + "PgDn PgDn PgUp"));
  EXPECT_EQ(Cells(kCustomerRow, kNameColumn, 12), "Erster Kunde");
  // The income's default cost type 8400 is shown; PgUp goes to 4900.
  const std::string toCostType = toCustomer + "Enter ";
  EXPECT_FALSE(Run(toCostType));
  EXPECT_EQ(Cells(kCostTypeRow, kValueColumn, 11), "8400 Erl\xC3\xB6se");
  EXPECT_FALSE(Run(toCostType + "PgUp"));
  EXPECT_EQ(Cells(kCostTypeRow, kValueColumn, 14), "4900 Sonstiges");
  ASSERT_TRUE(Run(toCostType + "PgUp F2 Esc"));
  EXPECT_EQ(StoredEntry(1)->Text(CashBookRecord::kCostType), "4900");
}

// F7 opens the pick list of the field: booking texts in the text field,
// cost types in the cost-type field; Esc leaves the field as it was.
TEST_F(EntryScreenTest, PickListsOfBookingTextsAndCostTypes) {
  AddBookingText('A', "Aushilfe");
  AddBookingText('B', "B\x81romaterial");
  AddCostType("4900", "Sonstiges");
  AddCostType("4930", "B\x81robedarf");
  EXPECT_FALSE(Run("F3 Down Down F7"));
  EXPECT_NE(Line(10).find("Alt-B B\xC3\xBCromaterial"), std::string::npos);
  EXPECT_FALSE(Run("F3 Down Down F7 Down Enter"));
  EXPECT_EQ(Cells(7, kValueColumn, 13), "B\xC3\xBCromaterial ");
  const std::string toCostType = "F3 " + kToExpense + "Ctrl-E \"5\" Down Enter ";  // 4900 by default
  EXPECT_FALSE(Run(toCostType + "F7 Down Enter"));
  EXPECT_EQ(Cells(kCostTypeRow, kValueColumn, 15), "4930 B\xC3\xBCrobedarf");
  EXPECT_FALSE(Run(toCostType + "F7 Down Esc"));
  EXPECT_EQ(Cells(kCostTypeRow, kValueColumn, 14), "4900 Sonstiges");
}

// F5 prints the screen rows 5-23, columns 2-77 to the output named in the
// prompt, behind the left margin, with the page-end string at the end.
TEST_F(EntryScreenTest, HardcopyOfTheEntryScreen) {
  AddCostType("8400", "Erl\x94se 16 %");
  AddEntries({{1, "20240105", "E ", 10, 16, 0, "8400", "K", "Hardcopy"}});
  EXPECT_FALSE(Run("Enter F5 Ctrl-E \"HC.TXT\" Enter"));
  testsupport::ExpectGolden("programs/cashbook/golden/entry_hardcopy.txt", dir_.Read("HC.TXT"));
}

}  // namespace
}  // namespace programs::cashbook::test
