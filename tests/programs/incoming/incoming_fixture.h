// Scenario tests of the incoming invoices: the headless console, a data
// directory made by the set-up with the program's compiled mask file,
// invoices, suppliers and cost types put in beforehand, and the program run
// with a key script until it ends or the script does.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/console/console.h"
#include "platform/dos/process.h"
#include "programs/incoming/incoming_program.h"
#include "shared/params/parameter_file.h"
#include "shared/params/parameter_numbers.h"
#include "shared/records/cash_book_file.h"
#include "shared/records/incoming_invoice_file.h"
#include "support/data_directory.h"
#include "support/golden.h"
#include "support/module_resets.h"
#include "support/record_builders.h"
#include "support/scenario.h"
#include "support/scoped_env.h"
#include "support/screen_text.h"
#include "support/temp_dir.h"

namespace programs::incoming::test {

namespace headless = platform::console::headless;
using records::CashBookRecord;
using records::IncomingInvoiceRecord;
using testsupport::AddCostType;
using testsupport::AddSupplier;
using testsupport::Line;
using testsupport::ResetAllModules;

inline const testsupport::ModuleReset kIncomingProgramReset{testsupport::ResetStage::kProgram,
                                                            ResetIncomingInvoiceProgram};

struct Invoice {
  const char* number;
  const char* date;  // JJJJMMTT
  double net;
  double vatRate = 19;
  std::int32_t supplier = 0;
  const char* paid = " ";
  std::int32_t cashBookEntry = 0;
  const char* text = "";
};

inline IncomingInvoiceRecord InvoiceRecord(const Invoice& i) {
  IncomingInvoiceRecord rec;
  rec.Clear();
  rec.SetText(IncomingInvoiceRecord::kNumber, i.number);
  rec.SetText(IncomingInvoiceRecord::kDate, i.date);
  rec.SetText(IncomingInvoiceRecord::kText, i.text);
  rec.SetValue(IncomingInvoiceRecord::kVatRate, i.vatRate);
  rec.SetValue(IncomingInvoiceRecord::kAmount, i.net);
  rec.SetText(IncomingInvoiceRecord::kPaid, i.paid);
  rec.Set(IncomingInvoiceRecord::kCashBookEntry, i.cashBookEntry);
  rec.Set(IncomingInvoiceRecord::kSupplier, i.supplier);
  return rec;
}

class IncomingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::console::UseHeadless();
    ResetAllModules();
    dir_.Enter();
    ASSERT_TRUE(testsupport::PrepareDataDirectory(dir_.path(), {"QDMODER"}));
    // No sibling programs unless a test puts them there.
    platform::dos::SetProgramDirectory(dir_.path() / "bin");
  }
  void TearDown() override {
    platform::dos::SetProgramDirectory({});
    ResetAllModules();
  }

  static void AddInvoices(const std::vector<Invoice>& invoices) {
    std::vector<IncomingInvoiceRecord> recs;
    for (const Invoice& i : invoices) recs.push_back(InvoiceRecord(i));
    testsupport::StoreRecords(records::IncomingInvoiceUnit(), recs);
  }
  static void SetParameter(int number, const std::string& value) {
    ASSERT_TRUE(params::WriteParameter(params::kMainParameterFile, number, value)) << number;
  }

  // Runs the program with the script; true when it ended by itself, false
  // when the script ran out first (the screen is then the one it waited on).
  // The tones count from here.
  static bool Run(const std::string& script) {
    headless::ClearTones();
    return testsupport::RunScenario(RunIncomingInvoiceProgram, script);
  }

  // The invoices in date order and the cash-book entries in number order,
  // read after the program.
  static std::vector<IncomingInvoiceRecord> StoredInvoices() {
    ResetAllModules();
    return testsupport::StoredRecords<IncomingInvoiceRecord>(records::IncomingInvoiceUnit());
  }
  static std::vector<CashBookRecord> StoredEntries() {
    ResetAllModules();
    return testsupport::StoredRecords<CashBookRecord>(records::CashBookUnit());
  }

  static std::string Cells(int row, int column, int length) { return testsupport::ScreenCells(row, column, length); }
  // The list row (1..15) whose cursor field is highlighted, 0 when none.
  static int HighlightedListRow() {
    for (int row = 6; row <= 20; ++row)
      if (headless::AttributeAt(row, 2) == 0x70) return row - 5;
    return 0;
  }
  static int Beeps() { return static_cast<int>(headless::Tones().size()); }
  static void ExpectGolden(const std::string& name, const std::string& actual) {
    testsupport::ExpectGolden("programs/incoming/golden/" + name, actual);
  }

  testsupport::TempDir dir_;
  testsupport::ScopedEnv qvpath_{"QVPATH", nullptr};
};

}  // namespace programs::incoming::test
