// The lookup of a record by its number, as every entry screen does it for
// the customer, supplier, cost type or article it names: the number typed
// is looked up on key 0 (Enter), PgUp/PgDn step to the record before or
// after the shown one, F7 opens the file's pick list. One LookupKind
// describes each file; the screens keep the found record in a buffer of
// their own and show its fields.
//
//   records::CustomerRecord customer;   // the screen's buffer, number typed into it
//   if (!lookup::FindByNumber(lookup::kCustomerLookup, customer)) message = kNotFound;
//   if (k == key::kPgDn && !lookup::StepRecord(lookup::kCustomerLookup, customer, false, pickKey)) ...
//   if (k == key::kF7) lookup::PickRecord(lookup::kCustomerLookup, 25, 26, customer);
//
// The file must be open. Key 0 is the number key of every file here (its
// first field, at offset 0).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "shared/listwindow/pick_list.h"
#include "shared/records/record_bytes.h"
#include "shared/records/record_file_unit.h"

namespace lookup {

struct LookupKind {
  records::RecordFileUnit& (*unit)();
  const listwindow::PickListKind* pickList;
  // The number: a 32-bit integer (0 or below = none) or a text (blanks =
  // none), numberLength bytes at offset 0.
  bool textNumber = false;
  std::size_t numberLength = 4;
  void (*clearRecord)(std::span<std::uint8_t> record) = nullptr;
  // The name shown beside the number.
  records::TextField name{};
};

extern const LookupKind kCustomerLookup;
extern const LookupKind kSupplierLookup;
extern const LookupKind kCostTypeLookup;
extern const LookupKind kArticleLookup;

// True when rec's number is 0 or below, or blank.
bool HasNoNumber(const LookupKind& kind, std::span<const std::uint8_t> rec);

// The Enter check: the record with rec's number, read on key 0 (which stays
// the file's key). Found: true, rec := it. Not found: false, rec := a
// cleared record with the number kept, so that no other record's name
// stays beside it.
bool FindByNumber(const LookupKind& kind, std::span<std::uint8_t> rec);

// PgUp (backward) / PgDn: the record before or after rec in the order of
// key keyNumber (left as the file's key). From no number: like from any
// other (nothing comes before number 0 or blanks), or with
// fromEnds the last or first record. True: rec := it; false at either
// end, rec unchanged.
bool StepRecord(const LookupKind& kind, std::span<std::uint8_t> rec, bool backward, std::int16_t keyNumber,
                bool fromEnds);

// F7: the file's pick list on mask (help on helpMask), starting at rec.
// True: rec := the chosen record; Esc or an empty file: false, rec
// unchanged. Screen and key number as before.
bool PickRecord(const LookupKind& kind, std::int16_t mask, std::int16_t helpMask, std::span<std::uint8_t> rec);

// The same for a record type of shared/records.
template <class Record>
concept RecordType = requires(Record r) { r.bytes; };

template <RecordType Record>
bool FindByNumber(const LookupKind& kind, Record& rec) {
  return FindByNumber(kind, std::span<std::uint8_t>(rec.bytes));
}
template <RecordType Record>
bool StepRecord(const LookupKind& kind, Record& rec, bool backward, std::int16_t keyNumber = 0,
                bool fromEnds = false) {
  return StepRecord(kind, std::span<std::uint8_t>(rec.bytes), backward, keyNumber, fromEnds);
}
template <RecordType Record>
bool PickRecord(const LookupKind& kind, std::int16_t mask, std::int16_t helpMask, Record& rec) {
  return PickRecord(kind, mask, helpMask, std::span<std::uint8_t>(rec.bytes));
}
template <RecordType Record>
bool HasNoNumber(const LookupKind& kind, const Record& rec) {
  return HasNoNumber(kind, std::span<const std::uint8_t>(rec.bytes));
}

}  // namespace lookup
