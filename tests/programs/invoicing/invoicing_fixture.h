// Scenario tests of invoicing: the headless console, a data directory made
// by the set-up with the program's compiled mask file, customers, articles
// and invoices put into their files beforehand, and the program run with a
// key script until the script ends or the program does.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/console/console.h"
#include "platform/dos/process.h"
#include "programs/invoicing/invoicing_program.h"
#include "shared/params/parameter_file.h"
#include "shared/params/parameter_numbers.h"
#include "shared/records/article_file.h"
#include "shared/records/cash_book_file.h"
#include "shared/records/invoice_files.h"
#include "shared/records/record_operations.h"
#include "support/data_directory.h"
#include "support/module_resets.h"
#include "support/record_builders.h"
#include "support/scenario.h"
#include "support/screen_text.h"
#include "support/temp_dir.h"

namespace programs::invoicing::test {

// Gives the invoicing tests their common course: the set-up makes the data directory, helpers
// store records straight into the files, Run plays a key script, and the read-back helpers fetch
// what is on file afterwards. The record units and the program's state belong to the process, not
// to the test object, so resets stand between these steps. This object ties the program's own
// reset to the kProgram stage; being inline, it exists once even when several test files include
// the header.
inline const testsupport::ModuleReset kInvoicingProgramReset{testsupport::ResetStage::kProgram,
                                                             ResetInvoicingProgram};

namespace headless = platform::console::headless;
using records::ArticleRecord;
using records::CashBookRecord;
using records::InvoicePositionRecord;
using records::InvoiceRecord;
using records::InvoiceTextRecord;

// Holds bare pointers, so the strings must live until AddInvoice has returned. An article row can
// leave out the last field.
struct Position {
  std::int32_t number;
  const char* article;  // "TEXT" for a text position
  std::int32_t quantity;
  double price;
  const char* text = "";
};

class InvoicingTest : public ::testing::Test {
 protected:
  // A derived fixture calls this before its own set-up, because its parameters and articles go
  // into the files made here.
  void SetUp() override {
    platform::console::UseHeadless();
    testsupport::ResetAllModules();
    dir_.Enter();
    ASSERT_TRUE(testsupport::PrepareDataDirectory(dir_.path(), {"QDMODFA"}));
    platform::dos::SetProgramDirectory(dir_.path() / "bin");
    // \x81 is the u umlaut in the DOS code page; the screen checks look for it as Unicode.
    testsupport::AddCustomer(10001, "Steuerb\x81ro Hartmann", "Kassel", "Hartmann Steuer");
    testsupport::AddCustomer(10002, "Architekturb\x81ro Lorenz", "Kassel", "Lorenz");
  }
  void TearDown() override {
    // The program directory is a setting of the process and would otherwise still name this test's
    // directory in the next one.
    platform::dos::SetProgramDirectory({});
    testsupport::ResetAllModules();
  }

  static void SetParameter(int number, const std::string& value) {
    ASSERT_TRUE(params::WriteParameter(params::kMainParameterFile, number, value)) << number;
  }
  static void AddArticle(const char* number, const char* description, double price, double stock) {
    ArticleRecord rec;
    rec.Clear();
    rec.SetText(ArticleRecord::kNumber, number);
    rec.SetText(ArticleRecord::kDescription, description);
    rec.SetValue(ArticleRecord::kSalesPrice, price);
    rec.SetValue(ArticleRecord::kStock, stock);
    // The literal is split because c is a hex digit: unsplit, the escape would read on as \x81c.
    rec.SetText(ArticleRecord::kUnit, "St\x81" "ck");
    testsupport::StoreRecord(records::ArticleUnit(), rec);
  }
  // The status fills two characters, blanks meaning none. The net is stored as given and not
  // worked out: for 2 x 11.60 with 16 % VAT included the caller passes 20.
  static InvoiceRecord MakeInvoice(std::int32_t number, const char* date, std::int32_t customer, double rate,
                                   const char* status = "  ", double net = 0) {
    InvoiceRecord rec;
    rec.Clear();
    rec.Set(InvoiceRecord::kNumber, number);
    rec.SetText(InvoiceRecord::kDate, date);
    rec.SetText(InvoiceRecord::kStatus, status);
    rec.Set(InvoiceRecord::kCustomer, customer);
    rec.SetValue(InvoiceRecord::kVatRate, rate);
    rec.SetValue(InvoiceRecord::kNet, net);
    return rec;
  }
  // Writes the records without the program, so neither the invoice's net nor the article stock
  // follows the positions.
  static void AddInvoice(const InvoiceRecord& invoice, const std::vector<Position>& positions = {}) {
    testsupport::StoreRecord(records::InvoiceUnit(), invoice);
    for (const Position& p : positions) {
      InvoicePositionRecord rec;
      rec.Clear();
      rec.Set(InvoicePositionRecord::kInvoice, invoice.Get(InvoiceRecord::kNumber));
      rec.Set(InvoicePositionRecord::kPosition, p.number);
      rec.SetText(InvoicePositionRecord::kArticle, p.article);
      rec.Set(InvoicePositionRecord::kQuantity, p.quantity);
      rec.SetValue(InvoicePositionRecord::kPrice, p.price);
      testsupport::StoreRecord(records::InvoicePositionUnit(), rec);
      // Compared as a string, since == on the pointers would compare addresses. Only a text
      // position goes on to a text record, which carries the same invoice and position number.
      if (std::string(p.article) != "TEXT") continue;
      InvoiceTextRecord text;
      text.Clear();
      text.Set(InvoiceTextRecord::kInvoice, invoice.Get(InvoiceRecord::kNumber));
      text.Set(InvoiceTextRecord::kPosition, p.number);
      text.SetText(InvoiceTextRecord::kText, p.text);
      testsupport::StoreRecord(records::InvoiceTextUnit(), text);
    }
  }

  // True when the program ended by itself, false when the script ran out first; the last screen
  // can then be examined.
  static bool Run(const std::string& script) { return testsupport::RunScenario(RunInvoicingProgram, script); }

  template <class Record>
  static std::vector<Record> Stored(records::RecordFileUnit& unit) {
    // Drops what the run left in the modules, so the records are read afresh. Module state that a
    // test still needs has to be checked before this call.
    testsupport::ResetAllModules();
    return testsupport::StoredRecords<Record>(unit);
  }
  static std::vector<InvoiceRecord> Invoices() { return Stored<InvoiceRecord>(records::InvoiceUnit()); }
  static std::vector<InvoicePositionRecord> Positions() {
    return Stored<InvoicePositionRecord>(records::InvoicePositionUnit());
  }
  static std::vector<InvoiceTextRecord> Texts() { return Stored<InvoiceTextRecord>(records::InvoiceTextUnit()); }
  static std::vector<CashBookRecord> Entries() { return Stored<CashBookRecord>(records::CashBookUnit()); }
  static double Stock(const char* number) {
    for (const ArticleRecord& a : Stored<ArticleRecord>(records::ArticleUnit()))
      if (a.Text(ArticleRecord::kNumber).rfind(number, 0) == 0) return a.Value(ArticleRecord::kStock);
    // No stock of 0, which tests expect after a sale of all pieces, can be mistaken for a missing
    // article.
    return -1;
  }
  static std::string Row(int row) { return testsupport::Line(row); }

  testsupport::TempDir dir_;
};

}  // namespace programs::invoicing::test
