#include "programs/addresses/entry_screen.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "programs/addresses/address_list.h"
#include "programs/addresses/address_state.h"
#include "programs/addresses/letter.h"
#include "programs/addresses/turnover_view.h"
#include "shared/entryform/entry_form.h"
#include "shared/helpwindow/help_window.h"
#include "shared/mask/mask.h"
#include "shared/records/entry_update.h"
#include "shared/records/last_record.h"
#include "shared/records/record_transaction.h"
#include "shared/tools/discard.h"
#include "shared/tools/question_box.h"
#include "shared/tools/text.h"

namespace programs::addresses {

namespace key = mask::key;
using platform::real48::Real48;

namespace {

constexpr std::int16_t kGetLast = 13;
constexpr std::int16_t kFirstField = 1;
constexpr std::int16_t kLastField = 21;
constexpr std::int16_t kMessageField = 22;
constexpr std::uint8_t kMessageAttribute = 0x9F;
constexpr std::uint8_t kQuietAttribute = 0x17;
constexpr mask::KeyCode kNoKey = ' ';  // a key replaced so that the screen stays
// Ctrl-T and Ctrl-V end a field and are otherwise ignored here.
constexpr std::string_view kEntryExitKeys{"\x14\x16", 2};

// The numeric fields of the screen, bound to variables of their own and
// moved to and from the working record around each edit.
struct NumberFields {
  std::int32_t number = 0;
  Real48 value14{};
  std::int16_t value15 = 0;

