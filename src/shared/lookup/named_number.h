// The rule of every number field that has the looked-up record's name
// beside it (cost type, customer, supplier, article), in every program:
// a full field waits for Enter, F2 or a movement key instead of running on
// to the next field unchecked, and a number the check refuses leaves no
// name beside it, so the screen never names a record other than the one
// its number says.
//
//   mask::ShowMask(kEntryMask);
//   lookup::HoldFullNumberField(kCostTypeField);          // after every ShowMask
//   ...
//   if (k == key::kEnter && field == kCostTypeField &&
//       !lookup::CheckNumber(lookup::kCostTypeLookup, costType, shownName)) message = kNotFound;
#pragma once

#include <cstdint>
#include <span>

#include "shared/lookup/record_lookup.h"

namespace lookup {

// The number field of the shown mask keeps the cursor on its last cell
// when it is typed full.
void HoldFullNumberField(std::int16_t field);

// The check of a typed number (FindByNumber): found, rec := the record;
// refused, rec := a cleared record with the number kept, so the name in rec
// is blank. A screen that shows a copy of the name (shownName) gets it
// too: the record's name, or blanks.
bool CheckNumber(const LookupKind& kind, std::span<std::uint8_t> rec, std::span<char> shownName = {});

// The record's name copied into a screen's own name field (blank-padded).
void ShowName(const LookupKind& kind, std::span<const std::uint8_t> rec, std::span<char> shownName);

template <RecordType Record>
bool CheckNumber(const LookupKind& kind, Record& rec, std::span<char> shownName = {}) {
  return CheckNumber(kind, std::span<std::uint8_t>(rec.bytes), shownName);
}
template <RecordType Record>
void ShowName(const LookupKind& kind, const Record& rec, std::span<char> shownName) {
  ShowName(kind, std::span<const std::uint8_t>(rec.bytes), shownName);
}

}  // namespace lookup
