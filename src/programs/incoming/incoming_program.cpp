/*
 * Ties the incoming-invoice list to the shared list program. kProgram names the mask file, the
 * record files and the exit keys, and Program() adds the callbacks that draw, edit, print and
 * answer the list's own keys. The callbacks all work on the one IncomingState and the one list
 * window, so a change of layout or amount kind goes into the state first and then into the rows.
 */
#include "programs/incoming/incoming_program.h"

#include <cstdint>
#include <string>

#include "programs/incoming/entry_screen.h"
#include "programs/incoming/incoming_state.h"
#include "programs/incoming/invoice_list.h"
#include "programs/incoming/invoice_print.h"
#include "programs/incoming/range_delete.h"
#include "programs/incoming/unpaid_totals.h"
#include "shared/listwindow/list_loop.h"
#include "shared/mask/mask.h"
#include "shared/params/parameter_file.h"
#include "shared/params/parameter_numbers.h"
#include "shared/program/child_program.h"
#include "shared/program/list_program.h"
#include "shared/records/booking_text_file.h"
#include "shared/records/cash_book_file.h"
#include "shared/records/cost_type_file.h"
#include "shared/records/incoming_invoice_file.h"
#include "shared/records/supplier_file.h"
#include "shared/tools/discard.h"

namespace programs::incoming {

namespace key = mask::key;

namespace {

constexpr int kBase = params::kIncomingInvoiceParameterBase;

const char* const kMainFile = params::kMainParameterFile;

// Read results are dropped, so a missing parameter does not stop the start. Only the exact text
// "NETTO" gives a net list, anything else a gross one. The entry mode is left unset on purpose:
// the entry screen reads its own parameter when it finds kNotSet.
void ReadProgramParameters() {
  IncomingState& s = Incoming();
  tools::DiscardFlag(params::ReadParameter(kMainFile, kBase + params::ListLayoutParameter, s.listLayout));
  std::string text;
  tools::DiscardFlag(params::ReadParameter(kMainFile, params::IncomingListNetParameter, text));
  SetListNet(text == "NETTO");
  SetEntryMode(EntryMode::kNotSet);
}

// Each label is exactly 12 characters, blanks included; keep that width when adding a file.
constexpr program::ProgramFile kFiles[] = {
    {records::OpenFileOf<records::IncomingInvoiceUnit>, records::CloseFileOf<records::IncomingInvoiceUnit>, "Eing.-Rechn."},
    {records::OpenFileOf<records::SupplierUnit>, records::CloseFileOf<records::SupplierUnit>, "Lieferanten "},
    {records::OpenFileOf<records::BookingTextUnit>, records::CloseFileOf<records::BookingTextUnit>, "Buchungstext"},
    {records::OpenFileOf<records::CashBookUnit>, records::CloseFileOf<records::CashBookUnit>, " Kassenbuch "},
    {records::OpenFileOf<records::CostTypeUnit>, records::CloseFileOf<records::CostTypeUnit>, " Kostenarten"},
};
// ListKey answers these two keys itself, with gross and net amounts.
constexpr mask::KeyCode kExitKeys[] = {key::kCtrlB, key::kCtrlN};

constexpr program::ProgramDescription kProgram{.maskFile = "QDMODER.MSK",
                                               .parameterBase = kBase,
                                               .files = kFiles,
                                               .exitKeys = kExitKeys,
                                               .maskFileTexts = &program::kMaskFileTextsMixedCase};

// The rows again from row 1's invoice, the highlight on the same row.
void RefillKeepingCursor() {
  IncomingInvoiceList& list = IncomingInvoiceListWindow();
  // The row is noted before the refill and set again after it, so the highlight does not depend on
  // where the refill leaves it.
  const int row = list.CursorRow();
  // Row 1 exists only in a list that has rows; an empty list is read from the start instead.
  if (list.RowCount() > 0)
    list.RefillFrom(list.RowAt(1).position);
  else
    ScrollIncomingInvoiceList(listwindow::kFromStart);
  list.SetCursorRow(row);
}

void ShowListNet(bool net) {
  // FillRow looks at the net flag while it works out each amount, so the flag must change before
  // the refill. Binding the fields again would only show the old amounts.
  SetListNet(net);
  RefillKeepingCursor();
}

// F10: the other layout; rows and highlight stay.
void NextLayout() {
  IncomingInvoiceList& list = IncomingInvoiceListWindow();
  const int row = list.CursorRow();
  // Layout 1 goes to 2 and 2 back to 1. The bind function stores the new number in the state,
  // which the next F10 starts from.
  BindIncomingInvoiceListLayout(Incoming().listLayout == 1 ? 2 : 1);
  list.SetCursorRow(row);
}

bool ListKey(mask::KeyCode k) {
  switch (k) {
    case key::kF8:
      // The range delete may remove the invoices now in the rows, so the list is read from the
      // start instead of from row 1's position.
      mask::OverSavedScreen(DeleteIncomingInvoiceRange);
      ScrollIncomingInvoiceList(listwindow::kFromStart);
      break;
    case key::kF9: mask::OverSavedScreen(ShowUnpaidInvoiceTotals); break;
    case key::kF10: NextLayout(); break;
    case key::kCtrlB: ShowListNet(false); break;
    case key::kCtrlN: ShowListNet(true); break;
    case key::kAltL: tools::DiscardFlag(program::StartChildProgram(kProgram, {"QDMODLI", records::OpenFileOf<records::SupplierUnit>})); break;
    default: break;
  }
  return true;
}

// The entry screen refills its row itself.
void Edit(std::int32_t& position, std::int16_t row, bool copy, const std::function<void(int row)>& /*refillRow*/) {
  // The position is passed on by reference, so the list learns of an insert or a delete made in
  // the screen.
  EditIncomingInvoice(position, row, copy);
}

program::ListProgram<IncomingInvoiceListRow>& Program() {
  // Built at the first call and kept. The callbacks fetch the state each time they run, so a reset
  // of the state needs no new list program.
  static program::ListProgram<IncomingInvoiceListRow> program({
      .program = &kProgram,
      .list = IncomingInvoiceRows,
      .showList = [] { BindIncomingInvoiceListLayout(Incoming().listLayout); },
      .edit = Edit,
      .makesRecords = true,
      .print = PrintIncomingInvoiceList,
      .key = ListKey,
      .listOutputName = []() -> std::string& { return Incoming().listOutputName; },
      .prepare = [] {
        // The reset has to come first: it puts back layout 1 and the gross list and would wipe out
        // parameters already read.
        ResetIncomingState();
        ReadProgramParameters();
      },
  });
  return program;
}

}  // namespace

void ShutDownIncomingInvoices() { program::ShutDownProgram(kProgram); }

void ResetIncomingInvoiceProgram() {
  ResetIncomingState();
  Program().Reset();
}

int RunIncomingInvoiceProgram() { return Program().Run(); }

}  // namespace programs::incoming