  void Load(const AddressRecord& rec) {
    number = rec.Get(AddressRecord::kNumber);
    value14 = rec.Get(Kind().value14);
    value15 = rec.Get(Kind().value15);
  }
  void Store(AddressRecord& rec) const {
    rec.Set(AddressRecord::kNumber, number);
    rec.Set(Kind().value14, value14);
    rec.Set(Kind().value15, value15);
  }
};

// One open entry screen.
struct Screen {
  std::int32_t& position;
  std::int16_t row;
  std::int32_t proposedNumber = 0;  // the number offered to a new address
  NumberFields numbers;
  std::array<char, 40> message{};
  std::int16_t field = kFirstField;
  bool done = false;
};

void BindEntryFields(Screen& screen) {
  AddressRecord& rec = Addresses().record;
  const AddressKind& kind = Kind();
  mask::BindField(1, screen.numbers.number);
  mask::BindField(2, rec.Area(AddressRecord::kSalutation));
  mask::BindField(3, rec.Area(AddressRecord::kName1));
  mask::BindField(4, rec.Area(AddressRecord::kName2));
  mask::BindField(5, rec.Area(AddressRecord::kPostBox));
  mask::BindField(6, rec.Area(AddressRecord::kStreet));
  mask::BindField(7, rec.Area(AddressRecord::kPostcode));
  mask::BindField(8, rec.Area(AddressRecord::kTown));
  mask::BindField(9, rec.Area(AddressRecord::kTelephone));
  mask::BindField(10, rec.Area(AddressRecord::kTelefax));
  mask::BindField(11, rec.Area(AddressRecord::kText11));
  mask::BindField(12, rec.Area(AddressRecord::kText12));
  mask::BindField(13, rec.Area(AddressRecord::kText13));
  mask::BindField(14, screen.numbers.value14);
  mask::BindField(15, screen.numbers.value15);
  mask::BindField(16, rec.Area(AddressRecord::kShortName));
  mask::BindField(17, rec.Area(kind.placeholderValue));
  mask::BindField(18, rec.Area(kind.letterSalutation));
  mask::BindField(19, rec.Area(kind.textLines[0]));
  mask::BindField(20, rec.Area(kind.textLines[1]));
  mask::BindField(21, rec.Area(kind.textLines[2]));
  mask::BindField(kMessageField, std::span<char>(screen.message));
}

// The highest number + 1, read into a record of its own so that the
// working record (a copy's source) stays; 0 in an empty file; none when
// the last address cannot be read (the status box has said why). The list
// order is the access path again afterwards.
std::optional<std::int32_t> NextAddressNumber() {
  records::RecordFileUnit& unit = AddressUnit();
  AddressRecord last;
  ClearAddressRecord(Kind(), last);
  unit.SetKeyNumber(0);
  const records::LastRecord read = records::ReadLastRecord(unit, kGetLast, last.bytes);
  unit.SetKeyNumber(Addresses().listOrder);
  if (read == records::LastRecord::kFailed) return std::nullopt;
  return read == records::LastRecord::kRead ? last.Get(AddressRecord::kNumber) + 1 : 0;
}

void ShowMessage(Screen& screen) {
  AddressState& s = Addresses();
  screen.message.fill(' ');
  if (s.messageFlag == 1) {
    tools::CopyPadded(screen.message, Kind().numberMessage);
    mask::SetFieldColour(kMessageField, kMessageAttribute, 1);
    mask::Beep(0);
    s.messageFlag = 0;
  } else {
    mask::SetFieldColour(kMessageField, kQuietAttribute, 1);
  }
}

// The address as it is stored now, read by its position into a record of
// its own (which makes it current); false with the status box when it has
// gone.
bool StillStored(std::int32_t position) {
  AddressRecord stored;
  return AddressUnit().GetDirect(position, stored.bytes);
}

// F2: true when the address was stored.
bool Save(Screen& screen) {
  AddressState& s = Addresses();
  records::RecordFileUnit& unit = AddressUnit();
  if (screen.numbers.number < 1) {
    s.messageFlag = 1;
    screen.field = kFirstField;
    return false;
  }
  if (screen.position != 0) {
    // The address as the screen read it when it opened, never read again
    // here: a change by another program meanwhile is not overwritten.
    switch (records::UpdateAsRead(unit, s.record.bytes, screen.position)) {
      case records::EntryUpdate::kRefused: return false;
      case records::EntryUpdate::kGone: return true;  // the list starts again
      case records::EntryUpdate::kWritten: break;
    }
  } else {
    // A proposed number is taken again now: another program may have used
    // it. The read and the insert are one transaction, so that no other
    // program's insert comes between.
    records::RecordTransaction insert;
    if (!insert.Begun()) return false;
    if (screen.numbers.number == screen.proposedNumber) {
      const std::optional<std::int32_t> next = NextAddressNumber();
      if (!next) return false;
      if (*next > 0) screen.numbers.number = *next;
      screen.numbers.Store(s.record);
    }
    if (!unit.InsertRecord(s.record.bytes)) return false;
    const std::int32_t stored = unit.GetPosition();
    if (stored == 0 || !insert.Commit()) return false;
    screen.position = stored;
  }
  if (screen.row > 0) AddressListWindow().FillListRow(screen.row);
  return true;
}

// F8: the address first, its memo only when the address is gone.
void Delete(Screen& screen) {
  if (screen.position == 0 || !tools::AskYesNo(mask::kDeleteQuestionMask, 'J')) return;
  records::RecordFileUnit& unit = AddressUnit();
  if (!StillStored(screen.position)) return;
  if (!unit.DeleteRecord(screen.position)) {
    unit.ShowLastStatus();
    return;
  }
  tools::DiscardFlag(helpwindow::DeleteMemo(Kind().memoFileName, screen.numbers.number));
  screen.position = 0;
  screen.done = true;
}

void EditMemo(const Screen& screen) {
  if (screen.position == 0) return;
  mask::PushScreen();
  tools::DiscardResult(
      helpwindow::EditMemo(Kind().memoFileName, screen.numbers.number, 9, 2, 15, 76, Addresses().listOutputName));
  mask::PopScreen();
}

void Hardcopy() {
  const AddressKind& kind = Kind();
  entryform::PrintScreenArea({.row1 = kind.hardcopyFirstRow, .row2 = kind.hardcopyLastRow},
                             Addresses().listOutputName);
}

void ShowTurnover(Screen& screen) {
  mask::PushScreen();
  screen.numbers.Store(Addresses().record);
  ShowAddressTurnover(Addresses().record);
  mask::PopScreen();
}

// Acts on the key; the key becomes kNoKey when the screen must stay.
void ActOnKey(Screen& screen, mask::KeyCode& k) {
  switch (k) {
    case key::kUp:
      if (screen.field > kFirstField) --screen.field;
      break;
    case key::kDown:
    case key::kEnter:
      if (screen.field < kLastField) ++screen.field;
      break;
    case key::kPgUp: screen.field = kFirstField; break;
    case key::kPgDn: screen.field = kLastField; break;
    case key::kF1: mask::ShowMask(mask::kEntryHelpMask); break;
    case key::kF2:
    case key::kCtrlEnter:
      if (!Save(screen)) k = kNoKey;
      break;
    case key::kF5: Hardcopy(); break;
    case key::kF6: ShowTurnover(screen); break;
    case key::kF8: Delete(screen); break;
    case key::kAltE: EditMemo(screen); break;
    case key::kAltT:
      // The values on screen as they stand, not saved.
      screen.numbers.Store(Addresses().record);
      PrepareAddressLetter(Addresses().record, kLetterFromEntryScreen);
      break;
    case key::kEsc: break;
    default: break;
  }
}

bool Leaves(mask::KeyCode k) { return k == key::kEsc || k == key::kF2 || k == key::kCtrlEnter; }

}  // namespace

void EditAddress(std::int32_t& position, std::int16_t row) {
  AddressState& s = Addresses();
  Screen screen{.position = position, .row = row, .numbers = {}, .message = {}};
  // An address that can no longer be read opens no screen (the unit has
  // shown the status box); the list then starts again.
  if (position != 0 && !AddressUnit().GetDirect(position, s.record.bytes)) {
    position = 0;
    return;
  }
  // Nor does a new one whose number cannot be taken.
  if (position == 0) {
    const std::optional<std::int32_t> next = NextAddressNumber();
    if (!next) return;
    screen.proposedNumber = *next;
  }
  if (position == 0 && !s.copyEntry) ClearAddressRecord(Kind(), s.record);
  mask::ShowMask(mask::kEntryMask);
  screen.message.fill(' ');
  BindEntryFields(screen);
  if (s.copyEntry) mask::WriteText(5, 68, 0, " Kopiert ");
  if (position == 0) s.record.Set(AddressRecord::kNumber, screen.proposedNumber);
  screen.numbers.Load(s.record);
  mask::ExitKeys() = mask::CharSetOf(kEntryExitKeys);
  for (;;) {
    mask::DisplayFields(0);
    mask::KeyCode k = mask::EditFields(screen.field);
    mask::ReadFields(0);
    screen.numbers.Store(s.record);
    if (k == key::kEnter && screen.field == kLastField) k = key::kF2;
    ActOnKey(screen, k);
    if (screen.done) return;
    ShowMessage(screen);
    if (Leaves(k)) return;
  }
}

}  // namespace programs::addresses
