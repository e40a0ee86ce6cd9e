// Scenario tests of the cash book: the headless console, a data directory
// made by the set-up (record files, QD.PRM) with the program's compiled
// mask file, entries put into QDKB.000 beforehand, and the program run
// with a key script until the script ends or the program does.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/console/console.h"
#include "platform/dos/process.h"
#include "platform/recordengine/recordengine.h"
#include "programs/cashbook/cashbook_program.h"
#include "shared/clock/screen_clock.h"
#include "shared/helpwindow/help_window.h"
#include "shared/mask/mask.h"
#include "shared/params/parameter_file.h"
#include "shared/params/parameter_numbers.h"
#include "shared/records/booking_text_file.h"
#include "shared/records/cash_book_file.h"
#include "shared/records/cost_type_file.h"
#include "shared/records/record_files.h"
#include "shared/records/customer_file.h"
#include "shared/records/supplier_file.h"
#include "shared/tools/list_output.h"
#include "shared/tools/print_settings.h"
#include "support/scoped_env.h"
#include "support/screen_text.h"
#include "programs/cashbook/cashbook_modules.h"
#include "support/temp_dir.h"
#include "tools/maskc/mask_source.h"
#include "tools/setup/data_directory.h"

namespace programs::cashbook::test {

namespace headless = platform::console::headless;
using records::CashBookRecord;


struct Entry {
  std::int32_t number;
  const char* date;  // JJJJMMTT
  const char* kind;  // "E " or "A "
  double net;
  double vatRate = 0;
  std::int32_t partner = 0;
  const char* costType = "    ";
  const char* payment = "K";
  const char* text = "";
};

class CashBookTest : public ::testing::Test {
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
    ASSERT_TRUE(maskc::CompileMaskSource(std::string(SUITE_SOURCE_DIR) + "/masks/QDMODKB.mask", model, error))
        << error;
    const std::vector<std::uint8_t> file = maskc::BuildMaskFile(model);
    dir_.Write("QDMODKB.MSK", std::string(file.begin(), file.end()));
    // No sibling programs unless a test puts them there.
    platform::dos::SetProgramDirectory(dir_.path() / "bin");
  }
  void TearDown() override {
    platform::dos::SetProgramDirectory({});
    ResetAllModules();
  }

  // QDKB.000 empty again.
  static void RecreateCashBook() {
    ResetAllModules();
    std::filesystem::remove("QDKB.000");
    ASSERT_EQ(platform::recordengine::CreateRecordFile("QDKB.000", records::DefinitionText(records::kCashBookFile)), 0);
  }
  // Puts entries into QDKB.000 (closed again afterwards).
  static void AddEntries(const std::vector<Entry>& entries) {
    ASSERT_TRUE(records::OpenCashBookFile());
    for (const Entry& e : entries) {
      CashBookRecord rec;
      rec.Clear();
      rec.Set(CashBookRecord::kNumber, e.number);
      rec.SetText(CashBookRecord::kDate, e.date);
      rec.SetText(CashBookRecord::kKind, e.kind);
      rec.Set(CashBookRecord::kPartner, e.partner);
      rec.SetText(CashBookRecord::kCostType, e.costType);
      rec.SetText(CashBookRecord::kText, e.text);
      rec.SetValue(CashBookRecord::kVatRate, e.vatRate);
      rec.SetValue(CashBookRecord::kAmount, e.net);
      rec.SetText(CashBookRecord::kPaymentKind, e.payment);
      ASSERT_TRUE(records::InsertCashBookRecord(rec));
    }
    records::CloseCashBookFile();
    records::ResetCashBookUnit();
  }
  static void AddCustomer(std::int32_t number, const char* name1, const char* town, const char* shortName = "") {
    ASSERT_TRUE(records::OpenCustomerFile());
    records::CustomerRecord rec;
    rec.Clear();
    rec.Set(records::CustomerRecord::kNumber, number);
    rec.SetText(records::CustomerRecord::kName1, name1);
    rec.SetText(records::CustomerRecord::kTown, town);
    rec.SetText(records::CustomerRecord::kShortName, shortName);
    ASSERT_TRUE(records::InsertCustomerRecord(rec));
    records::ResetCustomerUnit();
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
  static void AddBookingText(char letter, const char* text) {
    ASSERT_TRUE(records::OpenBookingTextFile());
    records::BookingTextRecord rec;
    rec.Clear();
    const char key[] = {letter, ' '};
    rec.SetText(records::BookingTextRecord::kLetter, std::string_view(key, 2));
    rec.SetText(records::BookingTextRecord::kText, text);
    ASSERT_TRUE(records::InsertBookingTextRecord(rec));
    records::ResetBookingTextUnit();
  }
  static void SetParameter(int number, const std::string& value) {
    ASSERT_TRUE(params::WriteParameter(params::kMainParameterFile, number, value)) << number;
  }

  // Runs the program with the script; true when it ended by itself, false
  // when the script ran out first (the screen is then the one it waited on).
  static bool Run(const std::string& script) {
    ResetAllModules();
    headless::SetScript(script);
    try {
      RunCashBookProgram();
    } catch (const platform::console::ScriptExhausted&) {
      return false;
    }
    return true;
  }

  // All entries of QDKB.000 in number order, read after the program.
  static std::vector<CashBookRecord> StoredEntries() {
    ResetAllModules();
    std::vector<CashBookRecord> out;
    if (!records::OpenCashBookFile()) return out;
    CashBookRecord rec;
    rec.Clear();
    for (bool ok = records::GetCashBookRecord(12, rec); ok; ok = records::GetCashBookRecord(6, rec))
      out.push_back(rec);
    records::ResetCashBookUnit();
    return out;
  }
  static std::optional<CashBookRecord> StoredEntry(std::int32_t number) {
    for (const CashBookRecord& rec : StoredEntries())
      if (rec.Get(CashBookRecord::kNumber) == number) return rec;
    return std::nullopt;
  }

  static std::string Line(int row) { return headless::ScreenLine(row); }
  // The text of screen cells, as UTF-8.
  static std::string Cells(int row, int column, int length) { return testsupport::ScreenCells(row, column, length); }
  // The screen row whose cursor field is highlighted (list rows 6..20 are
  // rows 1..15), 0 when none.
  static int HighlightedListRow(int column) {
    for (int row = 6; row <= 20; ++row)
      if (headless::AttributeAt(row, column) == 0x70) return row - 5;
    return 0;
  }

  testsupport::TempDir dir_;
  testsupport::ScopedEnv qvpath_{"QVPATH", nullptr};
};

}  // namespace programs::cashbook::test
