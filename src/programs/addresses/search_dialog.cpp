#include "programs/addresses/search_dialog.h"

#include <cstdint>
#include <span>
#include <string_view>

#include "programs/addresses/address_state.h"
#include "shared/listwindow/sort_order.h"
#include "shared/mask/mask.h"
#include "shared/records/record_operations.h"
#include "shared/tools/discard.h"

namespace programs::addresses {

namespace key = mask::key;

namespace {

constexpr std::int16_t kSearchMask = 16;
constexpr std::int16_t kFirstSearchField = 2;
constexpr std::int16_t kLastSearchField = 8;

// The search field of key k (2 number, 4 Kurzname, 6 PLZ, 8 Ort); its
// marker field is the one before it.
std::int16_t SearchField(std::int16_t k) { return static_cast<std::int16_t>(2 * (k + 1)); }
std::int16_t KeyOfField(std::int16_t field) { return static_cast<std::int16_t>(field / 2 - 1); }

// Looks for the search record under key k; nothing found: the first record
// of that order, with a beep. The search record keeps what was found.
void Search(std::int16_t k) {
  AddressState& s = Addresses();
  s.listOrder = k;
  records::RecordFileUnit& unit = AddressUnit();
  unit.SetKeyNumber(k);
  if (unit.GetRecord(records::kGetGreaterOrEqual, s.searchRecord.bytes)) return;
  // An empty file leaves the search record as typed.
  tools::DiscardFlag(unit.GetRecord(records::kGetFirst, s.searchRecord.bytes));
  mask::Beep(0);
}

}  // namespace

bool ShowAddressSearch() {
  AddressState& s = Addresses();
  AddressRecord& search = s.searchRecord;
  std::int32_t number = search.Get(AddressRecord::kNumber);
  char marker = '\xAF';  // »
  mask::ShowMask(kSearchMask);
  mask::BindField(2, number);
  mask::BindField(4, search.Area(AddressRecord::kShortName));
  mask::BindField(6, search.Area(AddressRecord::kPostcode));
  mask::BindField(8, search.Area(AddressRecord::kTown));
  const std::int16_t order = AddressUnit().CheckedKeyNumber(s.listOrder);
  std::int16_t field = SearchField(order);
  mask::BindField(static_cast<std::int16_t>(field - 1), std::span<char>(&marker, 1));
  for (;;) {
    mask::DisplayFields(0);
    const mask::KeyCode k = mask::EditFields(field);
    mask::ReadFields(0);
    search.Set(AddressRecord::kNumber, number);
    switch (k) {
      case key::kPgUp: field = kFirstSearchField; break;
      case key::kPgDn: field = kLastSearchField; break;
      case key::kUp:
        if (field > kFirstSearchField) field = static_cast<std::int16_t>(field - 2);
        break;
      case key::kDown:
        if (field < kLastSearchField) field = static_cast<std::int16_t>(field + 2);
        break;
      case key::kEnter:
      case key::kF10:
        Search(KeyOfField(field));
        return true;
      case key::kEsc: return false;
      default: break;
    }
  }
}

bool ChooseAddressSortOrder() {
  static constexpr std::string_view kNames[] = {"    Nummer    ", "   Kurzname   ", " Postleitzahl ",
                                                "     Ort      "};
  return listwindow::ChooseSortOrder(kNames, AddressUnit(), Addresses().listOrder);
}

}  // namespace programs::addresses
