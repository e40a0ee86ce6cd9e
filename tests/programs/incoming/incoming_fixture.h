// Scenario tests of the incoming invoices: the headless console, a data
// directory made by the set-up with the program's compiled mask file,
// invoices, suppliers and cost types put in beforehand, and the program run
// with a key script until it ends or the script does.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "platform/console/console.h"
#include "platform/dos/process.h"
#include "platform/recordengine/recordengine.h"
#include "programs/incoming/incoming_program.h"
#include "shared/clock/screen_clock.h"
#include "shared/helpwindow/help_window.h"
#include "shared/mask/mask.h"
#include "shared/params/parameter_file.h"
#include "shared/params/parameter_numbers.h"
#include "shared/records/booking_text_file.h"
#include "shared/records/cash_book_file.h"
#include "shared/records/cost_type_file.h"
#include "shared/records/incoming_invoice_file.h"
#include "shared/records/record_operations.h"
#include "shared/records/supplier_file.h"
#include "shared/tools/list_output.h"
#include "shared/tools/print_settings.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"
#include "tools/maskc/mask_source.h"
#include "tools/setup/data_directory.h"

namespace programs::incoming::test {

namespace headless = platform::console::headless;
using records::CashBookRecord;
using records::IncomingInvoiceRecord;

inline void ResetAllModules() {
  records::ResetIncomingInvoiceUnit();
  records::ResetCashBookUnit();
  records::ResetCostTypeUnit();
  records::ResetBookingTextUnit();
  records::ResetSupplierUnit();
  platform::recordengine::ResetRecordEngine();
  mask::ResetMaskModule();
  screenclock::ResetClockModule();
  tools::ResetPrintSettings();
  tools::ResetListOutputModule();
  helpwindow::ResetHelpWindowModule();
  params::InitParameterFileUnit();
  ResetIncomingInvoiceProgram();
}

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

class IncomingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::console::UseHeadless();
    ResetAllModules();
    dir_.Enter();
    setup::SetupOptions options;
    options.target = dir_.path();
    options.dataSource = std::string(SUITE_SOURCE_DIR) + "/data";
    std::ostringstream report, errors;
    ASSERT_TRUE(setup::SetUpDataDirectory(options, report, errors)) << errors.str();
    maskc::MaskFileModel model;
    std::string error;
    ASSERT_TRUE(maskc::CompileMaskSource(std::string(SUITE_SOURCE_DIR) + "/masks/QDMODER.mask", model, error))
        << error;
    const std::vector<std::uint8_t> file = maskc::BuildMaskFile(model);
    dir_.Write("QDMODER.MSK", std::string(file.begin(), file.end()));
    platform::dos::SetProgramDirectory(dir_.path() / "bin");
  }
  void TearDown() override {
    platform::dos::SetProgramDirectory({});
    ResetAllModules();
  }

  static void AddInvoices(const std::vector<Invoice>& invoices) {
    ASSERT_TRUE(records::OpenIncomingInvoiceFile());
    for (const Invoice& i : invoices) {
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
      ASSERT_TRUE(records::InsertIncomingInvoiceRecord(rec));
    }
    records::ResetIncomingInvoiceUnit();
  }
  static void AddSupplier(std::int32_t number, const char* name1, const char* town) {
    ASSERT_TRUE(records::OpenSupplierFile());
    records::SupplierRecord rec;
    rec.Clear();
    rec.Set(records::SupplierRecord::kNumber, number);
    rec.SetText(records::SupplierRecord::kName1, name1);
    rec.SetText(records::SupplierRecord::kTown, town);
    ASSERT_TRUE(records::InsertSupplierRecord(rec));
    records::ResetSupplierUnit();
  }
  static void AddCostType(const char* number, const char* name) {
    ASSERT_TRUE(records::OpenCostTypeFile());
    records::CostTypeRecord rec;
    rec.Clear();
    rec.SetText(records::CostTypeRecord::kNumber, number);
    rec.SetText(records::CostTypeRecord::kName, name);
    ASSERT_TRUE(records::InsertCostTypeRecord(rec));
    records::ResetCostTypeUnit();
  }
  static void SetParameter(int number, const std::string& value) {
    ASSERT_TRUE(params::WriteParameter(params::kMainParameterFile, number, value)) << number;
  }

  // Runs the program with the script; true when it ended by itself, false
  // when the script ran out first (the screen is then the one it waited on).
  static bool Run(const std::string& script) {
    ResetAllModules();
    headless::ClearTones();
    headless::SetScript(script);
    try {
      RunIncomingInvoiceProgram();
    } catch (const platform::console::ScriptExhausted&) {
      return false;
    }
    return true;
  }

  template <typename Record>
  static std::vector<Record> AllOf(records::RecordFileUnit& unit) {
    ResetAllModules();
    std::vector<Record> out;
    if (!unit.OpenFile()) return out;
    Record rec;
    rec.Clear();
    for (bool ok = unit.GetRecord(records::kGetFirst, rec.bytes); ok; ok = unit.GetRecord(records::kGetNext, rec.bytes))
      out.push_back(rec);
    unit.Reset();
    return out;
  }
  // The invoices in date order and the cash-book entries in number order,
  // read after the program.
  static std::vector<IncomingInvoiceRecord> StoredInvoices() {
    return AllOf<IncomingInvoiceRecord>(records::IncomingInvoiceUnit());
  }
  static std::vector<CashBookRecord> StoredEntries() { return AllOf<CashBookRecord>(records::CashBookUnit()); }

  static std::string Line(int row) { return headless::ScreenLine(row); }
  // The text of screen cells, as UTF-8.
  static std::string Cells(int row, int column, int length) {
    const std::string s = headless::ScreenLine(row);
    std::string out;
    int index = 0;
    for (std::size_t i = 0; i < s.size();) {
      std::size_t len = 1;
      const auto c = static_cast<unsigned char>(s[i]);
      if (c >= 0xF0) len = 4;
      else if (c >= 0xE0) len = 3;
      else if (c >= 0xC0) len = 2;
      if (index >= column && index < column + length) out += s.substr(i, len);
      ++index;
      i += len;
    }
    return out;
  }
  // The list row (1..15) whose cursor field is highlighted, 0 when none.
  static int HighlightedListRow() {
    for (int row = 6; row <= 20; ++row)
      if (headless::AttributeAt(row, 2) == 0x70) return row - 5;
    return 0;
  }
  // Tones since the last Run.
  static int Beeps() { return static_cast<int>(headless::Tones().size()); }
  static std::string ToneList() {
    std::string out;
    for (const auto& t : headless::Tones()) out += std::to_string(t.frequencyHz) + "/" + std::to_string(t.durationMs) + " ";
    return out;
  }

  testsupport::TempDir dir_;
  testsupport::ScopedEnv qvpath_{"QVPATH", nullptr};
};

}  // namespace programs::incoming::test
