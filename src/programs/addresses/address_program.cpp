#include "programs/addresses/address_program.h"

#include <functional>
#include <string>
#include <string_view>

#include "programs/addresses/address_list.h"
#include "programs/addresses/address_print.h"
#include "programs/addresses/address_state.h"
#include "programs/addresses/entry_screen.h"
#include "programs/addresses/letter.h"
#include "programs/addresses/search_dialog.h"
#include "shared/helpwindow/help_window.h"
#include "shared/listwindow/type_ahead.h"
#include "shared/mask/mask.h"
#include "shared/params/parameter_file.h"
#include "shared/params/parameter_numbers.h"
#include "shared/program/list_program.h"
#include "shared/records/record_operations.h"
#include "shared/tools/discard.h"
#include "shared/tools/text.h"

namespace programs::addresses {

namespace key = mask::key;

namespace {

constexpr std::uint8_t kMarkedRowAttribute = 0x70;
constexpr std::size_t kRestartModeLength = 30;

const char* const kMainFile = params::kMainParameterFile;
const char* const kRestartFile = params::kLetterRestartFile;

// The list's order and view; the list output's name the frame reads.
void ReadProgramParameters() {
  AddressState& s = Addresses();
  const program::ProgramDescription& frame = Kind().frame;
  tools::DiscardFlag(
      params::ReadParameter(kMainFile, program::ProgramParameter(frame, params::ListOrderParameter), s.listOrder));
  tools::DiscardFlag(params::ReadParameter(
      kMainFile, program::ProgramParameter(frame, params::ListLayoutParameter), s.listLayout));
  s.listOrder = AddressUnit().CheckedKeyNumber(s.listOrder);
  if (s.listLayout != 2) s.listLayout = 1;
}

program::ListProgram<AddressListRow>& Program();
AddressList& List() { return Program().List(); }

void FillFromStart() {
  AddressUnit().SetKeyNumber(Addresses().listOrder);
  List().ScrollList(listwindow::kFromStart);
}

// The entry screen for a row, a new address or a copy; the list goes on
// under its order afterwards.
void Edit(std::int32_t& position, std::int16_t row, bool copy, const std::function<void(int row)>& refillRow) {
  EditAddress(position, row, copy, refillRow);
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
  if (!mode.empty() && unit.GetRecord(records::kGetEqual, s.record.bytes)) {
    if (mode == "EDIT") {
      std::int32_t position = unit.GetPosition();
      mask::PushScreen();
      Edit(position, 0, false, {});
      mask::PopScreen();
      if (position != 0) List().RefillFrom(position);
    } else if (mode == "TAB") {
      unit.SetKeyNumber(s.listOrder);
      List().ScrollList(listwindow::kFromCurrent);
    }
  }
  if (List().RowCount() == 0) FillFromStart();
}

void Search() {
  mask::PushScreen();
  if (ShowAddressSearch()) List().ScrollList(listwindow::kFromCurrent);
  mask::PopScreen();
}

void EditRowMemo() {
  AddressList& list = List();
  mask::PushScreen();
  mask::SetFieldColour(list.RowCursor(), kMarkedRowAttribute, 0);
  tools::DiscardResult(
      helpwindow::EditMemo(Kind().memoFileName, list.RowAt(list.CursorRow()).number, 5, 2, 19, 76,
                           Addresses().listOutputName));
  mask::PopScreen();
}

// Alt-T: a letter to the highlighted row's address, read again by its
// position; a row whose address has gone starts none (the status box says
// so).
void LetterFromRow() {
  AddressList& list = List();
  mask::SetFieldColour(list.RowCursor(), kMarkedRowAttribute, 0);
  AddressRecord& rec = Addresses().record;
  if (!AddressUnit().GetDirect(list.RowAt(list.CursorRow()).position, rec.bytes)) return;
  PrepareAddressLetter(rec, kLetterFromList);
}

bool ListKey(mask::KeyCode k) {
  switch (k) {
    case key::kF10: SwitchAddressListLayout(); break;
    case key::kAltS: Search(); break;
    case key::kAltE: EditRowMemo(); break;
    case key::kAltT: LetterFromRow(); break;
    default:
      // A letter, umlaut or digit opens the search with the key typed.
      if (listwindow::StartsTypeAhead(k, Kind().firstSearchDigit)) listwindow::TypeAheadSearch(k);
      break;
  }
  return true;
}

void Prepare() {
  Program().Reset();
  ResetAddressState(Kind());
  ReadProgramParameters();
}

// A letter handed off ends the loop wherever it was started; the screens
// saved on the way are given back, so that the shut-down finds the one of
// the start.
int RunUntilLetter(const std::function<void()>& loop) {
  const std::int16_t saved = mask::SavedScreenCount();
  try {
    loop();
  } catch (const LetterHandedOff&) {
    while (mask::SavedScreenCount() > saved) mask::PopScreen();
    return program::kLetterExit;
  }
  return program::kNormalExit;
}

program::ListProgram<AddressListRow>::Description Description(const AddressKind& kind) {
  return {.program = &kind.frame,
          .list = AddressRows,
          .showList = [] { BindAddressListLayout(Addresses().listLayout); },
          .edit = Edit,
          .makesRecords = true,
          .print = PrintAddressList,
          .chooseOrder = ChooseAddressSortOrder,
          .key = ListKey,
          .listOutputName = []() -> std::string& { return Addresses().listOutputName; },
          .prepare = Prepare,
          .fillList = RestartFromLetter,
          .runList = RunUntilLetter};
}

// One list program for each of the two; they share the list.
program::ListProgram<AddressListRow>& Program() {
  static program::ListProgram<AddressListRow> customers(Description(kCustomerProgram));
  static program::ListProgram<AddressListRow> suppliers(Description(kSupplierProgram));
  return &Kind() == &kSupplierProgram ? suppliers : customers;
}

}  // namespace

void ShutDownAddresses() { program::ShutDownProgram(Kind().frame); }

void ResetAddressProgram() {
  Program().Reset();
  ResetAddressState(Kind());
  ResetLetter();
}

int RunAddressProgram(const AddressKind& kind) {
  ResetAddressState(kind);
  return Program().Run();
}

}  // namespace programs::addresses
