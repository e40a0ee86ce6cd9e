#include "programs/addresses/address_program.h"

#include <array>
#include <string>
#include <string_view>

#include "programs/addresses/address_list.h"
#include "programs/addresses/address_print.h"
#include "programs/addresses/address_state.h"
#include "programs/addresses/entry_screen.h"
#include "programs/addresses/search_dialog.h"
#include "programs/display/console_text.h"
#include "shared/clock/screen_clock.h"
#include "shared/helpwindow/help_window.h"
#include "shared/mask/mask.h"
#include "shared/params/parameter_file.h"
#include "shared/params/parameter_numbers.h"
#include "shared/records/cash_book_file.h"
#include "shared/tools/discard.h"
#include "shared/tools/print_settings.h"
#include "shared/tools/question_box.h"
#include "shared/tools/text.h"

namespace programs::addresses {

namespace key = mask::key;

namespace {

constexpr std::int16_t kFrameMask = 11;
constexpr std::int16_t kFileMessageMask = 6;
constexpr int kClockRow = 1;
constexpr int kClockColumn = 60;
constexpr std::int16_t kGetEqual = 5;
constexpr std::uint8_t kMarkedRowAttribute = 0x70;
constexpr std::size_t kRestartModeLength = 30;

const char* const kMainFile = params::kMainParameterFile;
const char* const kRestartFile = params::kLetterRestartFile;

void ReadProgramParameters() {
  AddressState& s = Addresses();
  const int base = Kind().parameterBase;
  tools::DiscardFlag(params::ReadParameter(kMainFile, base + params::ListOutputParameter, s.listOutputName));
  tools::DiscardFlag(params::ReadParameter(kMainFile, base + params::ListOrderParameter, s.listOrder));
  tools::DiscardFlag(params::ReadParameter(kMainFile, base + params::ListLayoutParameter, s.listLayout));
  s.listOrder = AddressUnit().CheckedKeyNumber(s.listOrder);
  if (s.listLayout != 2) s.listLayout = 1;
  helpwindow::MemoListOutputName() = s.listOutputName;
}

// The mask file's failure, written as a console program writes a line.
void ReportMaskFile(std::int16_t result) {
  static constexpr std::array<std::string_view, 4> kTexts = {
      "ungen\x81gend HSP-Reserven", "Maskendatei nicht gefunden", "Maskendatei ist keine TORVAN-Datei",
      "Maskendatei fehlerhaft"};
  const auto index = static_cast<std::size_t>(result - 1);
  if (index < kTexts.size()) display::WriteConsoleText(std::string(kTexts[index]) + "\r\n");
}

bool OpenRecordFiles() {
  if (!AddressUnit().OpenFile()) {
    tools::ShowMessageMask(kFileMessageMask, Kind().fileTitle);
    return false;
  }
  if (!records::OpenCashBookFile()) {
    tools::ShowMessageMask(kFileMessageMask, " Kassenbuch ");
    return false;
  }
  return true;
}

AddressList& List() { return AddressListWindow(); }

void FillFromStart() {
  AddressUnit().SetKeyNumber(Addresses().listOrder);
  List().ScrollList(listwindow::kFromStart);
}

// The entry screen for a row, a new address or a copy; the list goes on
// under its order afterwards.
void EditRow(std::int32_t& position, std::int16_t row) {
  EditAddress(position, row);
  AddressUnit().SetKeyNumber(Addresses().listOrder);
}

// After a letter the program comes back where the user was: in the entry
// screen of the address ("EDIT") or in the list on it ("TAB"). The values
// are reset as soon as they are read, so this happens once after each
// letter.
void RestartFromLetter() {
  AddressState& s = Addresses();
  const AddressKind& kind = Kind();
  records::RecordFileUnit& unit = AddressUnit();
  std::string mode;
  std::int32_t number = 0;
  ClearAddressRecord(kind, s.record);
  tools::DiscardFlag(params::ReadParameter(kRestartFile, kind.restartModeParameter, mode));
  tools::DiscardFlag(params::ReadParameter(kRestartFile, kind.restartNumberParameter, number));
  tools::TrimText(mode);
  tools::DiscardFlag(params::WriteParameter(kRestartFile, kind.restartModeParameter,
                                            std::string(kRestartModeLength, ' ')));
  tools::DiscardFlag(params::WriteParameter(kRestartFile, kind.restartNumberParameter, std::int32_t{0}));
  s.record.Set(AddressRecord::kNumber, number);
  unit.SetKeyNumber(0);
  if (!mode.empty() && unit.GetRecord(kGetEqual, s.record.bytes)) {
    if (mode == "EDIT") {
      std::int32_t position = unit.GetPosition();
      mask::PushScreen();
      EditRow(position, 0);
      mask::PopScreen();
      if (position != 0) List().RefillFrom(position);
    } else if (mode == "TAB") {
      unit.SetKeyNumber(s.listOrder);
      List().ScrollList(listwindow::kFromCurrent);
    }
  }
  if (List().RowCount() == 0) FillFromStart();
}

// A letter, umlaut or digit typed in the list opens the search on the
// field of the list order, that field cleared and the key its first
// character.
bool StartsSearch(mask::KeyCode k) {
  if ((k >= 'a' && k <= 'z') || (k >= 'A' && k <= 'Z')) return true;
  static constexpr std::string_view kUmlauts = "\x84\x81\x94\x8E\x9A\x99";
  if (kUmlauts.find(static_cast<char>(k)) != std::string_view::npos) return true;
  return k >= static_cast<mask::KeyCode>(Kind().firstSearchDigit) && k <= '9';
}

void SearchWithKey(mask::KeyCode k) {
  constexpr char kCtrlE = 5;
  mask::PendingKeys() = std::string{'\0', static_cast<char>(key::kAltS), kCtrlE, static_cast<char>(k)};
}

void Search() {
  mask::PushScreen();
  if (ShowAddressSearch()) List().ScrollList(listwindow::kFromCurrent);
  mask::PopScreen();
}

void ChooseOrder() {
  mask::PushScreen();
  const bool chosen = ChooseAddressSortOrder();
  mask::PopScreen();
  if (!chosen) return;
  List().ScrollList(listwindow::kFromStart);
  List().SetCursorRow(1);
}

void NewAddress(bool copy) {
  Addresses().copyEntry = copy;
  listwindow::NewRecordEntry(List().Window(), EditRow, copy);
  Addresses().copyEntry = false;
}

void Print() {
  mask::PushScreen();
  tools::DiscardResult(PrintAddressList());
  mask::PopScreen();
}

void EditRowMemo() {
  AddressList& list = List();
  mask::PushScreen();
  mask::SetFieldColour(list.RowCursor(), kMarkedRowAttribute, 0);
  tools::DiscardResult(
      helpwindow::EditMemo(Kind().memoFileName, list.RowAt(list.CursorRow()).number, 5, 2, 19, 76));
  mask::PopScreen();
}

bool ListKey(mask::KeyCode k) {
  switch (k) {
    case key::kF3: NewAddress(false); break;
    case key::kF4: NewAddress(true); break;
    case key::kF5: Print(); break;
    case key::kF7: ChooseOrder(); break;
    case key::kF10: SwitchAddressListLayout(); break;
    case key::kAltS: Search(); break;
    case key::kAltE: EditRowMemo(); break;
    default:
      if (StartsSearch(k)) SearchWithKey(k);
      break;
  }
  return true;
}

}  // namespace

void ShutDownAddresses() {
  AddressUnit().CloseFile();
  records::CloseCashBookFile();
  screenclock::StopClock();
  mask::ShowMask(0);
  mask::PopScreen();
  mask::CloseMaskFile();
}

void ResetAddressProgram() {
  ResetAddressList();
  ResetAddressState(Kind());
}

int RunAddressProgram(const AddressKind& kind) {
  ResetAddressList();
  ResetAddressState(kind);
  records::InitCashBookUnit();
  tools::ReadPrintSettings();
  screenclock::InstallClockExit();
  ReadProgramParameters();

  const std::int16_t opened = mask::OpenMaskFile(kind.maskFileName);
  if (opened != mask::kMaskFileOpened) {
    ReportMaskFile(opened);
    return 0;
  }
  mask::KeyHook() = helpwindow::HelpHotKey;
  mask::ShowMask(kFrameMask);
  screenclock::StartClock(kClockRow, kClockColumn);
  tools::ShowCompanyName(0, 25);
  List().SetCursorRow(1);
  BindAddressListLayout(Addresses().listLayout);
  if (!OpenRecordFiles()) {
    ShutDownAddresses();
    return 0;
  }
  RestartFromLetter();
  List().Run({.entryScreen = EditRow, .programKey = ListKey});
  ShutDownAddresses();
  return 0;
}

}  // namespace programs::addresses
