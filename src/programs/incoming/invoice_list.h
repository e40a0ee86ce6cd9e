// The list of incoming invoices: 15 rows over QDER.000 in date order, the
// newest at the top. Layout 1 (mask 1) shows the supplier with name and
// town, layout 2 (mask 16) the text and the paid mark; both end with the
// VAT rate and the amount, gross or net as the list shows amounts.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/real48/real48.h"
#include "shared/listwindow/list_window.h"
#include "shared/listwindow/program_list.h"

namespace programs::incoming {

struct IncomingInvoiceListRow {
  std::int32_t position;  // of the invoice in QDER.000; 0 = empty row
  char number[14];
  char date[8];           // JJJJMMTT
  char text[40];
  platform::real48::Real48 vatRate;
  platform::real48::Real48 amount;  // gross or net
  char paidMark[4];       // "  √ " when paid
  std::int32_t supplier;
  char supplierText[60];  // name " -  " town
};

using IncomingInvoiceList = listwindow::ListWindow<IncomingInvoiceListRow>;

// The list of the running program (made on first use); Reset makes a fresh
// one for a new run.
listwindow::ProgramList<IncomingInvoiceListRow>& IncomingInvoiceRows();
IncomingInvoiceList& IncomingInvoiceListWindow();

// Row n from the invoice buffer and the file's current position.
void FillIncomingInvoiceListRow(int n);
bool ScrollIncomingInvoiceList(int n);
std::int16_t IncomingInvoiceListFieldCount();

// Shows layout 2's mask when layout is 2, else layout 1's, and binds it.
void BindIncomingInvoiceListLayout(std::int16_t layout);

// The supplier's name and town as the list and the printout show them:
// Name1 trimmed, the separator, the town; empty when the supplier is not
// on file.
bool SupplierNameAndTown(std::int32_t number, std::string_view separator, bool trimTown, std::string& text);

}  // namespace programs::incoming
