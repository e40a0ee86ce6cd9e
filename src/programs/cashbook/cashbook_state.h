// What the whole cash-book program shares while it runs: the list's sort
// order and layout, net or gross amounts in the list and in the entry
// screen with their heading texts, the output name of printed lists, the
// key numbers for stepping through customers and suppliers, and the list's
// record buffer (the record read last, which a copy starts from). The
// evaluations read the same state.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "shared/records/shared_records.h"

namespace programs::cashbook {

inline constexpr std::size_t kHeadingLength = 10;
using HeadingText = std::array<char, kHeadingLength>;

struct CashBookState {
  std::int16_t listLayout = 1;    // 1..3
  std::int16_t sortKey = 0;       // key of QDKB.000: 0 number, 1 date, 2 partner, 3 cost type
  std::string listOutputName = "LPT1";
  bool listAmountsNet = true;
  bool entryAmountsNet = true;
  HeadingText amountHeading{};       // "«Netto»   " or "«Brutto»  "
  HeadingText amountHeadingRight{};  // "     Netto" or "    Brutto"
  HeadingText entryModeText{};       // "Netto     " or "Brutto    "
  std::int16_t customerPickKey = 0;
  std::int16_t supplierPickKey = 0;
  bool copyEntry = false;            // the next new entry copies `record`
  records::CashBookRecord record;    // the list's record buffer
};

// The program's state; ResetCashBookState puts it back to the start values
// (net in list and entry screen, layout 1, number order).
CashBookState& CashBook();
void ResetCashBookState();

// "«Netto»   " or "«Brutto»  " (CP437): the heading of net or gross amounts
// in the list and the reports.
std::string AmountHeading(bool net);

// Net or gross amounts in the list, with both headings.
void SetListAmountsNet(bool net);
// Net or gross amounts typed in the entry screen, with the mode text.
void SetEntryAmountsNet(bool net);

}  // namespace programs::cashbook
