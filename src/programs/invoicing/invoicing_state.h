// What the invoicing program keeps for its run: its settings from QD.PRM,
// today's date and the invoice buffer of the entry screen.
#pragma once

#include <cstdint>
#include <string>

#include "programs/invoicing/invoice_changes.h"
#include "shared/records/invoice_records.h"

namespace programs::invoicing {

// The range and filter of the printed list, kept for the run.
struct InvoiceRange {
  std::int32_t fromNumber = 0;
  std::int32_t toNumber = 999999;
  char fromDate[8] = {'0', '0', '0', '0', '0', '0', '0', '0'};
  char toDate[8] = {'0', '0', '0', '0', '0', '0', '0', '0'};
  char filter = 'A';  // A all, B paid, O open
};

struct InvoicingState {
  std::int16_t listOrder = 0;            // key of the list: 0 number, 1 date (QD.PRM 222)
  std::string listOutputName = "LPT1";   // QD.PRM 223
  PriceRules rules;                      // QD.PRM 73 "NETTO", 240 "J"
  char today[8] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
  records::InvoiceRecord invoice{};      // the entry screen's invoice; F4 reads the copy's source here
  bool copy = false;                     // the entry screen starts from a copy of `invoice`
  std::int16_t statusChoice = 1;         // last row of the status choice
  std::int16_t lineKindChoice = 1;       // last row of the text-line kind choice
  InvoiceRange range;
};

InvoicingState& Invoicing();
void ResetInvoicingState();

// Reads the settings of QD.PRM (the list output is read by the program's
// start); what cannot be read keeps its default.
void ReadInvoicingParameters();

}  // namespace programs::invoicing
