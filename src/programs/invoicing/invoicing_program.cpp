#include "programs/invoicing/invoicing_program.h"

#include <array>
#include <string>

#include "programs/invoicing/invoice_list.h"
#include "programs/invoicing/invoice_reports.h"
#include "programs/invoicing/invoice_screen.h"
#include "programs/invoicing/invoicing_state.h"
#include "programs/invoicing/print_menu.h"
#include "shared/listwindow/list_loop.h"
#include "shared/mask/mask.h"
#include "shared/params/parameter_numbers.h"
#include "shared/program/child_program.h"
#include "shared/records/article_file.h"
#include "shared/records/booking_text_file.h"
#include "shared/records/cash_book_file.h"
#include "shared/records/closing_text_file.h"
#include "shared/records/customer_file.h"
#include "shared/records/invoice_files.h"
#include "shared/tools/discard.h"

namespace programs::invoicing {

namespace key = mask::key;

namespace {

constexpr std::int16_t kSortMask = 10;

constexpr program::ProgramFile kFiles[] = {
    {records::OpenInvoiceFile, records::CloseInvoiceFile, " Rechnungen "},
    {records::OpenInvoicePositionFile, records::CloseInvoicePositionFile, " Rech.-Pos. "},
    {records::OpenInvoiceTextFile, records::CloseInvoiceTextFile, "Rech.-Texte "},
    {records::OpenCustomerFile, records::CloseCustomerFile, "   Kunden   "},
    {records::OpenCashBookFile, records::CloseCashBookFile, " Kassenbuch "},
    {records::OpenBookingTextFile, records::CloseBookingTextFile, "Buchungstext"},
    {records::OpenArticleFile, records::CloseArticleFile, "  Artikel   "},
    {records::OpenClosingTextFileQuietly, records::CloseClosingTextFile, records::kClosingTextFile.title},
};

constexpr program::ProgramDescription kProgram{.maskFile = "QDMODFA.MSK",
                                               .parameterBase = params::kInvoicingParameterBase,
                                               .files = kFiles,
                                               .maskFileTexts = &program::kMaskFileTextsMixedCase};

void EditRow(std::int32_t& position, std::int16_t row) {
  Invoicing().copy = false;
  EditInvoice(position, row);
  records::SetInvoiceKeyNumber(Invoicing().listOrder);
}

void EditNew(std::int32_t& position, std::int16_t row) {
  EditInvoice(position, row);
  records::SetInvoiceKeyNumber(Invoicing().listOrder);
}

void NewInvoice(bool copy) {
  InvoiceList& list = InvoiceListWindow();
  if (copy) {
    if (list.RowCount() == 0) return;
    // The source into the entry buffer; an invoice that has gone opens nothing.
    if (!records::GetInvoiceDirect(list.RowAt(list.CursorRow()).position, Invoicing().invoice)) return;
  }
  Invoicing().copy = copy;
  mask::PushScreen();
  std::int32_t position = 0;
  EditNew(position, 0);
  mask::PopScreen();
  Invoicing().copy = false;
  if (position != 0) {
    list.RefillFrom(position);
  } else {
    ScrollInvoiceList(listwindow::kFromStart);
  }
}

bool ListKey(mask::KeyCode k) {
  switch (k) {
    case key::kF3: NewInvoice(false); break;
    case key::kF4: NewInvoice(true); break;
    case key::kF7: {
      mask::PushScreen();
      const bool chosen = ChooseInvoiceSortOrder();
      mask::PopScreen();
      if (chosen) {
        ScrollInvoiceList(listwindow::kFromStart);
        InvoiceListWindow().SetCursorRow(1);
      }
      break;
    }
    case key::kF5:
      mask::PushScreen();
      PrintInvoiceList();
      mask::PopScreen();
      records::SetInvoiceKeyNumber(Invoicing().listOrder);
      break;
    case key::kF9:
      mask::PushScreen();
      ShowInvoiceStatistics();
      mask::PopScreen();
      break;
    case key::kAltA: StartArticleProgram(); break;
    case key::kAltK:
      tools::DiscardFlag(program::StartChildProgram(kProgram, {"QDMODKU", records::OpenCustomerFile}));
      break;
    default: break;
  }
  return true;
}

void Prepare() {
  Invoicing().invoice.Clear();
  ResetInvoiceList();
  ReadInvoicingParameters();
}

void ShowList() {
  InvoiceListWindow().SetCursorRow(1);
  BindInvoiceList();
}

int RunList() {
  records::SetInvoiceKeyNumber(Invoicing().listOrder);
  ScrollInvoiceList(listwindow::kFromStart);
  InvoiceListWindow().Run({.entryScreen = EditRow, .programKey = ListKey});
  return program::kNormalExit;
}

}  // namespace

bool ChooseInvoiceSortOrder() {
  std::array<std::string, 2> names = {"   Nummer     ", "    Datum     "};
  mask::ShowMask(kSortMask);
  mask::BindStringField(1, names[0]);
  mask::BindStringField(2, names[1]);
  mask::DisplayFields(0);
  std::int16_t field = Invoicing().listOrder == 1 ? 2 : 1;
  for (;;) {
    const mask::KeyCode k = mask::SelectField(field);
    if (k == key::kEsc) return false;
    if (k != key::kEnter) continue;
    Invoicing().listOrder = static_cast<std::int16_t>(field - 1);
    records::SetInvoiceKeyNumber(Invoicing().listOrder);
    return true;
  }
}

void StartArticleProgram() {
  tools::DiscardFlag(program::StartChildProgram(kProgram, {"QDMODAR", records::OpenArticleFile}));
}

const program::ProgramDescription& InvoicingProgram() { return kProgram; }

void ResetInvoicingProgram() {
  ResetInvoicingState();
  ResetInvoiceList();
  ResetPrintMenu();
}

int RunInvoicingProgram() {
  return program::RunProgram(kProgram, {.prepare = Prepare, .showList = ShowList, .run = RunList});
}

}  // namespace programs::invoicing
