// Filling a data directory with the example company.
#include "tools/setup/demo_data.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <array>
#include <string>
#include <vector>

#include "platform/dos/clock.h"
#include "shared/records/article_record.h"
#include "shared/records/closing_text_file.h"
#include "shared/records/memo_text.h"
#include "shared/records/incoming_invoice_file.h"
#include "shared/records/record_files.h"
#include "shared/records/record_manager.h"
#include "shared/records/shared_records.h"
#include "shared/records/text_template_file.h"
#include "tools/setup/demo_cash_book.h"
#include "tools/setup/demo_invoices.h"
#include "tools/setup/demo_table.h"

namespace setup {

namespace {

namespace fs = std::filesystem;
namespace engine = platform::recordengine;
using records::TextField;

// A record as read from its table line.
template <typename Record>
struct Row {
  // Filled by the reader functions below and handed to the engine unchanged by InsertAll.
  Record rec;
  // The row's place in its table. It stays with the record so that a missing supplier or a refused
  // insert, found long after the table was read, can still be reported against its line.
  std::string where;
};

// Ties a table column, counted from 0, to the record field that takes its text. A reader lists its
// plain text columns this way and handles numbers, amounts and flags itself.
struct TextColumn {
  std::size_t column;
  TextField field;
};

// Carries the listed cells into the record in the order of the list and stops at the first cell
// that does not convert. Fields set before that stay set, which does no harm: ReadRecords drops
// the record when its reader fails.
template <typename Record>
bool PutTexts(Record& rec, const DemoRow& row, std::span<const TextColumn> columns, std::ostream& errors) {
  for (const TextColumn& c : columns) {
    std::string text;
    if (!Cp437Cell(row, c.column, c.field.width, text, errors)) return false;
    rec.SetText(c.field, text);
  }
  return true;
}

// Reads a whole number and refuses 0 and below. 0 has a meaning of its own in these records:
// CheckSuppliers takes supplier 0 as "no supplier", and an entry with partner 0 has no partner. An
// address numbered 0 could not be told from a missing one.
bool PositiveNumber(const DemoRow& row, std::size_t column, std::int32_t& number, std::ostream& errors) {
  if (!IntegerCell(row, column, number, errors)) return false;
  if (number > 0) return true;
  errors << row.where << ": the number must be above 0\n";
  return false;
}

// Reads every row of a table into records: read(row, rec) fills one.
template <typename Record, typename ReadRow>
bool ReadRecords(const fs::path& file, std::size_t columns, std::vector<Row<Record>>& out, std::ostream& errors,
                 ReadRow read) {
  std::vector<DemoRow> rows;
  if (!ReadDemoTable(file, columns, rows, errors)) return false;
  for (const DemoRow& row : rows) {
    Row<Record> r{Record{}, row.where};
    // Clear comes before the reader runs because a reader sets just the fields its table has. The
    // cash-book entry of an open invoice, for one, is not set by its reader and keeps what Clear
    // gave it.
    r.rec.Clear();
    // The first faulty row ends the whole table. The reader has written the message by then; rows
    // taken over earlier stay in out, so a caller must not use out after false.
    if (!read(row, r.rec)) return false;
    out.push_back(r);
  }
  return true;
}

// The number of a cost type is a text field here, not an integer, so no range is checked.
// CheckPatterns has to compare it as text for the same reason.
bool ReadCostTypes(const fs::path& file, std::vector<Row<records::CostTypeRecord>>& out, std::ostream& errors) {
  using R = records::CostTypeRecord;
  static constexpr TextColumn kTexts[] = {{0, R::kNumber}, {1, R::kName}};
  return ReadRecords(file, 2, out, errors,
                     [&](const DemoRow& row, R& rec) { return PutTexts(rec, row, kTexts, errors); });
}

bool ReadTextTemplates(const fs::path& file, std::vector<Row<records::TextTemplateRecord>>& out,
                       std::ostream& errors) {
  using R = records::TextTemplateRecord;
  // Column 0 is missing from the list because it holds the number, which goes through
  // PositiveNumber. A new column needs an entry here and a higher column count in the call below.
  static constexpr TextColumn kTexts[] = {
      {1, R::kTemplateFile}, {2, R::kDescription}, {3, R::kDocumentDirectory}, {4, R::kCommand}, {5, R::kOutput}};
  return ReadRecords(file, 6, out, errors, [&](const DemoRow& row, R& rec) {
    std::int32_t number = 0;
    if (!PositiveNumber(row, 0, number, errors)) return false;
    rec.Set(R::kNumber, number);
    return PutTexts(rec, row, kTexts, errors);
  });
}

bool ReadBookingTexts(const fs::path& file, std::vector<Row<records::BookingTextRecord>>& out, std::ostream& errors) {
  using R = records::BookingTextRecord;
  static constexpr TextColumn kTexts[] = {{1, R::kText}};
  return ReadRecords(file, 2, out, errors, [&](const DemoRow& row, R& rec) {
    const std::string& letter = row.cells[0];
    // The size is tested first, so letter[0] is not looked at for an empty cell. Lower case and
    // umlauts are refused as well.
    if (letter.size() != 1 || letter[0] < 'A' || letter[0] > 'Z') {
      errors << row.where << ": a letter A to Z expected\n";
      return false;
    }
    // The letter is stored with a blank behind it, "A" as "A ", the same two-character form as the
    // entry kinds "E " and "A ".
    rec.SetText(R::kLetter, letter + " ");
    return PutTexts(rec, row, kTexts, errors);
  });
}

bool ReadClosingTexts(const fs::path& file, std::vector<Row<records::ClosingTextRecord>>& out, std::ostream& errors) {
  using R = records::ClosingTextRecord;
  static constexpr TextColumn kTexts[] = {{2, R::kText}};
  return ReadRecords(file, 4, out, errors, [&](const DemoRow& row, R& rec) {
    const std::string& kind = row.cells[0];
    const std::string& active = row.cells[3];
    std::int32_t number = 0;
    // Kind and flag are compared with the exact cell text, so "re" or "j" is refused. Both are
    // checked before anything is put into the record.
    if (kind != "RE" && kind != "AB" && kind != "LS" && kind != "BE" && kind != "AN") {
      errors << row.where << ": a kind RE, AB, LS, BE or AN expected\n";
      return false;
    }
    if (active != "J" && active != "N") {
      errors << row.where << ": J or N expected\n";
      return false;
    }
    if (!PositiveNumber(row, 1, number, errors)) return false;
    rec.SetText(R::kKind, kind);
    rec.Set(R::kNumber, number);
    rec.SetText(R::kActive, active + " ");
    return PutTexts(rec, row, kTexts, errors);
  });
}

// Customers and suppliers share their table's columns; the fields of the
// letter salutation and the placeholder value lie apart in the two records.
template <typename Address>
bool ReadAddresses(const fs::path& file, std::vector<Row<Address>>& out, std::ostream& errors) {
  // Each instantiation builds its own list from the fields of its record type, so one table layout
  // serves both. A field that is missing in either record stops the build. Column 0, the number,
  // is set separately below.
  static constexpr TextColumn kTexts[] = {{1, Address::kSalutation},
                                          {2, Address::kShortName},
                                          {3, Address::kName1},
                                          {4, Address::kName2},
                                          {5, Address::kPostBox},
                                          {6, Address::kStreet},
                                          {7, Address::kPostcode},
                                          {8, Address::kTown},
                                          {9, Address::kTelephone},
                                          {10, Address::kTelefax},
                                          {11, Address::kLetterSalutation},
                                          {12, Address::kPlaceholderValue}};
  return ReadRecords(file, 13, out, errors, [&](const DemoRow& row, Address& rec) {
    std::int32_t number = 0;
    if (!PositiveNumber(row, 0, number, errors)) return false;
    rec.Set(Address::kNumber, number);
    return PutTexts(rec, row, kTexts, errors);
  });
}

// Columns 3, 4 and 9 are purchase price, sales price and stock, column 5 is the supplier; the rest
// are plain texts.
bool ReadArticles(const fs::path& file, std::vector<Row<records::ArticleRecord>>& out, std::ostream& errors) {
  using R = records::ArticleRecord;
  static constexpr TextColumn kTexts[] = {{0, R::kNumber},      {1, R::kDescription},      {2, R::kDescription2},
                                          {6, R::kOrderNumber}, {7, R::kOrderDescription}, {8, R::kOrderDescription2},
                                          {10, R::kUnit}};
  return ReadRecords(file, 11, out, errors, [&](const DemoRow& row, R& rec) {
    std::int64_t purchase = 0, sales = 0, stock = 0;
    std::int32_t supplier = 0;
    // An empty supplier cell is allowed: PositiveNumber is then skipped and supplier stays 0,
    // which CheckSuppliers passes over. A cell that is filled must hold a number above 0, and
    // CheckArticles later looks it up in the supplier table.
    if (!PutTexts(rec, row, kTexts, errors) || !CentsCell(row, 3, purchase, errors) ||
        !CentsCell(row, 4, sales, errors) || !CentsCell(row, 9, stock, errors) ||
        (!row.cells[5].empty() && !PositiveNumber(row, 5, supplier, errors)))
      return false;
    // The cells are read as whole hundredths and divided once here: 1250 becomes 12.5. The stock
    // is treated the same way, so it can have two decimals too; 250 is a stock of 2.5 units.
    rec.SetValue(R::kPurchasePrice, static_cast<double>(purchase) / 100.0);
    rec.SetValue(R::kSalesPrice, static_cast<double>(sales) / 100.0);
    rec.SetValue(R::kStock, static_cast<double>(stock) / 100.0);
    rec.Set(R::kSupplier, supplier);
    return true;
  });
}

// The open invoices: the day and month become the last such date on or
// before the last day of the cash book, so that they are the newest bills.
bool ReadOpenInvoices(const fs::path& file, std::chrono::year_month_day lastDay,
                      std::vector<Row<records::IncomingInvoiceRecord>>& out, std::ostream& errors) {
  using R = records::IncomingInvoiceRecord;
  static constexpr TextColumn kTexts[] = {{0, R::kNumber}, {3, R::kText}};
  return ReadRecords(file, 6, out, errors, [&](const DemoRow& row, R& rec) {
    const std::string& day = row.cells[1];
    std::int32_t supplier = 0;
    std::int64_t rate = 0, net = 0;
    // The cast to unsigned char is needed because isdigit is undefined for negative values, which
    // a char above 127 can be.
    const auto digits = [&](std::size_t at) { return std::isdigit(static_cast<unsigned char>(day[at])) != 0; };
    // The length test must stay first: digits indexes the cell without a check of its own. After
    // this test both number parts are two digits, so std::stoi below cannot throw.
    if (day.size() != 5 || day[2] != '.' || !digits(0) || !digits(1) || !digits(3) || !digits(4)) {
      errors << row.where << ": a date TT.MM expected\n";
      return false;
    }
    if (!PutTexts(rec, row, kTexts, errors) || !PositiveNumber(row, 2, supplier, errors) ||
        !CentsCell(row, 4, rate, errors) || !CentsCell(row, 5, net, errors))
      return false;
    const unsigned dd = static_cast<unsigned>(std::stoi(day.substr(0, 2)));
    const unsigned mm = static_cast<unsigned>(std::stoi(day.substr(3, 2)));
    if (dd < 1 || dd > 31 || mm < 1 || mm > 12) {
      errors << row.where << ": a date TT.MM expected\n";
      return false;
    }
    // Picks the year so that the date does not lie after lastDay. With lastDay 15.03.2024, "15.03"
    // gives 20240315, while "16.03" and "28.12" lie later in the year and give 20230316 and
    // 20231228.
    const bool thisYear = mm < unsigned(lastDay.month()) || (mm == unsigned(lastDay.month()) && dd <= unsigned(lastDay.day()));
    const int year = static_cast<int>(lastDay.year()) - (thisYear ? 0 : 1);
    char date[32];
    // Year first with leading zeros, as in the cash book: dates in this form sort correctly as
    // plain text.
    std::snprintf(date, sizeof date, "%04d%02u%02u", year, mm, dd);
    rec.SetText(R::kDate, date);
    rec.Set(R::kSupplier, supplier);
    // The rate passes through the same reading in hundredths as the amount, so 1900 is stored as
    // 19.0 percent.
    rec.SetValue(R::kVatRate, static_cast<double>(rate) / 100.0);
    rec.SetValue(R::kAmount, static_cast<double>(net) / 100.0);
    // Open invoices carry "N" and get no cash-book entry; PaidInvoice makes the ones with "J" and
    // the entry's number.
    rec.SetText(R::kPaid, "N");
    return true;
  });
}

// A memo of a customer (K) or supplier (L); " // " in the table is a line
// break.
struct Memo {
  // Decides which address table the number is looked up in and which memo file takes the text. The
  // same number can exist as customer and as supplier, so the number alone is not enough.
  bool supplier = false;
  std::int32_t number = 0;
  std::string text;  // CP437 lines with CR LF
  std::string where;
};

bool ReadMemos(const fs::path& file, std::vector<Memo>& out, std::ostream& errors) {
  std::vector<DemoRow> rows;
  if (!ReadDemoTable(file, 3, rows, errors)) return false;
  // The loop takes the rows by non-const reference because the line breaks are put into the cell
  // itself before it is converted.
  for (DemoRow& row : rows) {
    Memo memo;
    memo.where = row.where;
    if (row.cells[0] != "K" && row.cells[0] != "L") {
      errors << row.where << ": K or L expected\n";
      return false;
    }
    memo.supplier = row.cells[0] == "L";
    if (!PositiveNumber(row, 1, memo.number, errors)) return false;
    // Every round searches from the start and replaces one mark, until none is left: "a // b" with
    // 6 characters becomes a, CR, LF, b with 4. This has to come before Cp437Cell, so that the
    // length limit applies to the text as it will be stored and not to the marks.
    for (std::size_t at; (at = row.cells[2].find(" // ")) != std::string::npos;) row.cells[2].replace(at, 4, "\r\n");
    if (!Cp437Cell(row, 2, records::kMaxMemoTextLength, memo.text, errors)) return false;
    out.push_back(memo);
  }
  return true;
}

// Everything read from the source directory, gathered before the first insert, so that the tables
// can be checked against each other while the record files are still untouched. It is not constant
// during the inserts: InsertCashBook writes entry numbers into the invoices.
struct DemoTables {
  std::vector<Row<records::IncomingInvoiceRecord>> openInvoices;
  std::vector<Row<records::CostTypeRecord>> costTypes;
  std::vector<Row<records::BookingTextRecord>> bookingTexts;
  std::vector<Row<records::ClosingTextRecord>> closingTexts;
  std::vector<Row<records::CustomerRecord>> customers;
  std::vector<Row<records::SupplierRecord>> suppliers;
  std::vector<Row<records::ArticleRecord>> articles;
  std::vector<Row<records::TextTemplateRecord>> textTemplates;
  std::vector<EntryPattern> patterns;
  DemoInvoices invoices;
  std::vector<Memo> memos;
};

// Copies the records without their source lines, for the invoice functions, which take plain
// records.
template <typename Record>
std::vector<Record> Records(const std::vector<Row<Record>>& rows) {
  std::vector<Record> records;
  for (const Row<Record>& row : rows) records.push_back(row.rec);
  return records;
}

// The invoices of the months before lastDay; their prices include VAT, as
// the demo's QD.PRM 73 (BRUTTO) says.
bool ReadInvoices(const fs::path& source, std::chrono::year_month_day lastDay, DemoTables& t, std::ostream& errors) {
  // Needs the customers and articles already in t, so it can run only after ReadTables.
  return ReadDemoInvoices(source / "rechnungen.txt", lastDay, false, Records(t.customers), Records(t.articles),
                          t.invoices, errors);
}

bool ReadTables(const fs::path& source, std::chrono::year_month_day lastDay, DemoTables& t, std::ostream& errors) {
  // The chain stops at the first table with a fault, so the later ones are not read and errors
  // tells of that table alone.
  return ReadOpenInvoices(source / "eingangsrechnungen.txt", lastDay, t.openInvoices, errors) &&
         ReadCostTypes(source / "kostenarten.txt", t.costTypes, errors) &&
         ReadBookingTexts(source / "buchungstexte.txt", t.bookingTexts, errors) &&
         ReadClosingTexts(source / "abschlusstexte.txt", t.closingTexts, errors) &&
         ReadAddresses(source / "kunden.txt", t.customers, errors) &&
         ReadAddresses(source / "lieferanten.txt", t.suppliers, errors) &&
         ReadArticles(source / "artikel.txt", t.articles, errors) &&
         ReadTextTemplates(source / "textvorlagen.txt", t.textTemplates, errors) &&
         ReadEntryPatterns(source / "kassenbuch.txt", t.patterns, errors) &&
         ReadMemos(source / "notizen.txt", t.memos, errors);
}

// Works for customers and suppliers alike because both records call their number field kNumber.
template <typename Address>
std::vector<std::int32_t> Numbers(const std::vector<Row<Address>>& addresses) {
  std::vector<std::int32_t> numbers;
  for (const Row<Address>& a : addresses) numbers.push_back(a.rec.Get(Address::kNumber));
  return numbers;
}

bool Holds(const std::vector<std::int32_t>& numbers, std::int32_t number) {
  return std::find(numbers.begin(), numbers.end(), number) != numbers.end();
}

// The cost type, customers and suppliers that the patterns name are in
// their tables.
bool CheckPatterns(const DemoTables& t, std::ostream& errors) {
  const std::vector<std::int32_t> customers = Numbers(t.customers), suppliers = Numbers(t.suppliers);
  std::vector<std::string> costTypes;
  for (const auto& c : t.costTypes) {
    std::string number = c.rec.Text(records::CostTypeRecord::kNumber);
    // A record's text can come back filled up with blanks, which the pattern's cost type would not
    // match. For "8400  " the last other character is at 3, so everything from 4 on is cut. For an
    // all-blank text find_last_not_of gives npos, npos + 1 is 0, and the text becomes empty.
    costTypes.push_back(number.erase(number.find_last_not_of(' ') + 1));
  }
  for (const EntryPattern& p : t.patterns) {
    if (std::find(costTypes.begin(), costTypes.end(), p.costType) == costTypes.end()) {
      errors << p.where << ": cost type " << p.costType << " is not in the cost types\n";
      return false;
    }
    // The kind decides which table the partners belong to: customers for income, suppliers for
    // expense. A pattern without listed partners passes this loop unchecked; if it takes any
    // partner, PlanCashBook is given the numbers from these same tables.
    const bool income = p.kind == "E ";
    for (std::int32_t partner : p.partners)
      if (!Holds(income ? customers : suppliers, partner)) {
        errors << p.where << ": partner " << partner << " is not in the " << (income ? "customers" : "suppliers")
               << "\n";
        return false;
      }
  }
  return true;
}

// The suppliers that the articles and the open invoices name are in their
// table.
template <typename Record>
bool CheckSuppliers(const std::vector<std::int32_t>& suppliers, const std::vector<Row<Record>>& rows,
                    std::ostream& errors) {
  for (const auto& r : rows) {
    const std::int32_t supplier = r.rec.Get(Record::kSupplier);
    // 0 stands for an article without a supplier. An open invoice cannot have it, since its reader
    // demands a number above 0.
    if (supplier != 0 && !Holds(suppliers, supplier)) {
      errors << r.where << ": supplier " << supplier << " is not in the suppliers\n";
      return false;
    }
  }
  return true;
}

// The addresses that the memos belong to are in their tables.
bool CheckMemos(const DemoTables& t, std::ostream& errors) {
  const std::vector<std::int32_t> customers = Numbers(t.customers), suppliers = Numbers(t.suppliers);
  // The message names the table that was searched, so a memo marked K instead of L shows up as a
  // missing customer.
  for (const Memo& m : t.memos)
    if (!Holds(m.supplier ? suppliers : customers, m.number)) {
      errors << m.where << ": address " << m.number << " is not in the " << (m.supplier ? "suppliers" : "customers")
             << "\n";
      return false;
    }
  return true;
}

// Despite its name it covers the open invoices as well; both name their supplier in a field called
// kSupplier.
bool CheckArticles(const DemoTables& t, std::ostream& errors) {
  const std::vector<std::int32_t> suppliers = Numbers(t.suppliers);
  return CheckSuppliers(suppliers, t.articles, errors) && CheckSuppliers(suppliers, t.openInvoices, errors);
}

// One record file opened through the record manager for inserts only.
class FileWriter {
 public:
  // Keeps a reference to the description, not a copy, so the description must outlive the writer.
  // The callers pass the file constants of the records.
  explicit FileWriter(const records::RecordFileDescription& file) : file_(file) {}
  // A copy would share the position block, and both destructors would close the same open file.
  FileWriter(const FileWriter&) = delete;
  FileWriter& operator=(const FileWriter&) = delete;
  // Closes the file on every way out, so the functions below can return early on a fault without
  // closing anything themselves.
  ~FileWriter() { Close(); }

