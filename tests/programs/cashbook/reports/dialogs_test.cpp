// The evaluations through their dialogs on the headless console: scripted
// keys, the screens read back and the printed files compared.
#include "report_fixture.h"
#include "support/screen_text.h"

namespace reportstest {
namespace {

class DialogTest : public ReportTest {
 protected:
  static bool ScreenHas(const std::string& text) { return ScreenText().find(text) != std::string::npos; }
};

// F10 computes 01.01. to today (15.03.2024); F5 prints screen rows 5-23,
// columns 2-77 behind the margin of 2, after the printer initialisation.
TEST_F(DialogTest, VatSummaryScreenAndHardcopy) {
  AddEntries();
  headless::SetScript("F10 F5 Enter Esc");
  cb::ShowVatSummary(List(cb::kKeyNumber));
  EXPECT_TRUE(ScreenHas("01.01.2024")) << ScreenText();
  // Row 16 %: income 100 + 500, expense 50 + 25.50.
  EXPECT_TRUE(ScreenHas(" 16.00%     600.00      96.00        75.50      12.08       524.50      83.92 "))
      << ScreenText();
  EXPECT_EQ(headless::KeysLeft(), 0u);
  // The printed rows carry the period.
  EXPECT_NE(dir_.Read("LISTE.TXT").find("Zeitraum vom 01.01.2024 bis 15.03.2024"), std::string::npos);
  ExpectGolden("vat_summary_hardcopy.txt", dir_.Read("LISTE.TXT"));
}

// Amounts that fill all ten cells of every column still stand apart, from
// the rate's mark and from each other, on the screen and in the print.
TEST_F(DialogTest, VatSummaryColumnsKeepAGapAtFullWidth) {
  AddEntries({{1, "20240110", "E ", 0, "", "8400", "Erl\x94se", 19, 9999999, 'B'},
              {2, "20240111", "A ", 0, "", "4900", "Kosten", 19, 1000000, 'B'}});
  headless::SetScript("F10 F5 Enter Esc");
  cb::ShowVatSummary(List(cb::kKeyNumber));
  const std::string row = " 19.00% 9999999.00 1899999.81   1000000.00  190000.00   8999999.00 1709999.81 ";
  EXPECT_TRUE(ScreenHas(row)) << ScreenText();
  EXPECT_NE(dir_.Read("LISTE.TXT").find(row.substr(1, row.size() - 2)), std::string::npos);
}

TEST_F(DialogTest, VatSummaryWarnsOfRatesWithoutARow) {
  std::vector<Entry> entries;
  for (int i = 0; i < 12; ++i)
    entries.push_back({i + 1, "20240110", "E ", 0, "", "8400", "Buchung", static_cast<double>(i), 10, 'K'});
  AddEntries(entries);
  headless::SetScript("F10 Esc");
  headless::ClearTones();
  cb::ShowVatSummary(List(cb::kKeyNumber));
  EXPECT_TRUE(ScreenHas("Mehr als 11 Steuers\u00e4tze: 1 Buchung(en) nicht enthalten")) << ScreenText();
  EXPECT_EQ(headless::Tones().size(), 1u);
}

TEST_F(DialogTest, VatSummaryWithoutEntriesShowsTheMessage) {
  headless::SetScript("F10 Esc");
  headless::ClearTones();
  cb::ShowVatSummary(List(cb::kKeyNumber));
  EXPECT_TRUE(ScreenHas("keine")) << ScreenText();
  EXPECT_EQ(headless::Tones().size(), 1u);
}

// A filter number typed full waits on its field for the check; one the
// check refuses shows no name, so F10 never prints for a filter the screen
// names otherwise.
TEST_F(DialogTest, CashBookPrintFilterNumbersWaitForTheirCheck) {
  const struct {
    const char* toField;  // from field 1: a record chosen, then its field again
    const char* typed;
    int row;
  } cases[] = {{"Enter Enter \"8400\" Enter Up ", "\"9999\"", 10},
               {"Enter Enter Enter \"1\" Enter Up ", "\"9999999\"", 11},
               {"Enter Enter Enter Enter \"1\" Enter Up ", "\"9999999\"", 12}};
  records::CashBookUnit().SetKeyNumber(cb::kKeyNumber);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    for (const char* check : {"", " Enter"}) {
      cb::ResetCashBookPrint();
      headless::SetScript(std::string(c.toField) + c.typed + check);
      EXPECT_THROW(cb::PrintCashBook(List(cb::kKeyNumber)), platform::console::ScriptExhausted);
      int row = 0, column = 0;
      platform::console::GetCursorPosition(row, column);
      EXPECT_EQ(row, c.row) << check;
      if (*check) {
        EXPECT_EQ(testsupport::ScreenCells(c.row, 34, 30), std::string(30, ' '));
      }
    }
  }
}

// F10 prints from the first field; the output prompt offers the list's
// output name.
TEST_F(DialogTest, CashBookPrintFromTheDialog) {
  AddEntries();
  records::CashBookUnit().SetKeyNumber(cb::kKeyNumber);
  headless::SetScript("F10 Enter");
  cb::PrintCashBook(List(cb::kKeyNumber));
  EXPECT_EQ(headless::KeysLeft(), 0u);
  ExpectGolden("cashbook_layout1.txt", dir_.Read("LISTE.TXT"));
}

// Esc while printing and "J": the rest is not printed, no foot, no page end.
TEST_F(DialogTest, CashBookPrintStoppedWithEsc) {
  AddEntries();
  records::CashBookUnit().SetKeyNumber(cb::kKeyNumber);
  headless::SetScript("F10 Enter ahead:Esc Enter");
  cb::PrintCashBook(List(cb::kKeyNumber));
  const std::string out = dir_.Read("LISTE.TXT");
  EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 4) << out;
  EXPECT_EQ(out.find('\x0C'), std::string::npos);
}

