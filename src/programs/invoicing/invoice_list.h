// The invoicing list: 15 rows over QDF1.000, newest first in the order of
// the list's key (number or date), each row number (mod 100000), date,
// customer "name - town", status text, cash-book entry, VAT rate and gross.
#pragma once

#include <cstdint>

#include "platform/real48/real48.h"
#include "shared/listwindow/list_window.h"
#include "shared/listwindow/program_list.h"
#include "shared/records/invoice_records.h"

namespace programs::invoicing {

struct InvoiceListRow {
  std::int32_t position;  // of the invoice in QDF1.000; 0 = empty row
  std::int32_t number;    // mod 100000
  char date[8];
  std::int32_t customer;
  std::int32_t cashBookEntry;
  char customerText[40];
  char statusText[4];
  platform::real48::Real48 vatRate;
  platform::real48::Real48 gross;
};

using InvoiceList = listwindow::ListWindow<InvoiceListRow>;

// The list, made on first use (the program's template resets it).
listwindow::ProgramList<InvoiceListRow>& InvoiceRows();
InvoiceList& InvoiceListWindow();
// The list's read buffer (the window reads the records into it).
records::InvoiceRecord& InvoiceListRecord();

// "bez." for paid, L, F, M1-M3 as they stand, blanks for anything else.
void InvoiceStatusText(const records::InvoiceRecord& invoice, char (&text)[4]);

// Shows the list mask and binds the rows.
void BindInvoiceList();
bool ScrollInvoiceList(int n);
// Row n from the invoice at position (read again), when it can be read.
void RefillInvoiceListRow(int n, std::int32_t position);

}  // namespace programs::invoicing
