/*
 * Joins the invoice list, the entry screen, the printing and the child programs into one
 * ListProgram object, built on first use and then kept. Its callbacks work on shared state: the
 * list's record buffer, the entry screen's buffer and settings in Invoicing(), and the key number
 * of the invoice unit. Editing and printing may use that unit under another key, so both set it
 * back to listOrder before control returns to the list. The prepare callback reads listOrder from
 * the parameters, and beforeList puts it on the unit.
 */
#include "programs/invoicing/invoicing_program.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "programs/invoicing/invoice_list.h"
#include "programs/invoicing/invoice_reports.h"
#include "programs/invoicing/invoice_screen.h"
#include "programs/invoicing/invoicing_state.h"
#include "programs/invoicing/print_menu.h"
#include "shared/listwindow/list_loop.h"
#include "shared/listwindow/sort_order.h"
#include "shared/mask/mask.h"
#include "shared/params/parameter_numbers.h"
#include "shared/program/child_program.h"
#include "shared/program/list_program.h"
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

// Each entry pairs the open and close functions of one file with its title. The titles written out
// here are padded to 12 characters, so a new one should keep that width.
constexpr program::ProgramFile kFiles[] = {
    {records::OpenFileOf<records::InvoiceUnit>, records::CloseFileOf<records::InvoiceUnit>, " Rechnungen "},
    {records::OpenFileOf<records::InvoicePositionUnit>, records::CloseFileOf<records::InvoicePositionUnit>, " Rech.-Pos. "},
    {records::OpenFileOf<records::InvoiceTextUnit>, records::CloseFileOf<records::InvoiceTextUnit>, "Rech.-Texte "},
    {records::OpenFileOf<records::CustomerUnit>, records::CloseFileOf<records::CustomerUnit>, "   Kunden   "},
    {records::OpenFileOf<records::CashBookUnit>, records::CloseFileOf<records::CashBookUnit>, " Kassenbuch "},
    {records::OpenFileOf<records::BookingTextUnit>, records::CloseFileOf<records::BookingTextUnit>, "Buchungstext"},
    {records::OpenFileOf<records::ArticleUnit>, records::CloseFileOf<records::ArticleUnit>, "  Artikel   "},
    {records::OpenClosingTextFileQuietly, records::CloseFileOf<records::ClosingTextUnit>, records::kClosingTextFile.title},
};

constexpr program::ProgramDescription kProgram{.maskFile = "QDMODFA.MSK",
                                               .parameterBase = params::kInvoicingParameterBase,
                                               .files = kFiles,
                                               .maskFileTexts = &program::kMaskFileTextsMixedCase};

// The entry screen; a copy starts from the row's invoice, which the list
// has read into its buffer. Afterwards the list goes on under its own
// order, and after a new invoice it is filled from the stored one (from the
// start when that cannot be read).
void Edit(std::int32_t& position, std::int16_t row, bool copy, const std::function<void(int row)>& /*refillRow*/) {
  InvoicingState& s = Invoicing();
  // The entry screen gets its own copy of the record, so typing there does not change the list's
  // buffer.
  if (copy) s.invoice = InvoiceListRecord();
  s.copy = copy;
  EditInvoice(position, row);
  s.copy = false;
  records::InvoiceUnit().SetKeyNumber(s.listOrder);
  // Only a new invoice or a copy comes with row 0, and a position other than 0 then means that it
  // was stored. The read follows SetKeyNumber so that it runs under the list's key.
  if (row == 0 && position != 0 && !records::InvoiceUnit().GetDirect(position, InvoiceListRecord())) position = 0;
}

// The result is true for each key, also for one that has no case here.
bool ListKey(mask::KeyCode k) {
  switch (k) {
    case key::kF9: mask::OverSavedScreen(ShowInvoiceStatistics); break;
    case key::kAltA: StartArticleProgram(); break;
    case key::kAltK:
      // The child program is started with the customer file's open function, as
      // StartArticleProgram does with the article file's.
      tools::DiscardFlag(program::StartChildProgram(kProgram, {"QDMODKU", records::OpenFileOf<records::CustomerUnit>}));
      break;
    default: break;
  }
  return true;
}

// The callbacks capture nothing and call Invoicing() each time they run, so they see a reset state
// without the program being built again.
program::ListProgram<InvoiceListRow>& Program() {
  static program::ListProgram<InvoiceListRow> program({
      .program = &kProgram,
      .list = InvoiceRows,
      .showList = BindInvoiceList,
      .edit = Edit,
      .makesRecords = true,
      .print = [] {
        PrintInvoiceList();
        // The list reads on by this key, whatever order the printout used.
        records::InvoiceUnit().SetKeyNumber(Invoicing().listOrder);
      },
      .chooseOrder = ChooseInvoiceSortOrder,
      .key = ListKey,
      .listOutputName = []() -> std::string& { return Invoicing().listOutputName; },
      .prepare = [] {
        Invoicing().invoice.Clear();
        InvoiceListRecord().Clear();
        ReadInvoicingParameters();
      },
      .beforeList = [] { records::InvoiceUnit().SetKeyNumber(Invoicing().listOrder); },
  });
  return program;
}

}  // namespace

bool ChooseInvoiceSortOrder() {
  // The names stand in the order of the key numbers, 0 for number and 1 for date, because
  // listOrder is used directly as the key.
  static constexpr std::string_view kNames[] = {"   Nummer     ", "    Datum     "};
  return listwindow::ChooseSortOrder(kNames, records::InvoiceUnit(), Invoicing().listOrder);
}

void StartArticleProgram() {
  tools::DiscardFlag(program::StartChildProgram(kProgram, {"QDMODAR", records::OpenFileOf<records::ArticleUnit>}));
}

const program::ProgramDescription& InvoicingProgram() { return kProgram; }

void ResetInvoicingProgram() {
  // The state is replaced first; the list buffer is separate from it and needs its own Clear.
  ResetInvoicingState();
  Program().Reset();
  InvoiceListRecord().Clear();
  ResetPrintMenu();
}

int RunInvoicingProgram() { return Program().Run(); }

}  // namespace programs::invoicing
