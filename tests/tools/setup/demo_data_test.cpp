// The example company: a demo data directory made by the set-up, its
// records read back through the record units, the tables' faults, and the
// large cash book of --demo-entries.
#include "tools/setup/demo_data.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/console/console.h"
#include "platform/dos/clock.h"
#include "platform/recordengine/recordengine.h"
#include "shared/params/parameter_file.h"
#include "shared/records/article_record.h"
#include "shared/records/closing_text_file.h"
#include "shared/records/incoming_invoice_file.h"
#include "shared/records/record_file_unit.h"
#include "shared/records/shared_records.h"
#include "support/temp_dir.h"
#include "tools/setup/data_directory.h"
#include "tools/setup/demo_cash_book.h"

namespace {

namespace fs = std::filesystem;
using records::RecordFileUnit;

// The fixtures change the current directory, so the source tables are reached through the
// SUITE_SOURCE_DIR macro of the build and not by a relative path.
const fs::path kData = fs::path(SUITE_SOURCE_DIR) / "data";

// Every record of a file in the order of key 0.
template <typename Record>
std::vector<Record> AllRecords(const records::RecordFileDescription& file) {
  // The description carries a file name without a directory, so the file is taken from the current
  // directory; a test has to be in its data directory before it calls this.
  RecordFileUnit unit(file);
  std::vector<Record> all;
  // EXPECT and not ASSERT, because the fatal macros of GoogleTest return without a value and do
  // not compile in a function that returns a vector.
  EXPECT_TRUE(unit.OpenFile()) << file.fileName;
  Record rec;
  // One record buffer serves the whole loop: get-first fills it, push_back copies it, and get-next
  // may then overwrite it.
  for (bool found = unit.GetRecord(platform::recordengine::kOpGetFirst, rec.bytes); found;
       found = unit.GetRecord(platform::recordengine::kOpGetNext, rec.bytes))
    all.push_back(rec);
  // GetRecord returns false at the end of the file and on an error alike. This check tells the two
  // apart, so a failed read does not pass for a short file.
  EXPECT_TRUE(unit.IsAtEnd()) << file.fileName << " status " << unit.LastStatus();
  unit.Reset();
  return all;
}

std::string Trimmed(std::string text) {
  // For "AB  " the last non-blank is at 1 and the text is cut from 2 on. For a text of blanks
  // find_last_not_of gives npos, npos + 1 wraps to 0, and the whole text goes, so a blank field
  // becomes "".
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// Works for any record type with a kNumber field, here customers and suppliers. The set drops
// duplicates, so it answers whether a number exists and not how often.
template <typename Address>
std::set<std::int32_t> NumbersOf(const records::RecordFileDescription& file) {
  std::set<std::int32_t> numbers;
  for (const Address& a : AllRecords<Address>(file)) numbers.insert(a.Get(Address::kNumber));
  return numbers;
}

// The numbers lose their padding here, so callers must trim a record's cost type before they look
// it up.
std::set<std::string> CostTypes() {
  std::set<std::string> numbers;
  for (const auto& c : AllRecords<records::CostTypeRecord>(records::kCostTypeFile))
    numbers.insert(Trimmed(c.Text(records::CostTypeRecord::kNumber)));
  return numbers;
}

// The engine, the console mode, the fixed clock and the current directory belong to the process
// and outlive a test. This base puts the engine into a fresh state before each test and gives back
// engine, clock and directory after it.
class DemoEngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::console::UseHeadless();
    platform::recordengine::ResetRecordEngine();
    original_ = fs::current_path();
  }
  void TearDown() override {
    platform::recordengine::ResetRecordEngine();
    platform::dos::ClearFixedTime();
    // TearDown runs before the fixture's members are destroyed, so the process has left a
    // temporary directory by the time its TempDir object goes.
    fs::current_path(original_);
  }
  fs::path original_;
};

