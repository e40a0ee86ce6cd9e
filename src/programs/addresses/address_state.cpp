/*
 * Holds the one shared state of the address program; Kind and AddressUnit follow its kind pointer.
 */
#include "programs/addresses/address_state.h"

namespace programs::addresses {

AddressState& Addresses() {
  static AddressState state;
  return state;
}

const AddressKind& Kind() { return *Addresses().kind; }

records::RecordFileUnit& AddressUnit() { return Kind().unit(); }

void ResetAddressState(const AddressKind& kind) {
  AddressState& s = Addresses();
  s = AddressState{};
  // Set after the assignment above, which puts the default kind back.
  s.kind = &kind;
  ClearAddressRecord(kind, s.record);
  ClearAddressRecord(kind, s.searchRecord);
}

}  // namespace programs::addresses