  bool Open(std::ostream& errors) {
    // The open call takes the file name in the key argument. The name goes into 12 bytes that
    // start as zeros: a shorter name is followed by zeros, and a longer one is cut off at 12.
    std::array<std::uint8_t, 12> name{};
    std::string_view given = file_.fileName;
    std::copy_n(given.begin(), std::min(given.size(), name.size()), name.begin());
    std::int16_t length = 0;
    const records::RecordStatus status = records::RecordManagerCall(engine::kOpOpen, block_, {}, length, name, 0);
    // Set only when the engine reports success, so that Close leaves a file alone that was not
    // opened.
    open_ = status == records::kStatusOk;
    if (!open_) errors << records::TrimmedFileName(file_) << ": does not open (status " << status << ")\n";
    return open_;
  }

  template <std::size_t Length>
  bool Insert(records::RecordBytes<Length>& rec, const std::string& where, std::ostream& errors) {
    return InsertBytes(rec.bytes, where, errors);
  }

  // Takes records of any length, which the memos need; Insert passes its fixed-length records
  // through here too. The length goes to the engine as a signed 16-bit number, so a record must
  // not be longer than 32767 bytes.
  bool InsertBytes(std::span<std::uint8_t> bytes, const std::string& where, std::ostream& errors) {
    std::int16_t length = static_cast<std::int16_t>(bytes.size());
    // The insert call is given a key buffer, but nothing here reads it afterwards.
    std::array<std::uint8_t, 255> key{};
    const records::RecordStatus status = records::RecordManagerCall(engine::kOpInsert, block_, bytes, length, key, 0);
    if (status == records::kStatusOk) return true;
    errors << where << ": " << records::TrimmedFileName(file_) << " refuses the record (status " << status << ")\n";
    return false;
  }