// One demo directory for the tests that only read it, made with today
// fixed in 2026, so the entries are of 2025.
class DemoDirectoryTest : public DemoEngineTest {
 protected:
  // Runs once, before the first test of the suite. It only stores the result and the messages;
  // SetUp checks them, so a failed set-up fails every test with its report instead of leaving them
  // to stumble over absent files.
  static void SetUpTestSuite() {
    dir_ = new testsupport::TempDir;
    // From this day follow the range 15.03.2025 to 14.03.2026, the rent dates, the December of the
    // open invoices and the record counts that the tests below expect. Another day here means new
    // expected values there.
    platform::dos::SetFixedTime({2026, 3, 14, 9, 30, 0, 0, 6});
    setup::SetupOptions options;
    // The subdirectory does not exist yet, so the set-up has to create it.
    options.target = dir_->path() / "demo";
    options.dataSource = kData;
    options.demo = true;
    std::ostringstream report, errors;
    made_ = setup::SetUpDataDirectory(options, report, errors);
    report_ = report.str() + errors.str();
    platform::dos::ClearFixedTime();
  }
  static void TearDownTestSuite() {
    delete dir_;
    dir_ = nullptr;
  }
  // The base class must run first: it notes the current directory for TearDown, and after the
  // change below it would note the demo directory instead.
  void SetUp() override {
    DemoEngineTest::SetUp();
    ASSERT_TRUE(made_) << report_;
    fs::current_path(dir_->path() / "demo");
  }

  // Shared by all tests of the suite, so a test that changed a file here would disturb the others.
  // It is a pointer so that the directory is made in SetUpTestSuite and not already when the
  // program starts.
  static testsupport::TempDir* dir_;
  static bool made_;
  static std::string report_;
};

testsupport::TempDir* DemoDirectoryTest::dir_ = nullptr;
bool DemoDirectoryTest::made_ = false;
std::string DemoDirectoryTest::report_;

TEST_F(DemoDirectoryTest, EveryUnitOpensAndTheCountsAreAsDesigned) {
  // A file that is not in this map must still exist and open, but hold no records. The numbers
  // agree with other tests: 26 booking texts are the letters A to Z, and 192 paid plus 7 open
  // incoming invoices make 199.
  const std::map<std::string, std::int32_t> designed = {{"QDKA.000", 35}, {"QDBT.000", 26}, {"QDKU.000", 36},
                                                        {"QDLI.000", 24}, {"QDAR.000", 30}, {"QDKB.000", 712},
                                                        {"QDER.000", 199}, {"QDF1.000", 12}, {"QDF2.000", 66},
                                                        {"QDF3.000", 17}, {"QDTXKU.000", 3}, {"QDTXLI.000", 1},
                                                        {"QDTV.000", 2}, {"QDAT.000", 14}};
  for (const records::RecordFileDescription& file : records::AllRecordFiles()) {
    RecordFileUnit unit(file);
    ASSERT_TRUE(unit.OpenFile()) << file.fileName << " status " << unit.LastStatus();
    // The description's name is trimmed first, because the keys of the map carry no padding.
    const auto it = designed.find(records::TrimmedFileName(file));
    EXPECT_EQ(unit.CountRecords(), it == designed.end() ? 0 : it->second) << file.fileName;
    unit.Reset();
  }
  EXPECT_NE(report_.find("712 cash-book entries of the twelve months up to today"), std::string::npos) << report_;
  EXPECT_NE(report_.find("invoices, 4 memos"), std::string::npos) << report_;
}

