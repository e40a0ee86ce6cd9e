// What the whole incoming-invoice program shares while it runs: the list's
// layout and its net or gross amounts with the heading, how amounts are
// typed in the entry screen, the output of printed lists, the invoice and
// supplier buffers, and the ranges the print and the range delete keep
// between calls.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "shared/records/incoming_invoice_file.h"
#include "shared/records/shared_records.h"

namespace programs::incoming {

using HeadingText = std::array<char, 8>;
using DateText = std::array<char, 8>;  // JJJJMMTT

// The date as the text a record's date field holds.
inline std::string_view DateTextView(const DateText& date) { return std::string_view(date.data(), date.size()); }

enum class EntryMode { kNotSet, kGross, kNet };

struct IncomingState {
  std::int16_t listLayout = 1;  // 1..2
  std::string listOutputName = "LPT1";
  bool listNet = false;
  HeadingText listHeading{};       // "«Netto» " or "«Brutto»"
  EntryMode entryMode = EntryMode::kNotSet;
  HeadingText entryModeText{};     // blank until the mode is set
  records::IncomingInvoiceRecord invoice;  // the list's record buffer
  records::SupplierRecord supplier;
  DateText printFrom{'0', '0', '0', '0', '0', '0', '0', '0'};
  DateText printTo{'0', '0', '0', '0', '0', '0', '0', '0'};
  char printSelection = 'A';       // A all, B paid, O unpaid
  DateText deleteFrom{'0', '0', '0', '0', '0', '0', '0', '0'};
  DateText deleteTo{'0', '0', '0', '0', '0', '0', '0', '0'};
};

// The program's state; ResetIncomingState puts it back to the start
// values (gross list, entry mode not yet set).
IncomingState& Incoming();
void ResetIncomingState();

void SetListNet(bool net);
void SetEntryMode(EntryMode mode);
bool EntryIsGross();

// One read of a walk over the invoices: false on any failure, and a
// failure other than the end of the file shown in the status box.
bool ReadInvoice(std::int16_t op, records::IncomingInvoiceRecord& invoice);

// (rate / 100 + 1) x net, the gross amount of a net amount.
double GrossOf(const records::IncomingInvoiceRecord& invoice);

}  // namespace programs::incoming
