#include "programs/addresses/entry_screen.h"

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "programs/addresses/address_state.h"
#include "programs/addresses/letter.h"
#include "programs/addresses/turnover_view.h"
#include "shared/entryform/entry_form.h"
#include "shared/helpwindow/help_window.h"
#include "shared/mask/mask.h"
#include "shared/records/entry_update.h"
#include "shared/records/last_record.h"
#include "shared/records/record_operations.h"
#include "shared/records/record_transaction.h"
#include "shared/tools/discard.h"
#include "shared/tools/question_box.h"
#include "shared/tools/text.h"

namespace programs::addresses {

namespace key = mask::key;
using platform::real48::Real48;

namespace {

constexpr std::int16_t kFirstField = 1;
constexpr std::int16_t kLastField = 21;
constexpr std::int16_t kMessageField = 22;
constexpr std::uint8_t kMessageAttribute = 0x9F;
constexpr std::uint8_t kQuietAttribute = 0x17;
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

// The open entry screen, made fresh for each.
struct Screen {
  std::int32_t position = 0;        // the stored address; 0 for a new one or a copy
  std::int32_t proposedNumber = 0;  // the number offered to a new address
  NumberFields numbers;
  std::array<char, 40> message{};
};

Screen& Open() {
  static Screen screen;
  return screen;
}

AddressRecord& Record() { return Addresses().record; }

void BindEntryFields() {
  Screen& screen = Open();
  AddressRecord& rec = Record();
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
  const records::LastRecord read = records::ReadLastRecord(unit, records::kGetLast, last.bytes);
  unit.SetKeyNumber(Addresses().listOrder);
  if (read == records::LastRecord::kFailed) return std::nullopt;
  return read == records::LastRecord::kRead ? last.Get(AddressRecord::kNumber) + 1 : 0;
}

// The mark of a copy, the number offered to a new address and the exit
// keys of the screen.
void Started(bool copy) {
  Screen& screen = Open();
  if (copy) mask::WriteText(5, 68, 0, " Kopiert ");
  if (screen.position == 0) Record().Set(AddressRecord::kNumber, screen.proposedNumber);
  screen.numbers.Load(Record());
  mask::ExitKeys() = mask::CharSetOf(kEntryExitKeys);
}

bool NumberGiven() { return Open().numbers.number >= 1; }

// Field 22 before every display: the number message once after a refused
// save, else blank.
void ShowMessage() {
  AddressState& s = Addresses();
  std::array<char, 40>& message = Open().message;
  message.fill(' ');
  if (s.messageFlag == 1) {
    tools::CopyPadded(message, Kind().numberMessage);
    mask::SetFieldColour(kMessageField, kMessageAttribute, 1);
    mask::Beep(0);
    s.messageFlag = 0;
  } else {
    mask::SetFieldColour(kMessageField, kQuietAttribute, 1);
  }
}

// A new address: a proposed number is taken again now, since another
// program may have used it. The read and the insert are one transaction,
// so that no other program's insert comes between.
bool InsertAddress(std::int32_t& position) {
  Screen& screen = Open();
  records::RecordFileUnit& unit = AddressUnit();
  records::RecordTransaction insert;
  if (!insert.Begun()) return false;
  if (screen.numbers.number == screen.proposedNumber) {
    const std::optional<std::int32_t> next = NextAddressNumber();
    if (!next) return false;
    if (*next > 0) screen.numbers.number = *next;
    screen.numbers.Store(Record());
  }
  if (!unit.InsertRecord(Record().bytes)) return false;
  const std::int32_t stored = unit.GetPosition();
  if (stored == 0 || !insert.Commit()) return false;
  position = stored;
  return true;
}

// F2: a stored address is updated as the screen read it.
records::EntryUpdate StoreAddress(std::int32_t& position) {
  if (position != 0) return records::UpdateAsRead(AddressUnit(), Record().bytes, position);
  return InsertAddress(position) ? records::EntryUpdate::kWritten : records::EntryUpdate::kRefused;
}

// F8, once the frame has asked: the address as the screen read it, then its
// memo. True when the address was deleted.
bool RemoveAddress(std::int32_t /*position*/) {
  if (!AddressUnit().DeleteCurrentRecord()) return false;
  tools::DiscardFlag(helpwindow::DeleteMemo(Kind().memoFileName, Open().numbers.number));
  return true;
}

void EditMemo() {
  const Screen& screen = Open();
  if (screen.position == 0) return;
  mask::PushScreen();
  tools::DiscardResult(
      helpwindow::EditMemo(Kind().memoFileName, screen.numbers.number, 9, 2, 15, 76, Addresses().listOutputName));
  mask::PopScreen();
}

void ShowTurnover() {
  mask::PushScreen();
  ShowAddressTurnover(Record());
  mask::PopScreen();
}

bool OwnKey(mask::KeyCode k, std::int16_t /*edited*/, std::int16_t& field, bool& /*ends*/) {
  switch (k) {
    case key::kPgUp: field = kFirstField; return true;
    case key::kPgDn: field = kLastField; return true;
    case key::kF6: ShowTurnover(); return true;
    case key::kAltE: EditMemo(); return true;
    // The values on screen as they stand, not saved.
    case key::kAltT: PrepareAddressLetter(Record(), kLetterFromEntryScreen); return true;
    default: return false;
  }
}

constexpr entryform::Check kChecks[] = {{kFirstField, NumberGiven}};

const entryform::EntryForm kForm{
    .unit = AddressUnit,
    .record = []() -> std::span<std::uint8_t> { return Record().bytes; },
    .bind = BindEntryFields,
    .lastField = kLastField,
    .checks = kChecks,
    .listOutputName = []() -> std::string& { return Addresses().listOutputName; },
    .prepareNew = [] { ClearAddressRecord(Kind(), Record()); },
    .started = Started,
    .beforeShow = ShowMessage,
    .afterRead = [] { Open().numbers.Store(Record()); },
    .showFault = [](std::int16_t) { Addresses().messageFlag = 1; },
    .ownKey = OwnKey,
    .store = StoreAddress,
    .deletes = true,
    .staysWhenGone = true,
    .remove = RemoveAddress,
};

}  // namespace

void EditAddress(std::int32_t& position, std::int16_t row, bool copy, const std::function<void(int row)>& refillRow) {
  Screen& screen = Open();
  screen = Screen{.position = position, .proposedNumber = 0, .numbers = {}, .message = {}};
  screen.message.fill(' ');
  // An address that can no longer be read opens no screen (the unit has
  // shown the status box); the list then starts again.
  if (position != 0 && !AddressUnit().GetDirect(position, Record().bytes)) {
    position = 0;
    return;
  }
  // Nor does a new one whose number cannot be taken.
  if (position == 0) {
    const std::optional<std::int32_t> next = NextAddressNumber();
    if (!next) return;
    screen.proposedNumber = *next;
  }
  entryform::EntryForm form = kForm;
  form.hardcopy = Kind().hardcopy;
  entryform::RunEntryForm(
      form, {.position = position, .row = row, .copy = copy, .refillRow = refillRow, .recordRead = true});
}

}  // namespace programs::addresses
