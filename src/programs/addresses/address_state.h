// What the whole address program shares while it runs: which program it is,
// the list's order and view, the output name of printed lists, the working
// record (the list's record buffer, which the entry screen and a copy work
// on), the search record, the message flag of the entry screen and the
// dates of the turnover view.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "programs/addresses/address_kind.h"

namespace programs::addresses {

struct AddressState {
  const AddressKind* kind = &kCustomerProgram;
  std::int16_t listLayout = 1;  // 1 or 2
  std::int16_t listOrder = 0;   // key 0 number, 1 Kurzname, 2 PLZ, 3 Ort
  std::string listOutputName = "LPT1";
  std::int16_t messageFlag = 0;  // 1: field 22 shows the number message once
  AddressRecord record;
  AddressRecord searchRecord;
  std::array<char, 8> turnoverFrom{'0', '0', '0', '0', '0', '0', '0', '0'};  // JJJJMMTT
  std::array<char, 8> turnoverTo{'0', '0', '0', '0', '0', '0', '0', '0'};
};

AddressState& Addresses();
const AddressKind& Kind();
records::RecordFileUnit& AddressUnit();
// The start values for the program `kind` (working and search record cleared).
void ResetAddressState(const AddressKind& kind);

}  // namespace programs::addresses
