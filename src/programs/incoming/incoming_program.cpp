#include "programs/incoming/incoming_program.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/console/console.h"
#include "platform/dos/process.h"
#include "programs/display/console_text.h"
#include "programs/incoming/entry_screen.h"
#include "programs/incoming/incoming_state.h"
#include "programs/incoming/invoice_list.h"
#include "programs/incoming/invoice_print.h"
#include "programs/incoming/range_delete.h"
#include "programs/incoming/unpaid_totals.h"
#include "shared/clock/screen_clock.h"
#include "shared/helpwindow/help_window.h"
#include "shared/listwindow/list_loop.h"
#include "shared/mask/mask.h"
#include "shared/params/parameter_file.h"
#include "shared/params/parameter_numbers.h"
#include "shared/records/booking_text_file.h"
#include "shared/records/cash_book_file.h"
#include "shared/records/cost_type_file.h"
#include "shared/records/incoming_invoice_file.h"
#include "shared/records/supplier_file.h"
#include "shared/tools/discard.h"
#include "shared/tools/print_settings.h"
#include "shared/tools/question_box.h"

namespace programs::incoming {

namespace key = mask::key;

namespace {

constexpr std::int16_t kFrameMask = 11;
constexpr std::int16_t kFileMessageMask = 6;
constexpr int kClockRow = 1;
constexpr int kClockColumn = 60;
constexpr mask::KeyCode kCtrlB = 2;
constexpr mask::KeyCode kCtrlN = 14;
constexpr int kBase = params::kIncomingInvoiceParameterBase;

const char* const kMainFile = params::kMainParameterFile;

void ReadProgramParameters() {
  IncomingState& s = Incoming();
  tools::DiscardFlag(params::ReadParameter(kMainFile, kBase + params::ListLayoutParameter, s.listLayout));
  tools::DiscardFlag(params::ReadParameter(kMainFile, kBase + params::ListOutputParameter, s.listOutputName));
  std::string text;
  tools::DiscardFlag(params::ReadParameter(kMainFile, params::IncomingListNetParameter, text));
  SetListNet(text == "NETTO");
  SetEntryMode(EntryMode::kNotSet);
}

// The mask file's failure, written as a console program writes a line.
void ReportMaskFile(std::int16_t result) {
  static constexpr std::array<std::string_view, 4> kTexts = {
      "ungen\x81gend HSP-Reserven", "Maskendatei nicht gefunden", "Maskendatei ist keine Torvan-Datei",
      "Maskendatei fehlerhaft"};
  const auto index = static_cast<std::size_t>(result - 1);
  if (index < kTexts.size()) display::WriteConsoleText(std::string(kTexts[index]) + "\r\n");
}

struct RecordFile {
  bool (*open)();
  void (*close)();
  std::string_view title;
};
constexpr std::array<RecordFile, 5> kRecordFiles = {{
    {records::OpenIncomingInvoiceFile, records::CloseIncomingInvoiceFile, "Eing.-Rechn."},
    {records::OpenSupplierFile, records::CloseSupplierFile, "Lieferanten "},
    {records::OpenBookingTextFile, records::CloseBookingTextFile, "Buchungstext"},
    {records::OpenCashBookFile, records::CloseCashBookFile, " Kassenbuch "},
    {records::OpenCostTypeFile, records::CloseCostTypeFile, " Kostenarten"},
}};

bool OpenRecordFiles() {
  for (const RecordFile& file : kRecordFiles) {
    if (file.open()) continue;
    tools::ShowMessageMask(kFileMessageMask, file.title);
    return false;
  }
  return true;
}

// The rows again from row 1's invoice, the highlight on the same row.
void RefillKeepingCursor() {
  IncomingInvoiceList& list = IncomingInvoiceListWindow();
  const int row = list.CursorRow();
  if (list.RowCount() > 0)
    list.RefillFrom(list.RowAt(1).position);
  else
    ScrollIncomingInvoiceList(listwindow::kFromStart);
  list.SetCursorRow(row);
}

void ShowListNet(bool net) {
  SetListNet(net);
  RefillKeepingCursor();
}

// F10: the other layout; rows and highlight stay.
void NextLayout() {
  IncomingInvoiceList& list = IncomingInvoiceListWindow();
  const int row = list.CursorRow();
  BindIncomingInvoiceListLayout(Incoming().listLayout == 1 ? 2 : 1);
  list.SetCursorRow(row);
}

void EditRow(std::int32_t& position, std::int16_t row) { EditIncomingInvoice(position, row, false); }
void EditNew(std::int32_t& position, std::int16_t /*row*/) {
  EditIncomingInvoice(position, 0, Incoming().copyNext);
}

void NewInvoice(bool copy) {
  Incoming().copyNext = copy;
  listwindow::NewRecordEntry(IncomingInvoiceListWindow().Window(), EditNew, copy);
  Incoming().copyNext = false;
}

// Alt-L: the supplier program, with the supplier file closed around it.
void StartSupplierProgram() {
  screenclock::StopClock();
  mask::PushScreen();
  records::CloseSupplierFile();
  platform::console::HandScreenToChild();
  tools::DiscardResult(static_cast<std::int16_t>(platform::dos::RunSiblingProgram("QDMODLI.EXE")));
  tools::DiscardFlag(records::OpenSupplierFile());
  mask::PopScreen();
  screenclock::StartClock(kClockRow, kClockColumn);
}

// A screen saved around a function of the list.
void Around(void (*run)()) {
  mask::PushScreen();
  run();
  mask::PopScreen();
}

bool ListKey(mask::KeyCode k) {
  switch (k) {
    case key::kF3: NewInvoice(false); break;
    case key::kF4: NewInvoice(true); break;
    case key::kF5: Around(PrintIncomingInvoiceList); break;
    case key::kF8:
      Around(DeleteIncomingInvoiceRange);
      ScrollIncomingInvoiceList(listwindow::kFromStart);
      break;
    case key::kF9: Around(ShowUnpaidInvoiceTotals); break;
    case key::kF10: NextLayout(); break;
    case kCtrlB: ShowListNet(false); break;
    case kCtrlN: ShowListNet(true); break;
    case key::kAltL: StartSupplierProgram(); break;
    default: break;
  }
  return true;
}

}  // namespace

void ShutDownIncomingInvoices() {
  for (const RecordFile& file : kRecordFiles) file.close();
  screenclock::StopClock();
  mask::ShowMask(0);
  mask::PopScreen();
  mask::CloseMaskFile();
}

void ResetIncomingInvoiceProgram() {
  ResetIncomingState();
  ResetIncomingInvoiceList();
}

int RunIncomingInvoiceProgram() {
  records::InitCostTypeUnit();
  records::InitCashBookUnit();
  records::InitBookingTextUnit();
  records::InitSupplierUnit();
  records::InitIncomingInvoiceUnit();
  tools::ReadPrintSettings();
  screenclock::InstallClockExit();

  ResetIncomingState();
  ClearIncomingInvoiceList();
  ReadProgramParameters();

  const std::int16_t opened = mask::OpenMaskFile("QDMODER.MSK");
  if (opened != mask::kMaskFileOpened) {
    ReportMaskFile(opened);
    return 0;
  }
  mask::KeyHook() = helpwindow::HelpHotKey;
  mask::ShowMask(kFrameMask);
  IncomingInvoiceListWindow().SetCursorRow(1);
  BindIncomingInvoiceListLayout(Incoming().listLayout);
  screenclock::StartClock(kClockRow, kClockColumn);
  tools::ShowCompanyName(0, 25);
  if (!OpenRecordFiles()) {
    ShutDownIncomingInvoices();
    return 0;
  }
  mask::ExitKeys().set(kCtrlB);
  mask::ExitKeys().set(kCtrlN);
  ScrollIncomingInvoiceList(listwindow::kFromStart);
  IncomingInvoiceListWindow().Run({.entryScreen = EditRow, .programKey = ListKey});
  ShutDownIncomingInvoices();
  return 0;
}

}  // namespace programs::incoming
