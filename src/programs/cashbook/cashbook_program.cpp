/*
 * Runs the cash-book list as a program: it describes the files and exit keys, reads the settings
 * and supplies the callbacks with which ListProgram drives the list. The prepare step loads the
 * layout, the sort key and the net or gross choices into the shared state; beforeList then puts
 * the cash-book file on that key. While the list runs, Edit opens entries and ListKey handles the
 * special keys. The entry screen, the range deletion and the evaluations may change the file's
 * key, so the list's key is set again after each of them.
 */
#include "programs/cashbook/cashbook_program.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "programs/cashbook/cashbook_list.h"
#include "programs/cashbook/cashbook_state.h"
#include "programs/cashbook/entry_screen.h"
#include "programs/cashbook/evaluation_menu.h"
#include "programs/cashbook/partner_programs.h"
#include "programs/cashbook/range_delete.h"
#include "shared/listwindow/list_loop.h"
#include "shared/listwindow/sort_order.h"
#include "shared/mask/mask.h"
#include "shared/params/parameter_file.h"
#include "shared/params/parameter_numbers.h"
#include "shared/program/list_program.h"
#include "shared/records/booking_text_file.h"
#include "shared/records/cash_book_file.h"
#include "shared/records/cost_type_file.h"
#include "shared/records/customer_file.h"
#include "shared/records/supplier_file.h"
#include "shared/tools/discard.h"

