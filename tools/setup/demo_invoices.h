// The invoices of the example company (data/demo/rechnungen.txt): headers,
// article and text positions, statuses with their dunning dates, and for
// the booked ones the income entry of the cash book that the booking makes.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "shared/records/article_record.h"
#include "shared/records/invoice_records.h"
#include "shared/records/shared_records.h"

namespace setup {

struct DemoInvoices {
  std::vector<records::InvoiceRecord> invoices;
  std::vector<records::InvoicePositionRecord> positions;
  std::vector<records::InvoiceTextRecord> texts;
  // Per invoice: the payment date (JJJJMMTT) of a booked one, else empty.
  std::vector<std::string> bookedOn;
  std::vector<std::string> where;  // table line of each invoice
};

// Reads the table; a day TT.MM is the last one on or before lastDay, and a
// price 0 takes the article's sales price. The net of
// each invoice is the sum of its positions' rounded nets (prices with VAT
// unless netPrices). False with a message on any fault, a customer or an
// article that is not in its table among them.
bool ReadDemoInvoices(const std::filesystem::path& file, std::chrono::year_month_day lastDay, bool netPrices,
                      const std::vector<records::CustomerRecord>& customers,
                      const std::vector<records::ArticleRecord>& articles, DemoInvoices& out, std::ostream& errors);

// The income entry of a booked invoice as the booking writes it, dated the
// day it was paid; the number comes when it takes its place in the cash book.
struct DemoBooking {
  records::CashBookRecord entry;
  std::size_t invoice;  // index into DemoInvoices::invoices
};

// The bookings of the booked invoices in date order.
std::vector<DemoBooking> BookDemoInvoices(const DemoInvoices& demo, const std::vector<records::CustomerRecord>& customers,
                                          const std::string& costType);

}  // namespace setup