TEST_F(DemoDirectoryTest, LetterTemplatesWithTheirTextsAndDocumentDirectory) {
  EXPECT_TRUE(fs::is_directory("BRIEFE"));
  for (const char* name : {"BRIEFKU.TXT", "BRIEFLI.TXT"}) {
    std::ifstream in(name, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_TRUE(text.starts_with(".*")) << name;
    // The literal is in two parts because a hex escape takes every hex digit that follows: the "e"
    // of "en" would otherwise be read into \xE1. The bytes 0x81 and 0xE1 are ü and ß, so the word
    // is "Grüßen".
    EXPECT_NE(text.find("Gr\x81\xE1" "en\r\n"), std::string::npos) << name;  // CP437 with CR LF
    // The first LF must be the one of the first CR LF, so no bare LF stands before it. A text
    // without any line end fails too, since npos + 1 is 0 and not npos.
    EXPECT_EQ(text.find('\n'), text.find("\r\n") + 1) << name;
  }
}

// Each kind of document has its active closing texts; some are kept
// inactive.
TEST_F(DemoDirectoryTest, ClosingTextsForEveryKindActiveAndInactive) {
  using C = records::ClosingTextRecord;
  // Several texts of one kind fall together in a set, so the test asks which kinds occur and not
  // how many texts there are. Any mark other than "J " counts as inactive.
  std::set<std::string> active, inactive;
  for (const C& text : AllRecords<C>(records::kClosingTextFile))
    (text.Text(C::kActive) == "J " ? active : inactive).insert(text.Text(C::kKind));
  EXPECT_EQ(active, (std::set<std::string>{"AB", "AN", "BE", "LS", "RE"}));
  EXPECT_FALSE(inactive.empty());
}

// The form files of the documents: code page 437 with CR LF, both kinds of
// comment line, the three field forms, and every placeholder that their
// document fills (order confirmation and invoice, delivery note, dunning
// letters); the set-up copies them as they stand.
TEST_F(DemoDirectoryTest, FormFilesUseEveryPlaceholderOfTheirDocument) {
  // The names are searched as plain substrings. The leading && keeps them apart: "&&ORT" is not
  // found inside "&&ABSORT", and "&&DATUM&" is not found inside "&&DATUM__&", so both spellings of
  // a date must occur.
  const std::vector<std::string> common = {"&&DATUM__&", "&&DATUM&", "&&REDAT__&", "&&REDAT&", "&&RENR", "&&LSNR",
                                           "&&ABNR", "&&KUNR", "&&ANREDE", "&&NAME1", "&&NAME2", "&&STRASSE",
                                           "&&ORT", "&&BFANREDE", "&&ABSNAME1", "&&ABSNAME2", "&&ABSSTRASSE",
                                           "&&ABSORT", "&&ABSTELEFON", "&&ABSKONTO", "&&ABSBANK", "&&ABSBLZ"};
  const std::vector<std::string> priced = {"&&LSDAT__&", "&&ABDAT__&", "&&LSDAT&", "&&ABDAT&", "&&SEITE",
                                           "&&POSTFACH"};
  const std::vector<std::string> delivery = {"&&SEITE", "&&POSTFACH"};
  const std::vector<std::string> dunning = {"&&BETRAG"};
  const struct {
    const char* name;
    // Points to one of the lists above, so the three dunning letters share one list and the two
    // priced forms another.
    const std::vector<std::string>* own;
  } forms[] = {{"QD.F10", &priced},  {"QD.F20", &priced},  {"QD.F30", &delivery},
               {"QD.F91", &dunning}, {"QD.F92", &dunning}, {"QD.F93", &dunning}};
  for (const auto& form : forms) {
    SCOPED_TRACE(form.name);
    std::ifstream in(form.name, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::ifstream source(fs::path(kData) / form.name, std::ios::binary);
    // Compares all bytes with the source file, so a conversion of characters or line ends during
    // the copy would show here.
    EXPECT_EQ(text, std::string((std::istreambuf_iterator<char>(source)), std::istreambuf_iterator<char>()));
    // The loop below needs this: with a line end at the very end, each search for LF succeeds and
    // the last step sets the position exactly to the size of the text.
    ASSERT_TRUE(text.ends_with("\r\n"));
    std::string printed;
    bool dotComment = false, starComment = false;
    for (std::size_t at = 0; at < text.size();) {
      const std::size_t end = text.find('\n', at);
      ASSERT_NE(end, std::string::npos);
      ASSERT_EQ(text[end - 1], '\r');
      // The length leaves out CR and LF: for "ab\r\n" from position 0 the LF is at 3, so 3 - 1 - 0
      // = 2 characters are taken.
      const std::string line = text.substr(at, end - 1 - at);
      at = end + 1;
      EXPECT_LE(line.size(), 255u);
      dotComment = dotComment || line.starts_with('.');
      // A star comment has its star in the second column after any character but a dot; a line
      // that starts with ".*" counts as a dot comment.
      starComment = starComment || (line.size() > 1 && line[0] != '.' && line[1] == '*');
      // Comment lines stay out of the printed text, so a placeholder that is only mentioned in a
      // comment does not count as used.
      if (!line.starts_with('.') && !(line.size() > 1 && line[1] == '*')) printed += line + "\n";
    }
    EXPECT_TRUE(dotComment && starComment);
    // The three endings a field can have; each must occur in every form. The byte 0xAE is « in
    // code page 437.
    for (const char* ending : {"_&", "/&", "\xAE&"}) EXPECT_NE(printed.find(ending), std::string::npos) << ending;
    std::vector<std::string> names = common;
    names.insert(names.end(), form.own->begin(), form.own->end());
    for (const std::string& name : names) EXPECT_NE(printed.find(name), std::string::npos) << name;
    // The rule under the letterhead in code page 437, not UTF-8.
    EXPECT_NE(text.find("\xC4\xC4\xC4"), std::string::npos);
    // In UTF-8 the line character is E2 94 80, so its first two bytes would betray a form saved in
    // the wrong encoding. In code page 437 it is the single byte C4.
    EXPECT_EQ(text.find("\xE2\x94"), std::string::npos);
  }
}

// Every paid invoice names the expense that paid it, with the same date,
// number, supplier and amounts; the open ones lie at the end of the year.
TEST_F(DemoDirectoryTest, PaidIncomingInvoicesHaveTheirCashBookEntries) {
  using I = records::IncomingInvoiceRecord;
  using E = records::CashBookRecord;
  // Indexed by entry number, because an invoice refers to its payment by that number.
  std::map<std::int32_t, E> entries;
  for (const E& e : AllRecords<E>(records::kCashBookFile)) entries[e.Get(E::kNumber)] = e;
  int paid = 0, open = 0;
  for (const I& invoice : AllRecords<I>(records::kIncomingInvoiceFile)) {
    if (!invoice.IsPaid()) {
      ++open;
      // Zero is the mark for no entry; entry numbers start at 1, so it cannot be mistaken for one.
      EXPECT_EQ(invoice.Get(I::kCashBookEntry), 0);
      // The newest bills: their December before the set-up day (14.03.2026).
      EXPECT_EQ(invoice.Text(I::kDate).substr(0, 6), "202512") << invoice.Text(I::kNumber);
      continue;
    }
    ++paid;
    const auto it = entries.find(invoice.Get(I::kCashBookEntry));
    ASSERT_NE(it, entries.end()) << invoice.Text(I::kNumber);
    const E& e = it->second;
    // The kind "A " is an expense, whose partner is a supplier; this is what makes the comparison
    // of partner and supplier below valid.
    EXPECT_EQ(e.Text(E::kKind), "A ");
    EXPECT_EQ(e.Text(E::kDate), invoice.Text(I::kDate));
    // Only the first 14 characters are compared, the full width of the invoice's own number field;
    // the field in the cash book may be longer.
    EXPECT_EQ(e.Text(E::kInvoiceNumber).substr(0, 14), invoice.Text(I::kNumber));
    EXPECT_EQ(e.Get(E::kPartner), invoice.Get(I::kSupplier));
    EXPECT_EQ(e.Value(E::kAmount), invoice.Value(I::kAmount));
    EXPECT_EQ(e.Value(E::kVatRate), invoice.Value(I::kVatRate));
  }
  EXPECT_EQ(open, 7);
  // Together with the open ones this accounts for all 199 records. A change to the patterns of the
  // cash book moves these numbers.
  EXPECT_EQ(paid, 192);
}

TEST_F(DemoDirectoryTest, CashBookCoversTheYearInNumberAndDateOrder) {
  using R = records::CashBookRecord;
  // The records come in the order of key 0, so the loop can check numbers and dates against the
  // position alone.
  const std::vector<R> entries = AllRecords<R>(records::kCashBookFile);
  ASSERT_FALSE(entries.empty());
  const std::set<std::int32_t> customers = NumbersOf<records::CustomerRecord>(records::kCustomerFile);
  const std::set<std::int32_t> suppliers = NumbersOf<records::SupplierRecord>(records::kSupplierFile);
  const std::set<std::string> costTypes = CostTypes();
  std::set<std::string> kinds, payments, months, rents;
  std::set<double> rates;
  std::string lastDate;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const R& e = entries[i];
    const std::string date = e.Text(R::kDate), kind = e.Text(R::kKind);
    SCOPED_TRACE("entry " + std::to_string(i + 1) + " " + date);
    // The numbers run from 1 without a gap: the record at index 0 is entry 1.
    EXPECT_EQ(e.Get(R::kNumber), static_cast<std::int32_t>(i + 1));
    // Dates are texts of year, month and day, so comparing them as texts compares them in time.
    // The empty start value is below every date, which lets the first entry pass.
    EXPECT_GE(date, lastDate);
    // The twelve months up to the day of the set-up (14.03.2026).
    EXPECT_TRUE(date > "20250314" && date <= "20260314");
    lastDate = date;
    kinds.insert(kind);
    payments.insert(e.Text(R::kPaymentKind));
    rates.insert(e.Value(R::kVatRate));
    months.insert(date.substr(4, 2));
    // Date and text are joined, so the set shows both the day of the booking and the month named
    // in it.
    if (Trimmed(e.Text(R::kText)).starts_with("Miete")) rents.insert(date + " " + Trimmed(e.Text(R::kText)));
    EXPECT_GT(e.Value(R::kAmount), 0.0);
    EXPECT_EQ(costTypes.count(Trimmed(e.Text(R::kCostType))), 1u);
    // Zero means an entry without a partner. Otherwise the kind decides where the number must
    // exist, customers for "E " and suppliers for "A ", and the entry must also name an invoice.
    const std::int32_t partner = e.Get(R::kPartner);
    if (partner != 0) {
      EXPECT_EQ((kind == "E " ? customers : suppliers).count(partner), 1u) << kind << partner;
      EXPECT_NE(Trimmed(e.Text(R::kInvoiceNumber)), "");
    }
    EXPECT_EQ(e.Text(R::kReserved), " ");
  }
  EXPECT_EQ(kinds, (std::set<std::string>{"A ", "E "}));
  EXPECT_EQ(payments, (std::set<std::string>{"B", "K", "P"}));
  // The rates of today, which a new entry proposes (QD.PRM 33).
  EXPECT_EQ(rates, (std::set<double>{0, 7, 19}));
  // The parameter unit reads the QD.PRM of the current directory, which is the demo company's and
  // not the one of the source tree.
  params::InitParameterFileUnit();
  double proposed = 0;
  ASSERT_TRUE(params::ReadParameter("QD.PRM", 33, proposed));
  EXPECT_EQ(rates.count(proposed), 1u);
  // The range touches March in two years, the end of it in 2025 and the start in 2026. Only the
  // two digits of the month are collected, so that still makes twelve.
  EXPECT_EQ(months.size(), 12u);
  // Monthly entries on their day, named for their month (CP437 "März").
  EXPECT_EQ(rents.size(), 12u);
  EXPECT_EQ(rents.count("20250401 Miete April"), 1u);
  EXPECT_EQ(rents.count("20251201 Miete Dezember"), 1u);
  EXPECT_EQ(rents.count("20260301 Miete M\x84rz"), 1u);
}

TEST_F(DemoDirectoryTest, CostTypesHoldTheAccountsThatParametersName) {
  const std::set<std::string> costTypes = CostTypes();
  params::InitParameterFileUnit();
  // The defaults for expense and income and the VAT accounts. A booking that proposes one of them
  // needs it among the cost types.
  for (int number : {34, 35, 113, 114}) {
    std::string account;
    ASSERT_TRUE(params::ReadParameter("QD.PRM", number, account)) << number;
    EXPECT_EQ(costTypes.count(account), 1u) << "parameter " << number << " names " << account;
  }
}

TEST_F(DemoDirectoryTest, BookingTextsAreTheLettersAToZ) {
  using R = records::BookingTextRecord;
  // One string checks completeness, order and duplicates at once: a missing, doubled or misplaced
  // letter makes it differ from the alphabet.
  std::string letters;
  for (const R& t : AllRecords<R>(records::kBookingTextFile)) {
    // The letter field is two characters wide, the letter and a blank.
    EXPECT_EQ(t.Text(R::kLetter)[1], ' ');
    EXPECT_NE(Trimmed(t.Text(R::kText)), "");
    letters += t.Text(R::kLetter)[0];
  }
  EXPECT_EQ(letters, "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
}

TEST_F(DemoDirectoryTest, AddressesAndArticlesAreComplete) {
  using C = records::CustomerRecord;
  using S = records::SupplierRecord;
  using A = records::ArticleRecord;
  for (const C& c : AllRecords<C>(records::kCustomerFile)) {
    EXPECT_NE(Trimmed(c.Text(C::kName1)), "");
    EXPECT_EQ(Trimmed(c.Text(C::kPostcode)).size(), 5u);
    EXPECT_EQ(c.Text(C::kReserved), std::string(60, ' '));
  }
  // Read in the order of key 0, so front() is the first supplier by that key, and the texts
  // expected below belong to it.
  const std::vector<S> suppliers = AllRecords<S>(records::kSupplierFile);
  // Umlauts arrive in CP437: "Großhandel" with 0xE1.
  EXPECT_EQ(Trimmed(suppliers.front().Text(S::kName1)), "Papiergro\xE1handel Nord GmbH");
  EXPECT_EQ(Trimmed(suppliers.front().Text(S::kPlaceholderValue)), "Kd.-Nr. 48 113");
  EXPECT_EQ(Trimmed(suppliers.front().Text(S::kLetterSalutation)), "Sehr geehrte Damen und Herren,");
  const std::set<std::int32_t> supplierNumbers = NumbersOf<S>(records::kSupplierFile);
  for (const A& a : AllRecords<A>(records::kArticleFile)) {
    SCOPED_TRACE(a.Text(A::kNumber));
    EXPECT_EQ(supplierNumbers.count(a.Get(A::kSupplier)), 1u);
    // Holds for every article, so each sale in the example company makes a profit; an article
    // without a sales price would fail as well.
    EXPECT_LT(a.Value(A::kPurchasePrice), a.Value(A::kSalesPrice));
    EXPECT_NE(Trimmed(a.Text(A::kUnit)), "");
  }
}

// A demo folder of a test's own: the tables of data/demo with one change,
// and a directory with every record file empty.
class DemoTablesTest : public DemoEngineTest {
 protected:
  void SetUp() override {
    DemoEngineTest::SetUp();
    // The tests append faulty lines, so they work on a copy and leave the tables of the source
    // tree alone.
    fs::copy(kData / "demo", source_.path(), fs::copy_options::recursive);
    // FillDemoData gets no target path; it fills the record files of the current directory. They
    // must therefore exist here before a test calls Fill.
    target_.Enter();
    for (const records::RecordFileDescription& file : records::AllRecordFiles())
      ASSERT_EQ(platform::recordengine::CreateRecordFile(records::TrimmedFileName(file), records::DefinitionText(file)),
                0);
  }
  void Append(const std::string& table, const std::string& line) {
    // The stream is a temporary that closes at the end of the statement, so the line is on disk
    // before Fill reads the table.
    std::ofstream(source_ / table, std::ios::app) << line << "\n";
  }
  bool Fill(std::size_t entries, setup::DemoCounts& counts) {
    // Emptied first, so that a case finds only its own message and not one left by the case
    // before.
    errors_.str("");
    // The last day is given here and does not come from the clock, so these tests need no fixed
    // time.
    return setup::FillDemoData(source_.path(), {std::chrono::year{2025} / 12 / 31, entries}, counts, errors_);
  }
  std::int32_t Count(const records::RecordFileDescription& file) {
    // A new unit for each count reads the state of the file itself, and the reset lets the file go
    // before the next Fill.
    RecordFileUnit unit(file);
    EXPECT_TRUE(unit.OpenFile());
    const std::int32_t count = unit.CountRecords();
    unit.Reset();
    return count;
  }

  testsupport::TempDir source_, target_;
  std::ostringstream errors_;
};

TEST_F(DemoTablesTest, AFaultyTableWritesNothing) {
  struct Case {
    const char* table;
    const char* line;
    const char* message;
  };
  const Case cases[] = {
      {"kunden.txt", "10099 | Firma | Kurz | Name", "kunden.txt:40: 13 columns expected, 4 found"},
      {"kostenarten.txt", "4999 | Eine Bezeichnung mit einunddreißig", "longer than 30 characters"},
      {"kostenarten.txt", "4998 | Preis in €", "not in code page 437"},
      {"buchungstexte.txt", "AA | Doppelbuchstabe", "a letter A to Z expected"},
      {"kassenbuch.txt", "A | 9999 | Unbekannt | 16 | K | 1.00 | 2.00 | 1 | |",
       "cost type 9999 is not in the cost types"},
      {"kassenbuch.txt", "A | 4900 | Partner | 16 | K | 1.00 | 2.00 | 1 | | 10001",
       "partner 10001 is not in the suppliers"},
      {"kassenbuch.txt", "E | 8400 | Betrag | 16 | K | 1.005 | 2.00 | 1 | |", "no amount"},
      {"kassenbuch.txt", "E | 8400 | Zahlung | 16 | X | 1.00 | 2.00 | 1 | |", "payment kinds are K, B or P"},
      {"kassenbuch.txt", "E | 8400 | Ein langer Text für den Monat %M hier | 16 | K | 1.00 | 2.00 | 12 | 1 |",
       "text too long for the month's name"},
      {"artikel.txt", "99 | Ding | | 1.00 | 2.00 | 79999 | | | | 1 | Stück", "supplier 79999 is not in the suppliers"},
      // Passes every check of the tables; the file refuses the second
      // customer 10001 after the cost types and booking texts went in.
      {"kunden.txt", "10001 | Firma | Doppelt | Zweiter Kunde 10001 | | | | 34117 | Kassel | | | |",
       "QDKU.000 refuses the record (status 5)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    fs::copy(kData / "demo" / c.table, source_ / c.table, fs::copy_options::overwrite_existing);
    Append(c.table, c.line);
    setup::DemoCounts counts;
    EXPECT_FALSE(Fill(0, counts));
    EXPECT_NE(errors_.str().find(c.message), std::string::npos) << errors_.str();
    // Every file is checked, not only that of the faulty table: cost types and booking texts have
    // already been written when the doubled customer is refused, and must be gone again. The next
    // case also relies on empty files.
    for (const records::RecordFileDescription& file : records::AllRecordFiles())
      EXPECT_EQ(Count(file), 0) << file.fileName;
    // The next case may change another table, so this one must be sound again, or its old fault
    // would be reported first.
    fs::copy(kData / "demo" / c.table, source_ / c.table, fs::copy_options::overwrite_existing);
  }
}

TEST_F(DemoTablesTest, AnyNumberOfEntriesInOneGo) {
  setup::DemoCounts counts;
  ASSERT_TRUE(Fill(3000, counts)) << errors_.str();
  EXPECT_EQ(counts.cashBookEntries, 3000u);
  EXPECT_EQ(Count(records::kCashBookFile), 3000);
  using R = records::CashBookRecord;
  const std::vector<R> entries = AllRecords<R>(records::kCashBookFile);
  // Starts at 1 because each entry is compared with the one before. ASSERT stops at the first
  // break in the order instead of reporting thousands of lines.
  for (std::size_t i = 1; i < entries.size(); ++i) {
    ASSERT_EQ(entries[i].Get(R::kNumber), static_cast<std::int32_t>(i + 1));
    ASSERT_GE(entries[i].Text(R::kDate), entries[i - 1].Text(R::kDate));
  }
}

// Needs no fixture: the plan is made in memory from the patterns and the partner numbers given
// here, without a record file or a directory of its own.
TEST(DemoCashBookTest, TheSameSeedMakesTheSameYearAndMonthlyEntriesFallOnTheirDay) {
  std::vector<setup::EntryPattern> patterns;
  std::ostringstream errors;
  ASSERT_TRUE(setup::ReadEntryPatterns(kData / "demo" / "kassenbuch.txt", patterns, errors)) << errors.str();
  const std::vector<std::int32_t> customers = {1, 2}, suppliers = {70005};
  // 2024 is a leap year, which the check of day 30 in February needs. The 0 asks for no particular
  // number of entries, not for an empty plan.
  const setup::CashBookPlan plan{std::chrono::year{2024} / 12 / 31, 0, setup::kDemoSeed};
  const auto first = setup::PlanCashBook(patterns, plan, customers, suppliers);
  const auto second = setup::PlanCashBook(patterns, plan, customers, suppliers);
  // Must hold before the loop, which uses the index of the first plan in the second.
  ASSERT_EQ(first.size(), second.size());
  // Public holidays, counted from Easter on 31 March where they move: Good Friday 29 March,
  // Ascension 9 May, Whit Monday 20 May. The last two are weekend days, Saturday 6 January and
  // Sunday 7 July.
  const std::set<std::string> kNoWorkingDays = {"20240101", "20240329", "20240401", "20240509", "20240520", "20240530",
                                                "20241003", "20241225", "20241226", "20240106", "20240707"};
  std::vector<std::string> salaryDays;
  for (std::size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ(first[i].date, second[i].date);
    EXPECT_EQ(first[i].cents, second[i].cents);
    EXPECT_EQ(first[i].paymentKind, second[i].paymentKind);
    // Keeps month and day only, "20240229" becoming "0229", for the comparison with the list of
    // the twelve months.
    if (first[i].pattern->costType == "4190") salaryDays.push_back(first[i].date.substr(4));
    // Random dates avoid weekends and holidays (Easter 2024 was on 31 March).
    if (first[i].pattern->day == 0) {
      EXPECT_EQ(kNoWorkingDays.count(first[i].date), 0u) << first[i].date;
    }
  }
  // Day 30 falls back to the end of February in a leap year.
  EXPECT_EQ(salaryDays, (std::vector<std::string>{"0130", "0229", "0330", "0430", "0530", "0630", "0730", "0830",
                                                  "0930", "1030", "1130", "1230"}));
  const auto other = setup::PlanCashBook(patterns, {std::chrono::year{2024} / 12 / 31, 0, setup::kDemoSeed + 1}, customers, suppliers);
  // Both seeds are fixed, so the two plans and the result of this comparison are the same in every
  // run.
  EXPECT_NE(first[0].cents + first[1].cents, other[0].cents + other[1].cents);
}

// The command line: --demo-entries takes a positive count.
int RunSetup(const std::string& arguments) {
  // The output is thrown away, so these tests judge the command by its exit code alone.
  const std::string command = std::string(SUITE_BIN_DIR) + "/qdsetup " + arguments + " >/dev/null 2>&1";
  const int rc = std::system(command.c_str());
  // A program ended by a signal has no exit code; -1 stands for that and matches none of the
  // expected codes.
  return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

TEST_F(DemoEngineTest, DemoEntriesOnTheCommandLine) {
  testsupport::TempDir dir;
  // Exit code 2 is a faulty command line: a count of zero, a count that is no number and, below,
  // the option at the end without its value.
  EXPECT_EQ(RunSetup("--demo-entries 0 " + (dir / "a").string()), 2);
  EXPECT_EQ(RunSetup("--demo-entries x " + (dir / "a").string()), 2);
  EXPECT_EQ(RunSetup((dir / "a").string() + " --demo-entries"), 2);
  // A good call gets a directory of its own. It does without --demo, and the customers counted
  // below show that --demo-entries alone makes the whole example company.
  ASSERT_EQ(RunSetup("--demo-entries 250 " + (dir / "b").string()), 0);
  fs::current_path(dir / "b");
  RecordFileUnit unit(records::kCashBookFile);
  ASSERT_TRUE(unit.OpenFile());
  EXPECT_EQ(unit.CountRecords(), 250);
  unit.Reset();
  RecordFileUnit customers(records::kCustomerFile);
  ASSERT_TRUE(customers.OpenFile());
  EXPECT_EQ(customers.CountRecords(), 36);
  customers.Reset();
}

}  // namespace
