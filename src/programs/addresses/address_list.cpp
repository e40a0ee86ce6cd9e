/*
 * Keeps the rows of the address list and ties them to the screen fields of two views. An address
 * is read into the working record of the shared state, FillRow copies it from there into a row,
 * and BindAddressListLayout picks the mask and the row binder that show it. A filled row holds the
 * fields of both views, so either can draw on it.
 */
#include "programs/addresses/address_list.h"

#include <algorithm>
#include <span>

#include "programs/addresses/address_state.h"
#include "shared/mask/fields.h"
#include "shared/tools/text.h"

namespace programs::addresses {

namespace {

constexpr std::int16_t kView1Mask = 1;
constexpr std::int16_t kView2Mask = 12;
constexpr std::int16_t kView1FieldsPerRow = 4;

void CopyArea(std::span<char> target, const AddressRecord& rec, records::TextField field) {
  const std::span<const std::uint8_t> area = rec.Area(field);
  tools::CopyPadded(target, std::string_view(reinterpret_cast<const char*>(area.data()), area.size()));
}

void FillRow(AddressListRow& row) {
  // The source is the shared working record, so it must already hold this row's address when the
  // list calls in. The row's position is not set here.
  const AddressRecord& rec = Addresses().record;
  row.number = rec.Get(AddressRecord::kNumber);
  CopyArea(row.name1, rec, AddressRecord::kName1);
  CopyArea(row.name2, rec, AddressRecord::kName2);
  CopyArea(row.postBox, rec, AddressRecord::kPostBox);
  CopyArea(row.street, rec, AddressRecord::kStreet);
  CopyArea(row.postcode, rec, AddressRecord::kPostcode);
  CopyArea(row.town, rec, AddressRecord::kTown);
  CopyArea(row.text312, rec, AddressRecord::kText11);
  CopyArea(row.text352, rec, AddressRecord::kText12);
  CopyArea(row.text360, rec, AddressRecord::kText13);
  CopyArea(row.telephone, rec, AddressRecord::kTelephone);
  CopyArea(row.telefax, rec, AddressRecord::kTelefax);
  CopyArea(row.placeholderValue, rec, Kind().placeholderValue);
}

void ClearRowNumber(AddressListRow& row) { row.number = 0; }

// With first = 5 the row takes fields 5 to 8; kView1FieldsPerRow must match this span of four.
void BindView1Row(AddressListRow& row, std::int16_t first) {
  mask::BindField(first, row.number);
  mask::BindField(first + 1, row.name1);
  mask::BindField(first + 2, row.postcode);
  mask::BindField(first + 3, row.town);
}

// The fields after the fifth are bound to nothing.
void BindView2Row(AddressListRow& row, std::int16_t first) {
  mask::BindField(first, row.number);
  mask::BindField(first + 1, row.name1);
  mask::BindField(first + 2, row.text312);
  mask::BindField(first + 3, row.text352);
  mask::BindField(first + 4, row.text360);
}

}  // namespace

listwindow::ProgramList<AddressListRow>& AddressRows() {
  static listwindow::ProgramList<AddressListRow> list(
      {.unit = AddressUnit,
       .record = []() -> std::span<std::uint8_t> { return Addresses().record.bytes; },
       .fill = FillRow,
       .clear = ClearRowNumber});
  return list;
}

void BindAddressListLayout(std::int16_t layout) {
  AddressState& s = Addresses();
  AddressList& list = AddressRows().Get();
  // Values other than 2 fall back to view 1, so 0 or 7 is stored as 1. The branch below reads the
  // stored value.
  s.listLayout = layout == 2 ? 2 : 1;
  if (s.listLayout == 2)
    list.BindList(
        {.mask = kView2Mask, .fieldsPerRow = Kind().view2FieldsPerRow, .bindRow = BindView2Row});
  else
    list.BindList({.mask = kView1Mask, .fieldsPerRow = kView1FieldsPerRow, .bindRow = BindView1Row});
}

void SwitchAddressListLayout() { BindAddressListLayout(Addresses().listLayout == 2 ? 1 : 2); }

}  // namespace programs::addresses
