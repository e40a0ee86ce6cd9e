// The reports' world: the headless console, the cash book's mask file, a
// temporary data directory with every record file, a small cash book of
// six entries with hand-checked sums, cost types, a customer and a
// supplier, QD.PRM with the print settings, and a fixed date (15.03.2024).
// Printed lists are compared byte for byte with the files in golden/.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/console/console.h"
#include "platform/dos/clock.h"
#include "platform/recordengine/recordengine.h"
#include "programs/cashbook/account_sheets.h"
#include "programs/cashbook/cash_book_print.h"
#include "programs/cashbook/cashbook_state.h"
#include "programs/cashbook/evaluation_menu.h"
#include "programs/cashbook/journal_print.h"
#include "programs/cashbook/quick_evaluations.h"
#include "programs/cashbook/reports/report_modules.h"
#include "programs/cashbook/short_report.h"
#include "programs/cashbook/vat_summary.h"
#include "shared/mask/mask.h"
#include "shared/params/parameter_file.h"
#include "shared/params/parameter_test_files.h"
#include "shared/records/cash_book_file.h"
#include "shared/records/cost_type_file.h"
#include "shared/records/customer_file.h"
#include "shared/records/record_files.h"
#include "shared/records/supplier_file.h"
#include "shared/tools/list_output.h"
#include "shared/tools/print_page.h"
#include "shared/tools/print_settings.h"
#include "shared/trialbalance/trial_balance.h"
#include "support/data_directory.h"
#include "support/golden.h"
#include "support/module_resets.h"
#include "support/temp_dir.h"