  void Close() {
    // Makes a second call harmless, so an explicit Close can be followed by the destructor.
    if (!open_) return;
    std::int16_t length = 0;
    records::RecordManagerCall(engine::kOpClose, block_, {}, length, {}, 0);
    open_ = false;
  }

 private:
  const records::RecordFileDescription& file_;
  // Identifies the open file to the engine. The same block has to go into the open, the inserts
  // and the close.
  records::PositionBlock block_{};
  bool open_ = false;
};

template <typename Record>
bool InsertAll(FileWriter& file, std::vector<Row<Record>>& rows, std::size_t& count, std::ostream& errors) {
  for (Row<Record>& row : rows) {
    if (!file.Insert(row.rec, row.where, errors)) return false;
    // Counted after each accepted record, so on a fault count holds the number inserted before it.
    // InsertEverything and FillCostTypes therefore count into a local value and hand it on only
    // after success.
    ++count;
  }
  return true;
}

// The invoice a supplier's expense paid: its number, date, text and
// amounts, marked paid with the entry's number.
Row<records::IncomingInvoiceRecord> PaidInvoice(const records::CashBookRecord& entry, const std::string& where) {
  using R = records::IncomingInvoiceRecord;
  using E = records::CashBookRecord;
  Row<R> invoice{R{}, where};
  invoice.rec.Clear();
  invoice.rec.SetText(R::kNumber, entry.Text(E::kInvoiceNumber));
  invoice.rec.SetText(R::kDate, entry.Text(E::kDate));
  invoice.rec.SetText(R::kText, entry.Text(E::kText));
  // Rate and amount go from field to field as stored, without the division by 100 that the table
  // cells need.
  invoice.rec.Set(R::kVatRate, entry.Get(E::kVatRate));
  invoice.rec.Set(R::kAmount, entry.Get(E::kAmount));
  invoice.rec.SetText(R::kPaid, "J");
  // The link back to the cash book. The entry must already have its number, so this is called
  // after MakeCashBookRecord and the insert.
  invoice.rec.Set(R::kCashBookEntry, entry.Get(E::kNumber));
  invoice.rec.Set(R::kSupplier, entry.Get(E::kPartner));
  return invoice;
}

// The cash book of the plan; for the demo year (not for a cash book of a
// given size) also the incoming invoices its payments to suppliers paid.
bool InsertCashBook(FileWriter& file, DemoTables& t, const DemoOptions& options, std::size_t& count,
                    std::vector<Row<records::IncomingInvoiceRecord>>& paid, std::ostream& errors) {
  const std::vector<std::int32_t> customers = Numbers(t.customers), suppliers = Numbers(t.suppliers);
  const CashBookPlan plan{options.lastDay, options.cashBookEntries, kDemoSeed};
  // Each entry points to its pattern, whose kind and source line are used below, so t.patterns
  // must not change while entries is in use.
  const std::vector<DemoEntry> entries = PlanCashBook(t.patterns, plan, customers, suppliers);
  // The booked invoices' entries (cost type of QD.PRM 35) in their place by date.
  std::vector<DemoBooking> bookings;
  // For a cash book of a given size bookings stays empty, and insertBookingsBefore then has
  // nothing to do.
  if (options.cashBookEntries == 0) bookings = BookDemoInvoices(t.invoices, Records(t.customers), "8400");
  // Runs through the bookings once across all calls of the lambda. That works only if bookings is
  // in date order, since the lambda stops at the first later one.
  std::size_t nextBooking = 0;
  const auto insertBookingsBefore = [&](const std::string& date) {
    for (; nextBooking < bookings.size(); ++nextBooking) {
      DemoBooking& booking = bookings[nextBooking];
      // Bookings of the same day go in as well, ahead of the planned entry of that day: for the
      // date 20240315 a booking of 20240315 is inserted now and one of 20240316 waits. Comparing
      // the texts is enough because the year comes first.
      if (booking.entry.Text(records::CashBookRecord::kDate) > date) return true;
      // Bookings and planned entries share one count, so the numbers run on without a gap
      // whichever source the next entry comes from: after 41 entries the next is 42.
      const auto number = static_cast<std::int32_t>(count + 1);
      booking.entry.Set(records::CashBookRecord::kNumber, number);
      if (!file.Insert(booking.entry, t.invoices.where[booking.invoice], errors)) return false;
      // The invoice learns the number of its entry here, in memory. InsertInvoices must therefore
      // run after the cash book, or the invoices would be stored without that link.
      t.invoices.invoices[booking.invoice].Set(records::InvoiceRecord::kCashBookEntry, number);
      ++count;
    }
    return true;
  };
  // Counts our invoice numbers for MakeCashBookRecord across the whole loop; setting it back would
  // give a number twice.
  int invoices = 0;
  records::CashBookRecord rec;
  for (const DemoEntry& entry : entries) {
    if (!insertBookingsBefore(entry.date)) return false;
    MakeCashBookRecord(entry, static_cast<std::int32_t>(count + 1), invoices, rec);
    if (!file.Insert(rec, entry.pattern->where, errors)) return false;
    ++count;
    // Only expenses with a supplier have an incoming invoice. Entries without a partner and all
    // income are left out.
    if (options.cashBookEntries == 0 && entry.pattern->kind == "A " && entry.partner != 0)
      paid.push_back(PaidInvoice(rec, entry.pattern->where));
  }
  // Bookings later than the last planned entry are still waiting at this point. The text sorts
  // after any real date, so all of them go in now.
  return insertBookingsBefore("99999999");
}

// The invoices with their positions and text lines (their bookings are in
// the cash book already).
bool InsertInvoices(std::array<FileWriter*, 3> files, DemoTables& t, DemoCounts& made, std::ostream& errors) {
  DemoInvoices& demo = t.invoices;
  // The invoices and their source lines are parallel lists, so one index serves both.
  for (std::size_t i = 0; i < demo.invoices.size(); ++i) {
    if (!files[0]->Insert(demo.invoices[i], demo.where[i], errors)) return false;
    ++made.invoices;
  }
  // Positions and text lines carry no source line, so a refusal can name just the table. They are
  // not counted either; made.invoices counts invoices alone.
  for (records::InvoicePositionRecord& position : demo.positions)
    if (!files[1]->Insert(position, "rechnungen.txt", errors)) return false;
  for (records::InvoiceTextRecord& text : demo.texts)
    if (!files[2]->Insert(text, "rechnungen.txt", errors)) return false;
  return true;
}

// The memo texts, after the other files are closed again (the engine keeps
// ten files open at most).
bool InsertMemos(const std::vector<Memo>& memos, std::size_t& count, std::ostream& errors) {
  FileWriter customers(records::kCustomerMemoFile), suppliers(records::kSupplierMemoFile);
  if (!customers.Open(errors) || !suppliers.Open(errors)) return false;
  for (const Memo& m : memos) {
    // A memo record is the address number followed directly by the text, without padding, so its
    // length differs from memo to memo.
    std::vector<std::uint8_t> bytes(records::kMemoNumberLength + m.text.size());
    // Writes the number with its lowest byte first: 300 is 12C in hexadecimal, so the record
    // begins with 2C and then 01. The cast to unsigned keeps the shift free of sign bits.
    for (std::size_t i = 0; i < records::kMemoNumberLength; ++i)
      bytes[i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(m.number) >> (8 * i));
    std::copy(m.text.begin(), m.text.end(), bytes.begin() + records::kMemoNumberLength);
    if (!(m.supplier ? suppliers : customers).InsertBytes(bytes, m.where, errors)) return false;
    ++count;
  }
  return true;
}

// Runs body in one transaction of the record manager: all of its inserts
// or, when it fails or the end fails, none.
template <typename Body>
bool InOneTransaction(std::ostream& errors, Body body) {
  // A body that returns false must have written its own message; this function reports only a
  // failure to begin or to end.
  if (records::RecordStatus status = records::BeginTransaction(); status != records::kStatusOk) {
    errors << "the transaction does not begin (status " << status << ")\n";
    return false;
  }
  if (!body()) {
    records::AbortTransaction();
    return false;
  }
  if (records::RecordStatus status = records::EndTransaction(); status != records::kStatusOk) {
    errors << "the transaction does not end (status " << status << ")\n";
    return false;
  }
  return true;
}

bool InsertEverything(DemoTables& t, const DemoOptions& options, DemoCounts& counts, std::ostream& errors) {
  FileWriter costTypes(records::kCostTypeFile), bookingTexts(records::kBookingTextFile),
      customers(records::kCustomerFile), suppliers(records::kSupplierFile), articles(records::kArticleFile),
      cashBook(records::kCashBookFile), incomingInvoices(records::kIncomingInvoiceFile),
      invoiceHeaders(records::kInvoiceFile), invoicePositions(records::kInvoicePositionFile),
      invoiceTexts(records::kInvoiceTextFile);
  // All files are opened before the transaction begins, so one that does not open ends the run
  // with nothing written. The writers that did open are closed by their destructors.
  for (FileWriter* f : {&costTypes, &bookingTexts, &customers, &suppliers, &articles, &cashBook, &incomingInvoices,
                        &invoiceHeaders, &invoicePositions, &invoiceTexts})
    if (!f->Open(errors)) return false;
  // Kept apart from counts, so that the caller's figures stay as they were when the transaction
  // fails.
  DemoCounts made;
  std::vector<Row<records::IncomingInvoiceRecord>> invoices;
  const bool done = InOneTransaction(errors, [&] {
    // The cash book must come before both kinds of invoices: it collects the paid incoming
    // invoices and sets the entry numbers in the outgoing ones. With a given number of entries the
    // paid list stays empty, and the last two steps are skipped, so no invoices are made at all.
    // Paid and open incoming invoices add to the same count.
    return InsertAll(costTypes, t.costTypes, made.costTypes, errors) &&
           InsertAll(bookingTexts, t.bookingTexts, made.bookingTexts, errors) &&
           InsertAll(customers, t.customers, made.customers, errors) &&
           InsertAll(suppliers, t.suppliers, made.suppliers, errors) &&
           InsertAll(articles, t.articles, made.articles, errors) &&
           InsertCashBook(cashBook, t, options, made.cashBookEntries, invoices, errors) &&
           InsertAll(incomingInvoices, invoices, made.incomingInvoices, errors) &&
           (options.cashBookEntries != 0 ||
            (InsertAll(incomingInvoices, t.openInvoices, made.incomingInvoices, errors) &&
             InsertInvoices({&invoiceHeaders, &invoicePositions, &invoiceTexts}, t, made, errors)));
  });
  if (done) counts = made;
  return done;
}

// The closing texts, like the memos after the other files are closed
// again; their table was read and checked before anything was written.
bool InsertClosingTexts(DemoTables& t, DemoCounts& counts, std::ostream& errors) {
  FileWriter closingTexts(records::kClosingTextFile);
  return closingTexts.Open(errors) && InsertAll(closingTexts, t.closingTexts, counts.closingTexts, errors);
}

}  // namespace

bool FillCostTypes(const fs::path& table, std::size_t& count, std::ostream& errors) {
  std::vector<Row<records::CostTypeRecord>> costTypes;
  // The whole table is read before the file is opened, so a faulty table leaves the file alone.
  if (!ReadCostTypes(table, costTypes, errors)) return false;
  FileWriter file(records::kCostTypeFile);
  if (!file.Open(errors)) return false;
  std::size_t made = 0;
  if (!InOneTransaction(errors, [&] { return InsertAll(file, costTypes, made, errors); })) return false;
  // Passed on only after the transaction has ended well; on any failure the caller's count is
  // unchanged.
  count = made;
  return true;
}

std::chrono::year_month_day DefaultDemoLastDay() {
  const platform::dos::DateTime now = platform::dos::CurrentDateTime();
  // Only the first part needs a chrono type: year / number gives a year and month, and that /
  // number a full date. The cash book's seed is fixed, but its dates follow this day, so runs on
  // different days give different data.
  return std::chrono::year{now.year} / now.month / now.day;
}

// The template texts the demo's templates name, copied beside the record
// files, and the directory their documents go to.
// The templates go in after the other files are closed again (a program
// keeps at most ten record files open).
bool WriteLetterFiles(const fs::path& demoSource, DemoTables& t, DemoCounts& counts, std::ostream& errors) {
  using R = records::TextTemplateRecord;
  FileWriter templates(records::kTextTemplateFile);
  if (!templates.Open(errors) || !InsertAll(templates, t.textTemplates, counts.textTemplates, errors)) return false;
  for (const Row<R>& row : t.textTemplates) {
    std::string name = row.rec.Text(R::kTemplateFile);
    // Trimmed as in CheckPatterns: the blanks that fill up the field would otherwise become part
    // of the file name.
    name.erase(name.find_last_not_of(' ') + 1);
    std::error_code ec;
    // The target is the bare name, so it is relative to the current directory, where the record
    // files are. A file of that name is replaced. With ec a failure comes back as a code and can
    // be reported with the table line instead of being thrown.
    fs::copy_file(demoSource / name, name, fs::copy_options::overwrite_existing, ec);
    if (ec) {
      errors << row.where << ": the template " << name << " cannot be copied: " << ec.message() << "\n";
      return false;
    }
    std::string dir = row.rec.Text(R::kDocumentDirectory);
    dir.erase(dir.find_last_not_of(' ') + 1);
    // Makes missing parent directories too. A directory that exists already is no error, so
    // several templates can share one.
    fs::create_directories(dir, ec);
    if (ec) {
      errors << row.where << ": the document directory " << dir << " cannot be made: " << ec.message() << "\n";
      return false;
    }
  }
  return true;
}

bool FillDemoData(const fs::path& demoSource, const DemoOptions& options, DemoCounts& counts, std::ostream& errors) {
  DemoTables tables;
  // The order counts. The invoices need the customers and articles, and the checks need every
  // table and come before the first insert. Memos, closing texts and templates follow
  // InsertEverything because its ten files are closed once it returns, which leaves the engine
  // room to open theirs.
  return ReadTables(demoSource, options.lastDay, tables, errors) && ReadInvoices(demoSource, options.lastDay, tables, errors) && CheckPatterns(tables, errors) && CheckArticles(tables, errors) &&
         CheckMemos(tables, errors) && InsertEverything(tables, options, counts, errors) &&
         InsertMemos(tables.memos, counts.memos, errors) &&
         InsertClosingTexts(tables, counts, errors) && WriteLetterFiles(demoSource, tables, counts, errors);
}

}  // namespace setup