// A supplier filter that is not on file beeps on Enter; with F10 it is used
// all the same and nothing passes it.
TEST_F(DialogTest, CashBookPrintWithAnUnknownSupplier) {
  AddEntries();
  records::CashBookUnit().SetKeyNumber(cb::kKeyNumber);
  headless::ClearTones();
  headless::SetScript("Down Down Down Down \"9\" Enter F10 Enter");
  cb::PrintCashBook(List(cb::kKeyNumber));
  EXPECT_EQ(cb::CashBookPrintSelection().supplier, 9);
  const std::string out = dir_.Read("LISTE.TXT");
  EXPECT_NE(out.find("\xAF Auszug \xAE"), std::string::npos);
  EXPECT_EQ(out.find("Verkauf"), std::string::npos);
  EXPECT_GE(headless::Tones().size(), 1u);
}

TEST_F(DialogTest, CustomerTurnoverGross) {
  AddEntries();
  records::CustomerUnit().SetKeyNumber(0);
  headless::SetScript("Enter Enter \"1\" Enter F10 Esc");
  cb::EvaluateCustomerTurnover(List(cb::kKeyNumber, 1, false));
  // Entries 1 and 6 of customer 1: 116 + 580.
  EXPECT_TRUE(ScreenHas("M\u00fcller GmbH")) << ScreenText();
  EXPECT_TRUE(ScreenHas("696.00")) << ScreenText();
}

// PgDn and PgUp in a partner's number field step to the partner after or
// before it (number 1 is the only customer and supplier); past the end a
// beep, and the number stays.
TEST_F(DialogTest, PartnerNumberFieldsStepWithPgDnAndPgUp) {
  AddEntries();
  records::CashBookUnit().SetKeyNumber(cb::kKeyNumber);
  headless::ClearTones();
  headless::SetScript("Enter Enter PgDn PgDn F10 Esc");
  cb::EvaluateCustomerTurnover(List(cb::kKeyNumber));
  EXPECT_TRUE(ScreenHas("M\u00fcller GmbH")) << ScreenText();
  EXPECT_TRUE(ScreenHas("600.00")) << "the turnover of customer 1: " << ScreenText();
  EXPECT_EQ(headless::Tones().size(), 1u + 3u) << "the beep, then the sum's triple beep";

  headless::ClearTones();
  // F10 on the supplier field checks it and waits on the payment kind.
  headless::SetScript("Down Down Down Down PgDn PgUp F10 F10 Enter");
  cb::PrintCashBook(List(cb::kKeyNumber));
  EXPECT_EQ(cb::CashBookPrintSelection().supplier, 1);
  EXPECT_EQ(headless::Tones().size(), 1u);
}

TEST_F(DialogTest, PaymentKindTotals) {
  AddEntries();
  records::CashBookUnit().SetKeyNumber(cb::kKeyNumber);
  headless::SetScript("Esc");
  cb::ShowPaymentTypeTotals();
  // K: 116 + 214 - 29.58; B: -58 - 300; P: 580.
  EXPECT_TRUE(ScreenHas("300.42")) << ScreenText();
  EXPECT_TRUE(ScreenHas("-358.00")) << ScreenText();
  EXPECT_TRUE(ScreenHas("580.00")) << ScreenText();
}