namespace reportstest {

namespace cb = programs::cashbook;
namespace headless = platform::console::headless;
using records::CashBookRecord;
using records::CostTypeRecord;

// One cash book entry as a test writes it down. The lists fill it by position, so a new or moved
// field shifts the values of every brace list that builds one. It keeps only pointers to its
// texts: literals live long enough, built strings need an owner that outlives the entry.
struct Entry {
  std::int32_t number;
  const char* date;
  // Two characters with the blank included: "E " is income, "A " is expense.
  const char* kind;
  std::int32_t partner;
  const char* invoice;
  const char* costType;
  // CP437 bytes. A hex escape takes in all hex digits that follow it, so a literal is split where
  // the next letter is one of a to f, as in "B\x81" "cher".
  const char* text;
  double rate;
  // Before VAT; reports work out the gross amount from the rate, so 100.00 at 16 counts as 116.00.
  double net;
  char payment;
};

// Income gross 116 + 214 + 580 = 910.00, expense gross 58 + 300 + 29.58 =
// 387.58; VAT of income 16 + 14 + 80 = 110.00, of expenses 8 + 4.08 = 12.08.
inline const std::vector<Entry> kEntries = {
    {1, "20240105", "E ", 1, "R-1001", "8400", "Verkauf Waren", 16, 100.00, 'K'},
    {2, "20240110", "A ", 1, "L-77", "3100", "Einkauf Ware", 16, 50.00, 'B'},
    {3, "20240215", "E ", 0, "", "8300", "Barverkauf B\x81" "cher", 7, 200.00, 'K'},
    {4, "20240301", "A ", 0, "", "4120", "Lohn M\x84rz", 0, 300.00, 'B'},
    {5, "20240305", "A ", 1, "L-80", "4600", "Anzeige Tageszeitung mit einem sehr langen Text", 16, 25.50, 'K'},
    {6, "20240315", "E ", 1, "R-1002", "8400", "Verkauf Restposten", 16, 500.00, 'P'},
};

// Holds each cost type that kEntries books on, and the two VAT accounts that parameters 113 and
// 114 name. The scrolling test counts on these seven to reach twelve with its own five.
inline const std::vector<std::pair<const char*, const char*>> kCostTypes = {
    {"1576", "Vorsteuer"},    {"1776", "Umsatzsteuer"}, {"3100", "Wareneinkauf"}, {"4120", "Geh\x84lter"},
    {"4600", "Werbekosten"},  {"8300", "Erl\x94se 7 %"},  {"8400", "Erl\x94se 16 %"},
};

// Each test starts with cost types and partners on file but an empty cash book, and calls
// AddEntries itself if it needs entries.
class ReportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::console::UseHeadless();
    testsupport::ResetAllModules();
    // Dialogs propose today as the end of their period, so sums and golden files hold only for
    // this date.
    platform::dos::SetFixedTime({2024, 3, 15, 10, 30, 0, 0, 5});
    // Must come before any file is made or opened, because the names used from here on carry no
    // directory.
    dir_.Enter();
    CompileMasks();
    WriteParameters({});
    // Every file is created before the four units below open theirs.
    for (const records::RecordFileDescription& file : records::AllRecordFiles())
      ASSERT_EQ(platform::recordengine::CreateRecordFile(records::TrimmedFileName(file), records::DefinitionText(file)), 0);
    ASSERT_TRUE(records::CashBookUnit().OpenFile());
    ASSERT_TRUE(records::CostTypeUnit().OpenFile());
    ASSERT_TRUE(records::CustomerUnit().OpenFile());
    ASSERT_TRUE(records::SupplierUnit().OpenFile());
    for (const auto& [number, name] : kCostTypes) AddCostType(number, name);
    AddPartners();
  }
  // gtest destroys the fixture, and dir_ with it, only after this has run, so the modules are
  // reset while the directory object still exists.
  void TearDown() override {
    testsupport::ResetAllModules();
    platform::dos::ClearFixedTime();
  }

  void CompileMasks() {
    ASSERT_TRUE(testsupport::CompileProgramMasks(dir_.path(), "QDMODKB"));
    ASSERT_EQ(mask::OpenMaskFile("QDMODKB.MSK"), mask::kMaskFileOpened);
  }

  // QD.PRM with the print settings and the reports' parameters; `more`
  // adds or replaces text parameters. The print settings are read again.
  void WriteParameters(const std::map<int, std::string>& more) {
    // Assigned afresh on each call, so nothing from an earlier `more` stays: after {{40, "J"}}, a
    // call with {} writes a file without parameter 40.
    texts_ = {{13, "27,64"},  {14, "12"},           {15, "2"},
              {19, "Musterfirma Beispiel"},          {36, "4600"},
              {113, "1576"},  {114, "1776"},
              {500, "Musterfirma Beispiel GmbH"}, {501, "Hauptstra\xE1" "e 1"}, {502, ""}, {503, "12345 Musterstadt"},
              {504, "01234 / 56789"}};
    for (const auto& [number, text] : more) texts_[number] = text;
    std::map<int, paramtest::Entry> entries;
    for (const auto& [number, text] : texts_) entries[number] = {params::kTypeString, text};
    dir_.Write("QD.PRM", paramtest::ParameterFileBytes(entries));
    tools::ReadPrintSettings();
  }

  // Returns void, as the other Add helpers do, because ASSERT_TRUE leaves the function with a
  // plain return.
  static void AddCostType(const char* number, const char* name) {
    CostTypeRecord ct;
    ct.Clear();
    ct.SetText(CostTypeRecord::kNumber, number);
    ct.SetText(CostTypeRecord::kName, name);
    ASSERT_TRUE(records::CostTypeUnit().InsertRecord(ct));
  }

  // Customer and supplier share number 1 but not the name, so a report that looked in the wrong
  // file would show it.
  static void AddPartners() {
    records::CustomerRecord customer;
    customer.Clear();
    customer.Set(records::CustomerRecord::kNumber, 1);
    customer.SetText(records::CustomerRecord::kName1, "M\x81ller GmbH");
    customer.SetText(records::CustomerRecord::kTown, "K\x94ln");
    ASSERT_TRUE(records::CustomerUnit().InsertRecord(customer));
    records::SupplierRecord supplier;
    supplier.Clear();
    supplier.Set(records::SupplierRecord::kNumber, 1);
    supplier.SetText(records::SupplierRecord::kName1, "Gro\xE1handel Schmidt");
    supplier.SetText(records::SupplierRecord::kTown, "Bonn");
    ASSERT_TRUE(records::SupplierUnit().InsertRecord(supplier));
  }

  static void AddEntry(const Entry& e) {
    CashBookRecord rec;
    rec.Clear();
    rec.Set(CashBookRecord::kNumber, e.number);
    // Year, month, day without separators, so that comparing the bytes also compares the dates.
    rec.SetText(CashBookRecord::kDate, e.date);
    rec.SetText(CashBookRecord::kKind, e.kind);
    rec.Set(CashBookRecord::kPartner, e.partner);
    rec.SetText(CashBookRecord::kInvoiceNumber, e.invoice);
    rec.SetText(CashBookRecord::kCostType, e.costType);
    rec.SetText(CashBookRecord::kText, e.text);
    rec.SetValue(CashBookRecord::kVatRate, e.rate);
    rec.SetValue(CashBookRecord::kAmount, e.net);
    rec.SetText(CashBookRecord::kPaymentKind, std::string(1, e.payment));
    ASSERT_TRUE(records::CashBookUnit().InsertRecord(rec));
  }

  static void AddEntries(const std::vector<Entry>& entries = kEntries) {
    for (const Entry& e : entries) AddEntry(e);
  }

  // 14 more entries (7-20): cash takings of 10.00 at 0 %, one a day from
  // 16.03.2024, so that lists of three-line entries run onto a second page.
  static std::vector<Entry> ManyEntries() {
    // These own the characters that the returned entries point to, so they must outlive the call.
    // The next call clears them, which ends the use of any list returned before.
    static std::vector<std::string> dates;
    static std::vector<std::string> texts;
    std::vector<Entry> entries = kEntries;
    dates.clear();
    texts.clear();
    // All strings are built before the first c_str() is taken: a growing vector moves its strings,
    // and a short one keeps its characters inside itself, so earlier pointers would dangle.
    for (int i = 0; i < 14; ++i) {
      // Runs from 20240316 to 20240329; from the seventeenth entry on, the day would pass 31.
      dates.push_back("202403" + std::to_string(16 + i));
      texts.push_back("Tageseinnahme " + std::to_string(i + 1));
    }
    for (int i = 0; i < 14; ++i)
      entries.push_back({7 + i, dates[static_cast<std::size_t>(i)].c_str(), "E ", 0, "", "8300",
                         texts[static_cast<std::size_t>(i)].c_str(), 0, 10.00, 'K'});
    return entries;
  }

  // The list state of the cash book as the reports see it.
  cb::ListState List(std::int16_t sortKey, std::int16_t layout = 1, bool net = true) {
    // The state points to the fixture's own name, so it must not outlive the test, and all states
    // of a test share that name.
    return cb::ListState{sortKey, layout, net, &outputName_};
  }

  // Runs a writer on a fresh file output after the printer initialisation
  // and returns the bytes.
  template <typename Writer>
  std::string Print(std::int16_t pageLines, Writer writer) {
    tools::ListOutput output;
    // EXPECT rather than ASSERT, which cannot be used in a function that returns a value.
    EXPECT_EQ(output.Open("LISTE.TXT"), 0);
    tools::PrintPage page(output, "LISTE.TXT", pageLines);
    page.Write(tools::PrinterInitString());
    // The writer walks the cash book by whichever key is set, so the caller sets the key number
    // before calling Print.
    writer(page);
    // Closed before reading back, so that the file is complete.
    output.Close();
    return dir_.Read("LISTE.TXT");
  }

  // Compares with golden/<name> of this folder (support/golden.h).
  static void ExpectGolden(const std::string& name, const std::string& actual) {
    testsupport::ExpectGolden("programs/cashbook/reports/golden/" + name, actual);
  }

  // Reads the sum from the cost type file, not from a report's table, so it shows only what has
  // been stored.
  static double CostTypeSum(const char* number, bool income) {
    CostTypeRecord ct;
    ct.Clear();
    ct.SetText(CostTypeRecord::kNumber, number);
    EXPECT_TRUE(records::CostTypeUnit().GetRecord(5, ct)) << number;
    return ct.Value(income ? CostTypeRecord::kIncomeSum : CostTypeRecord::kExpenseSum);
  }

  static std::string Row(int row) { return headless::ScreenLine(row); }
  static std::string ScreenText() {
    std::string text;
    for (const std::string& line : headless::ScreenLines()) text += line + "\n";
    return text;
  }

  testsupport::TempDir dir_;
  std::map<int, std::string> texts_;
  // The same name Print uses, so tests read LISTE.TXT after a dialog as well.
  std::string outputName_ = "LISTE.TXT";
};

}  // namespace reportstest