namespace programs::cashbook {

namespace key = mask::key;

namespace {

// The empty list's prompt names F3; mask 5 is the one of the pick lists,
// where only Esc and other keys act.
constexpr std::int16_t kEmptyListMask = 14;
constexpr int kBase = params::kCashBookParameterBase;

const char* const kMainFile = params::kMainParameterFile;

// The text starts as NETTO, so net stays the choice when reading leaves it unchanged; any other
// text means gross.
bool ReadNetFlag(int number) {
  std::string text = "NETTO";
  tools::DiscardFlag(params::ReadParameter(kMainFile, number, text));
  return text == "NETTO";
}

void ReadProgramParameters() {
  CashBookState& s = CashBook();
  // Layout and order are counted from kBase, the two net flags are not. The layout needs no check
  // here, because BindCashBookListLayout turns anything but 2 and 3 into 1.
  tools::DiscardFlag(params::ReadParameter(kMainFile, kBase + params::ListLayoutParameter, s.listLayout));
  tools::DiscardFlag(params::ReadParameter(kMainFile, kBase + params::ListOrderParameter, s.sortKey));
  // The stored number is passed through the file's own check before it is used as a key.
  s.sortKey = records::CashBookUnit().CheckedKeyNumber(s.sortKey);
  // Set through the function and not the member, so that the headings change with the flag.
  SetListAmountsNet(ReadNetFlag(params::ListNetParameter));
  SetEntryAmountsNet(ReadNetFlag(params::EntryNetParameter));
}

void ReadPickKeys() {
  CashBookState& s = CashBook();
  tools::DiscardFlag(params::ReadParameter(kMainFile, params::CustomerPickKeyParameter, s.customerPickKey));
  tools::DiscardFlag(params::ReadParameter(kMainFile, params::SupplierPickKeyParameter, s.supplierPickKey));
  // Each pick key is checked against its own file, as customers and suppliers have separate keys.
  s.customerPickKey = records::CustomerUnit().CheckedKeyNumber(s.customerPickKey);
  s.supplierPickKey = records::SupplierUnit().CheckedKeyNumber(s.supplierPickKey);
}

constexpr program::ProgramFile kFiles[] = {
    {records::OpenFileOf<records::CashBookUnit>, records::CloseFileOf<records::CashBookUnit>, " Kassenbuch "},
    {records::OpenFileOf<records::CostTypeUnit>, records::CloseFileOf<records::CostTypeUnit>, "Kostenarten "},
    {records::OpenFileOf<records::BookingTextUnit>, records::CloseFileOf<records::BookingTextUnit>, "Buchungstext"},
    {records::OpenFileOf<records::CustomerUnit>, records::CloseFileOf<records::CustomerUnit>, "   Kunden   "},
    {records::OpenFileOf<records::SupplierUnit>, records::CloseFileOf<records::SupplierUnit>, "Lieferanten "},
};
constexpr mask::KeyCode kExitKeys[] = {key::kCtrlB, key::kCtrlN};

constexpr program::ProgramDescription kProgram{
    .maskFile = "QDMODKB.MSK", .parameterBase = kBase, .files = kFiles, .exitKeys = kExitKeys};

// Fills the list again from row 1's entry (from the newest entry when it
// can no longer be read).
void RefillFromTopRow() {
  CashBookList& list = CashBookListWindow();
  // Row 1 exists only when the list has rows; an empty list is filled from the start.
  if (list.RowCount() > 0)
    list.RefillFrom(list.RowAt(1).position);
  else
    ScrollCashBookList(listwindow::kFromStart);
}

// F10: the next layout, the highlight on the same row.
void NextLayout() {
  CashBookList& list = CashBookListWindow();
  const int row = list.CursorRow();
  // Goes round in the order 1, 2, 3, 1: for layout 3 the remainder is 0 and the result 1.
  BindCashBookListLayout(static_cast<std::int16_t>(CashBook().listLayout % 3 + 1));
  // Needed because FillRow looks names up only for the current layout; the highlight is put back
  // afterwards, as refilling may move it.
  RefillFromTopRow();
  list.SetCursorRow(row);
}

// Ctrl-B / Ctrl-N: the rows again with gross or net amounts.
void ShowAmountsNet(bool net) {
  CashBookList& list = CashBookListWindow();
  const int row = list.CursorRow();
  // Has to come before the refill, since FillRow reads the flag; the entry screen's own setting is
  // not changed.
  SetListAmountsNet(net);
  RefillFromTopRow();
  list.SetCursorRow(row);
}

// The entry screen; afterwards the list goes on in its own order, and a
// row shows the entry as it is now (read again by its position), or the
// list starts again when it has gone.
void Edit(std::int32_t& position, std::int16_t row, bool copy, const std::function<void(int row)>& /*refillRow*/) {
  // The flag holds for this one call; left set, it would also apply to the next edit.
  CashBook().copyEntry = copy;
  EditCashBookEntry(position, row);
  CashBook().copyEntry = false;
  records::CashBookUnit().SetKeyNumber(CashBook().sortKey);
  if (row == 0 || position == 0) return;
  // Reads into the state's record, the buffer from which FillCashBookListRow takes the row.
  if (records::CashBookUnit().GetDirect(position, CashBook().record))
    FillCashBookListRow(row);
  else
    position = 0;
}

// run, which may change the cash-book file's key; afterwards the file is
// on the list's key again.
void OnListKey(void (*run)()) {
  run();
  records::CashBookUnit().SetKeyNumber(CashBook().sortKey);
}

bool ListKey(mask::KeyCode k) {
  switch (k) {
    case key::kF8:
      mask::OverSavedScreen([] { OnListKey(DeleteEntryRange); });
      // The entry in row 1 may be among those deleted, so the list starts again instead of
      // refilling from it.
      ScrollCashBookList(listwindow::kFromStart);
      mask::FlushKeyboard();
      break;
    case key::kF9: mask::OverSavedScreen([] { OnListKey(RunEvaluationMenu); }); break;
    case key::kF10: NextLayout(); break;
    case key::kCtrlB: ShowAmountsNet(false); break;
    case key::kCtrlN: ShowAmountsNet(true); break;
    case key::kAltK: StartCustomerProgram(); break;
    case key::kAltL: StartSupplierProgram(); break;
    default: break;
  }
  return true;
}

program::ListProgram<CashBookListRow>& Program() {
  static program::ListProgram<CashBookListRow> program({
      .program = &kProgram,
      .list = CashBookRows,
      .showList = [] { BindCashBookListLayout(CashBook().listLayout); },
      .edit = Edit,
      .makesRecords = true,
      .chooseOrder = ChooseCashBookSortOrder,
      .key = ListKey,
      .listOutputName = []() -> std::string& { return CashBook().listOutputName; },
      .prepare = [] {
        records::CashBookUnit().ClearRecord(CashBook().record);
        ReadProgramParameters();
      },
      .beforeList = [] {
        ReadPickKeys();
        // Uses the sort key that prepare has read and checked, so prepare must have run before.
        records::CashBookUnit().SetKeyNumber(CashBook().sortKey);
      },
      .emptyListMask = kEmptyListMask,
  });
  return program;
}

}  // namespace

bool ChooseCashBookSortOrder() {
  // The names stand in the order of the file's keys, number first and then date; each is 14
  // characters wide.
  static constexpr std::string_view kNames[] = {"   Nummer     ", "    Datum     ", " Kunde/Liefer.", "  Kostenart   "};
  return listwindow::ChooseSortOrder(kNames, records::CashBookUnit(), CashBook().sortKey);
}

void ShutDownCashBook() { program::ShutDownProgram(kProgram); }

void ResetCashBookProgram() {
  ResetCashBookState();
  Program().Reset();
  ResetEntryRange();
}

const program::ProgramDescription& CashBookProgram() { return kProgram; }

int RunCashBookProgram() { return Program().Run(); }

}  // namespace programs::cashbook
