// The example company of a demo data directory: cost types, booking texts
// A-Z, closing texts of the documents, customers, suppliers, articles, a
// year of cash-book entries and the incoming invoices of that year (the
// paid ones with their entries), the
// invoices of its last quarter (the booked ones with their entries), the
// letter templates with their texts and document directory, read
// from the text tables of data/demo/ and written into the empty record
// files of the current directory in one transaction.
#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <ostream>

namespace setup {

struct DemoOptions {
  std::chrono::year_month_day lastDay{};  // the cash book covers the twelve months up to this day
  std::size_t cashBookEntries = 0;  // 0: the year of the patterns; else this many entries
};

struct DemoCounts {
  std::size_t costTypes = 0, bookingTexts = 0, closingTexts = 0, customers = 0, suppliers = 0, articles = 0,
              cashBookEntries = 0, incomingInvoices = 0, invoices = 0, memos = 0, textTemplates = 0;
};

// The last day of the demo's cash book: today.
std::chrono::year_month_day DefaultDemoLastDay();

// Fills the record files of the current directory from the tables in
// demoSource. All or nothing: on any fault (a table, a reference to a
// missing partner or cost type, a refused insert) the files keep what they
// held, and errors says why.
bool FillDemoData(const std::filesystem::path& demoSource, const DemoOptions& options, DemoCounts& counts,
                  std::ostream& errors);

// The cost types of a new installation (a table like the demo's
// kostenarten.txt) into the empty cost-type file of the current directory,
// all or none; count says how many.
bool FillCostTypes(const std::filesystem::path& table, std::size_t& count, std::ostream& errors);

}  // namespace setup
