#include "programs/cashbook/cashbook_program.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "programs/cashbook/cashbook_list.h"
#include "programs/cashbook/cashbook_state.h"
#include "programs/cashbook/entry_screen.h"
#include "programs/cashbook/evaluation_menu.h"
#include "programs/cashbook/partner_programs.h"
#include "programs/cashbook/range_delete.h"
#include "programs/display/console_text.h"
#include "shared/clock/screen_clock.h"
#include "shared/helpwindow/help_window.h"
#include "shared/listwindow/list_loop.h"
#include "shared/mask/mask.h"
#include "shared/params/parameter_file.h"
#include "shared/params/parameter_numbers.h"
#include "shared/records/booking_text_file.h"
#include "shared/records/cash_book_file.h"
#include "shared/records/cost_type_file.h"
#include "shared/records/customer_file.h"
#include "shared/records/supplier_file.h"
#include "shared/tools/discard.h"
#include "shared/tools/print_settings.h"
#include "shared/tools/question_box.h"

namespace programs::cashbook {

namespace key = mask::key;

namespace {

constexpr std::int16_t kFrameMask = 11;
constexpr std::int16_t kSortMask = 10;
constexpr std::int16_t kFileMessageMask = 6;
constexpr int kClockRow = 1;
constexpr int kClockColumn = 60;
constexpr mask::KeyCode kCtrlB = 2;
constexpr mask::KeyCode kCtrlN = 14;
constexpr int kBase = params::kCashBookParameterBase;
constexpr int kListNetParameter = kBase + 11;   // "NETTO": the list shows net amounts
constexpr int kEntryNetParameter = kBase + 12;  // "NETTO": amounts are typed net

const char* const kMainFile = params::kMainParameterFile;

bool ReadNetFlag(int number) {
  std::string text = "NETTO";
  tools::DiscardFlag(params::ReadParameter(kMainFile, number, text));
  return text == "NETTO";
}

void ReadProgramParameters() {
  CashBookState& s = CashBook();
  tools::DiscardFlag(params::ReadParameter(kMainFile, kBase + params::ListLayoutParameter, s.listLayout));
  tools::DiscardFlag(params::ReadParameter(kMainFile, kBase + params::ListOrderParameter, s.sortKey));
  s.sortKey = records::CashBookUnit().CheckedKeyNumber(s.sortKey);
  tools::DiscardFlag(params::ReadParameter(kMainFile, kBase + params::ListOutputParameter, s.listOutputName));
  SetListAmountsNet(ReadNetFlag(kListNetParameter));
  SetEntryAmountsNet(ReadNetFlag(kEntryNetParameter));
}

void ReadPickKeys() {
  CashBookState& s = CashBook();
  tools::DiscardFlag(params::ReadParameter(kMainFile, params::CustomerPickKeyParameter, s.customerPickKey));
  tools::DiscardFlag(params::ReadParameter(kMainFile, params::SupplierPickKeyParameter, s.supplierPickKey));
  s.customerPickKey = records::CustomerUnit().CheckedKeyNumber(s.customerPickKey);
  s.supplierPickKey = records::SupplierUnit().CheckedKeyNumber(s.supplierPickKey);
}

// The mask file's failure, written as a console program writes a line.
void ReportMaskFile(std::int16_t result) {
  static constexpr std::array<std::string_view, 4> kTexts = {
      "ungen\x81gend HSP-Reserven", "Maskendatei nicht gefunden", "Maskendatei ist keine TORVAN-Datei",
      "Maskendatei fehlerhaft"};
  const auto index = static_cast<std::size_t>(result - 1);
  if (index < kTexts.size()) display::WriteConsoleText(std::string(kTexts[index]) + "\r\n");
}

struct RecordFile {
  bool (*open)();
  std::string_view title;
};
constexpr std::array<RecordFile, 5> kRecordFiles = {{
    {records::OpenCashBookFile, " Kassenbuch "},
    {records::OpenCostTypeFile, "Kostenarten "},
    {records::OpenBookingTextFile, "Buchungstext"},
    {records::OpenCustomerFile, "   Kunden   "},
    {records::OpenSupplierFile, "Lieferanten "},
}};

bool OpenRecordFiles() {
  for (const RecordFile& file : kRecordFiles) {
    if (file.open()) continue;
    tools::ShowMessageMask(kFileMessageMask, file.title);
    return false;
  }
  return true;
}

// Fills the list again from row 1's entry (from the newest entry when it
// can no longer be read).
void RefillFromTopRow() {
  CashBookList& list = CashBookListWindow();
  if (list.RowCount() > 0)
    list.RefillFrom(list.RowAt(1).position);
  else
    ScrollCashBookList(listwindow::kFromStart);
}

// F10: the next layout, the highlight on the same row.
void NextLayout() {
  CashBookList& list = CashBookListWindow();
  const int row = list.CursorRow();
  BindCashBookListLayout(static_cast<std::int16_t>(CashBook().listLayout % 3 + 1));
  RefillFromTopRow();
  list.SetCursorRow(row);
}

// Ctrl-B / Ctrl-N: the rows again with gross or net amounts.
void ShowAmountsNet(bool net) {
  CashBookList& list = CashBookListWindow();
  const int row = list.CursorRow();
  SetListAmountsNet(net);
  RefillFromTopRow();
  list.SetCursorRow(row);
}

// The entry screen for a row: afterwards the row shows the entry as it is
// now (read again by its position), or the list starts again when it has
// gone.
void EditRow(std::int32_t& position, std::int16_t row) {
  CashBook().copyEntry = false;
  EditCashBookEntry(position, row);
  records::SetCashBookKeyNumber(CashBook().sortKey);
  if (position == 0) return;
  if (records::GetCashBookDirect(position, CashBook().record))
    FillCashBookListRow(row);
  else
    position = 0;
}

void EditNewEntry(std::int32_t& position, std::int16_t row) {
  EditCashBookEntry(position, row);
  records::SetCashBookKeyNumber(CashBook().sortKey);
}

void NewEntry(bool copy) {
  CashBook().copyEntry = copy;
  listwindow::NewRecordEntry(CashBookListWindow().Window(), EditNewEntry, copy);
  CashBook().copyEntry = false;
}

bool ListKey(mask::KeyCode k) {
  CashBookList& list = CashBookListWindow();
  switch (k) {
    case key::kF3: NewEntry(false); break;
    case key::kF4: NewEntry(true); break;
    case key::kF7:
      mask::PushScreen();
      {
        const bool chosen = ChooseCashBookSortOrder();
        mask::PopScreen();
        if (chosen) {
          ScrollCashBookList(listwindow::kFromStart);
          list.SetCursorRow(1);
        }
      }
      break;
    case key::kF8:
      mask::PushScreen();
      DeleteEntryRange();
      records::SetCashBookKeyNumber(CashBook().sortKey);
      mask::PopScreen();
      ScrollCashBookList(listwindow::kFromStart);
      mask::FlushKeyboard();
      break;
    case key::kF9:
      mask::PushScreen();
      RunEvaluationMenu();
      records::SetCashBookKeyNumber(CashBook().sortKey);
      mask::PopScreen();
      break;
    case key::kF10: NextLayout(); break;
    case kCtrlB: ShowAmountsNet(false); break;
    case kCtrlN: ShowAmountsNet(true); break;
    case key::kAltK: StartCustomerProgram(); break;
    case key::kAltL: StartSupplierProgram(); break;
    default: break;
  }
  return true;
}

}  // namespace

bool ChooseCashBookSortOrder() {
  static const std::array<std::string, 4> kNames = {"   Nummer     ", "    Datum     ", " Kunde/Liefer.",
                                                    "  Kostenart   "};
  std::array<std::string, 4> names = {kNames[0], kNames[1], kNames[2], kNames[3]};
  mask::ShowMask(kSortMask);
  for (std::int16_t i = 0; i < 4; ++i) mask::BindStringField(static_cast<std::int16_t>(i + 1), names[i]);
  mask::DisplayFields(0);
  CashBookState& s = CashBook();
  std::int16_t field = s.sortKey >= 0 && s.sortKey <= 3 ? static_cast<std::int16_t>(s.sortKey + 1) : 1;
  for (;;) {
    const mask::KeyCode k = mask::SelectField(field);
    if (k == key::kEsc) return false;
    if (k != key::kEnter) continue;
    s.sortKey = static_cast<std::int16_t>(field - 1);
    records::SetCashBookKeyNumber(s.sortKey);
    return true;
  }
}

void ShutDownCashBook() {
  records::CloseCashBookFile();
  records::CloseCostTypeFile();
  records::CloseBookingTextFile();
  records::CloseCustomerFile();
  records::CloseSupplierFile();
  screenclock::StopClock();
  mask::ShowMask(0);
  mask::PopScreen();
  mask::CloseMaskFile();
}

void ResetCashBookProgram() {
  ResetCashBookState();
  ResetCashBookList();
  ResetEntryRange();
}

int RunCashBookProgram() {
  records::InitCashBookUnit();
  records::InitCostTypeUnit();
  records::InitSupplierUnit();
  records::InitCustomerUnit();
  records::InitBookingTextUnit();
  tools::ReadPrintSettings();
  screenclock::InstallClockExit();

  records::ClearCashBookRecord(CashBook().record);
  ClearCashBookList();
  ReadProgramParameters();

  const std::int16_t opened = mask::OpenMaskFile("QDMODKB.MSK");
  if (opened != mask::kMaskFileOpened) {
    ReportMaskFile(opened);
    return 0;
  }
  mask::KeyHook() = helpwindow::HelpHotKey;
  mask::ShowMask(kFrameMask);
  CashBookListWindow().SetCursorRow(1);
  BindCashBookListLayout(CashBook().listLayout);
  screenclock::StartClock(kClockRow, kClockColumn);
  tools::ShowCompanyName(0, 25);
  if (!OpenRecordFiles()) {
    ShutDownCashBook();
    return 0;
  }
  ReadPickKeys();
  mask::ExitKeys().set(kCtrlB);
  mask::ExitKeys().set(kCtrlN);
  records::SetCashBookKeyNumber(CashBook().sortKey);
  ScrollCashBookList(listwindow::kFromStart);
  CashBookListWindow().Run({.entryScreen = EditRow, .programKey = ListKey});
  ShutDownCashBook();
  return 0;
}

}  // namespace programs::cashbook
