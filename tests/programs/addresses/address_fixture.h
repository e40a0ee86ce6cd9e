// Scenario tests of the customer and supplier programs, run over both from
// one table: the headless console, a data directory made by the set-up
// with the program's compiled mask file, addresses and cash-book entries
// put in beforehand, and the program run with a key script until the
// script ends or the program does.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/console/console.h"
#include "platform/cp437/cp437.h"
#include "platform/dos/process.h"
#include "programs/addresses/address_kind.h"
#include "programs/addresses/address_program.h"
#include "shared/cashbookentry/cash_book_entry.h"
#include "shared/mask/mask.h"
#include "shared/params/parameter_file.h"
#include "shared/params/parameter_numbers.h"
#include "shared/records/cash_book_file.h"
#include "shared/records/memo_text.h"
#include "shared/records/record_files.h"
#include "support/data_directory.h"
#include "support/golden.h"
#include "support/module_resets.h"
#include "support/record_builders.h"
#include "support/scenario.h"
#include "support/scoped_env.h"
#include "support/screen_text.h"
#include "support/temp_dir.h"

namespace programs::addresses::test {

namespace headless = platform::console::headless;

// The program's own reset beside the shared ones, so that every scenario
// (and every benchmark run) starts as the program does.
inline const testsupport::ModuleReset kAddressProgramReset{testsupport::ResetStage::kProgram, ResetAddressProgram};
using testsupport::ResetAllModules;

struct Address {
  std::int32_t number;
  const char* name1;
  const char* town = "";
  const char* shortName = "";
  const char* postcode = "";
  const char* name2 = "";
};

// One program of the table, with what its tests look for on screen.
struct ProgramCase {
  const AddressKind* kind;
  int (*run)();
  const char* name;
};
inline const ProgramCase kPrograms[] = {{&kCustomerProgram, RunCustomerProgram, "Customers"},
                                        {&kSupplierProgram, RunSupplierProgram, "Suppliers"}};
inline std::string ProgramName(const ::testing::TestParamInfo<ProgramCase>& info) { return info.param.name; }

class AddressTest : public ::testing::TestWithParam<ProgramCase> {
 protected:
  void SetUp() override {
    platform::console::UseHeadless();
    ResetAllModules();
    dir_.Enter();
    ASSERT_TRUE(testsupport::PrepareDataDirectory(dir_.path(), {Kind().programName}));
    platform::dos::SetProgramDirectory(dir_.path() / "bin");
  }
  void TearDown() override {
    platform::dos::SetProgramDirectory({});
    ResetAllModules();
  }

  static const AddressKind& Kind() { return *GetParam().kind; }
  static bool IsCustomers() { return GetParam().kind == &kCustomerProgram; }
  static records::RecordFileUnit& Unit() { return Kind().unit(); }

  static std::string Cp437(const char* utf8) { return platform::cp437::FromUtf8(utf8); }
  static void AddAddresses(const std::vector<Address>& addresses) {
    std::vector<AddressRecord> recs;
    for (const Address& a : addresses) {
      AddressRecord rec;
      ClearAddressRecord(Kind(), rec);
      rec.Set(AddressRecord::kNumber, a.number);
      rec.SetText(AddressRecord::kName1, Cp437(a.name1));
      rec.SetText(AddressRecord::kName2, Cp437(a.name2));
      rec.SetText(AddressRecord::kTown, Cp437(a.town));
      rec.SetText(AddressRecord::kShortName, Cp437(a.shortName));
      rec.SetText(AddressRecord::kPostcode, Cp437(a.postcode));
      recs.push_back(rec);
    }
    testsupport::StoreRecords(Unit(), recs);
  }
  // Entries of the cash book, as a program books them: date JJJJMMTT,
  // income or expense, partner, net amount (VAT 19 %).
  struct Entry {
    const char* date;
    cashbookentry::EntryKind kind;
    std::int32_t partner;
    double net;
  };
  static void AddEntries(const std::vector<Entry>& entries) {
    ASSERT_TRUE(records::CashBookUnit().OpenFile());
    for (const Entry& e : entries) {
      cashbookentry::CashBookEntry entry;
      entry.kind = e.kind;
      entry.date = e.date;
      entry.partner = e.partner;
      entry.vatRate = platform::real48::Real48::FromDouble(19);
      entry.net = platform::real48::Real48::FromDouble(e.net);
      records::CashBookRecord rec = cashbookentry::MakeCashBookRecord(entry);
      std::int32_t position = 0;
      ASSERT_TRUE(cashbookentry::InsertCashBookEntry(rec, position));
    }
    records::CashBookUnit().Reset();
  }
  static void SetParameter(int number, const std::string& value) {
    ASSERT_TRUE(params::WriteParameter(params::kMainParameterFile, number, value)) << number;
  }

  // Runs the program with the script; true when it ended by itself (exit
  // code in `code`), false when the script ran out first (the screen is
  // then the one it waited on).
  static bool Run(const std::string& script, int* code = nullptr) {
    return testsupport::RunScenario(GetParam().run, script, code);
  }

  // Every address in number order, read after the program.
  static std::vector<AddressRecord> Stored() {
    ResetAllModules();
    std::vector<AddressRecord> out;
    if (!Unit().OpenFile()) return out;
    AddressRecord rec;
    for (bool ok = Unit().GetRecord(12, rec.bytes); ok; ok = Unit().GetRecord(6, rec.bytes)) out.push_back(rec);
    Unit().Reset();
    return out;
  }
  static std::vector<std::int32_t> StoredNumbers() {
    std::vector<std::int32_t> numbers;
    for (const AddressRecord& rec : Stored()) numbers.push_back(rec.Get(AddressRecord::kNumber));
    return numbers;
  }
  static std::string Trimmed(std::string s) {
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
  }

  static std::string Line(int row) { return testsupport::Line(row); }
  static std::string Cells(int row, int column, int length) { return testsupport::ScreenCells(row, column, length); }
  static std::string ScreenText() {
    std::string text;
    for (const std::string& line : headless::ScreenLines()) text += line + "\n";
    return text;
  }
  // The list row (1..15) highlighted, 0 when none.
  static int HighlightedRow() {
    for (int row = 6; row <= 20; ++row)
      if (headless::AttributeAt(row, 40) == 0x70) return row - 5;
    return 0;
  }
  // The number shown in list row n (1..15).
  static std::string RowNumber(int n) {
    std::string cells = Cells(5 + n, 2, 6);
    cells.erase(0, cells.find_first_not_of(' '));
    return Trimmed(cells);
  }

  static void ExpectGolden(const std::string& name, const std::string& actual) {
    testsupport::ExpectGolden("programs/addresses/golden/" + name, actual);
  }

  testsupport::TempDir dir_;
  testsupport::ScopedEnv qvpath_{"QVPATH", nullptr};
};

}  // namespace programs::addresses::test