// Compute on mask 39, then the list on mask 40 and its print with sums.
TEST_F(DialogTest, TrialBalanceComputeListAndPrint) {
  AddEntries();
  headless::SetScript("F10");
  ASSERT_TRUE(trialbalance::ComputeTrialBalance(39, false));
  headless::SetScript("Down F5 Enter Esc");
  std::string name = "LISTE.TXT";
  trialbalance::ShowTrialBalanceList(40, false, name);
  EXPECT_EQ(headless::KeysLeft(), 0u);
  const std::string out = dir_.Read("LISTE.TXT");
  EXPECT_NE(out.find("Mit Kassenbuchauswertung vom 01.01.2024 bis 15.03.2024"), std::string::npos);
  EXPECT_NE(out.find("8400  Erl\x94se 16 %                             696,00"), std::string::npos) << out;
}

// Twelve cost types in eight rows: PgDn moves the list to its end, Ctrl-Home
// back to its start. The script runs out in the list, which leaves the rows
// on the screen.
TEST_F(DialogTest, TrialBalanceListScrollsOverMoreCostTypesThanRows) {
  for (const char* number : {"9001", "9002", "9003", "9004", "9005"}) AddCostType(number, "Konto");
  AddEntries();
  headless::SetScript("F10");
  ASSERT_TRUE(trialbalance::ComputeTrialBalance(39, false));
  std::string name = "LISTE.TXT";
  const struct {
    const char* keys;
    const char* shown;
    const char* hidden;
  } cases[] = {{"PgDn", "9005", "1576"}, {"PgDn Ctrl-Home", "1576", "9005"}, {"Ctrl-End", "9005", "3100"},
               {"Ctrl-End Up Up Up Up Up Up Up Up Up", "3100", "9005"}};
  for (const auto& c : cases) {
    headless::SetScript(c.keys);
    EXPECT_THROW(trialbalance::ShowTrialBalanceList(40, false, name), platform::console::ScriptExhausted);
    EXPECT_TRUE(ScreenHas(c.shown)) << c.keys << "\n" << ScreenText();
    EXPECT_FALSE(ScreenHas(c.hidden)) << c.keys << "\n" << ScreenText();
  }
}

TEST_F(DialogTest, MenuRefusesPrintsOutsideNumberAndDateOrder) {
  AddEntries();
  cb::CashBook().sortKey = cb::kKeyPartner;
  headless::ClearTones();
  headless::SetScript("PgDn Enter Esc");
  cb::RunEvaluationMenu();
  EXPECT_EQ(headless::Tones().size(), 1u);
  // The menu starts on the item chosen last.
  headless::SetScript("Enter Esc");
  cb::RunEvaluationMenu();
  EXPECT_EQ(headless::Tones().size(), 2u);
  EXPECT_EQ(headless::KeysLeft(), 0u);
}

TEST_F(DialogTest, ShortReportOnScreenAndPrinted) {
  AddEntries();
  headless::SetScript("F10 F5 Enter Esc");
  cb::RunBwaReport(List(cb::kKeyNumber));
  EXPECT_EQ(headless::KeysLeft(), 0u);
  ExpectGolden("short_report.txt", dir_.Read("LISTE.TXT"));
}

TEST_F(DialogTest, AccountSheetsFromTheDialog) {
  AddEntries();
  WriteParameters({{40, "J"}});
  headless::SetScript("\"01012024\" Enter \"10032024\" Enter Enter");
  cb::PrintAccountSheets(List(cb::kKeyNumber));
  ExpectGolden("account_sheets_paging.txt", dir_.Read("LISTE.TXT"));
}

// Esc while printing account sheets asks with "Nein" proposed: Enter goes
// on to the end, "Ja" stops before the next entry line, without a page end.
TEST_F(DialogTest, AccountSheetsEscAsksWithNoProposed) {
  AddEntries();
  WriteParameters({{40, "J"}});
  headless::SetScript("\"01012024\" Enter \"10032024\" Enter Enter ahead:Esc Enter");
  cb::PrintAccountSheets(List(cb::kKeyNumber));
  ExpectGolden("account_sheets_paging.txt", dir_.Read("LISTE.TXT"));
  headless::SetScript("Enter Enter Enter ahead:Esc Left Enter");
  cb::PrintAccountSheets(List(cb::kKeyNumber));
  const std::string out = dir_.Read("LISTE.TXT");
  EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 6) << out;
  EXPECT_EQ(out.find('\x0C'), std::string::npos);
}

}  // namespace
}  // namespace reportstest
