// Scenario tests of the cash book: the headless console, a data directory
// made by the set-up (record files, QD.PRM) with the program's compiled
// mask file, entries put into QDKB.000 beforehand, and the program run
// with a key script until the script ends or the program does.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/console/console.h"
#include "platform/dos/process.h"
#include "platform/recordengine/recordengine.h"
#include "programs/cashbook/cashbook_modules.h"
#include "programs/cashbook/cashbook_program.h"
#include "shared/params/parameter_file.h"
#include "shared/params/parameter_numbers.h"
#include "shared/records/cash_book_file.h"
#include "shared/records/record_files.h"
#include "support/data_directory.h"
#include "support/record_builders.h"
#include "support/scenario.h"
#include "support/scoped_env.h"
#include "support/screen_text.h"
#include "support/temp_dir.h"

namespace programs::cashbook::test {

namespace headless = platform::console::headless;
using records::CashBookRecord;
using Entry = testsupport::CashBookEntry;

class CashBookTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::console::UseHeadless();
    ResetAllModules();
    dir_.Enter();
    ASSERT_TRUE(testsupport::PrepareDataDirectory(dir_.path(), {"QDMODKB"}));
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
  // Records put into the files beforehand (each file closed again afterwards).
  static void AddEntries(const std::vector<Entry>& entries) { testsupport::AddCashBookEntries(entries); }
  static void AddCustomer(std::int32_t number, const char* name1, const char* town, const char* shortName = "") {
    testsupport::AddCustomer(number, name1, town, shortName);
  }
  static void AddSupplier(std::int32_t number, const char* name1, const char* town) {
    testsupport::AddSupplier(number, name1, town);
  }
  static void AddCostType(const char* number, const char* name) { testsupport::AddCostType(number, name); }
  static void AddBookingText(char letter, const char* text) { testsupport::AddBookingText(letter, text); }
  static void SetParameter(int number, const std::string& value) {
    ASSERT_TRUE(params::WriteParameter(params::kMainParameterFile, number, value)) << number;
  }

  // Runs the program with the script; true when it ended by itself, false
  // when the script ran out first (the screen is then the one it waited on).
  static bool Run(const std::string& script) { return testsupport::RunScenario(RunCashBookProgram, script); }

  // All entries of QDKB.000 in number order, read after the program.
  static std::vector<CashBookRecord> StoredEntries() {
    ResetAllModules();
    return testsupport::StoredRecords<CashBookRecord>(records::CashBookUnit());
  }
  static std::optional<CashBookRecord> StoredEntry(std::int32_t number) {
    for (const CashBookRecord& rec : StoredEntries())
      if (rec.Get(CashBookRecord::kNumber) == number) return rec;
    return std::nullopt;
  }

  static std::string Line(int row) { return testsupport::Line(row); }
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
