/*
 * Finds, steps through and picks records of several files by one set of functions, with a
 * LookupKind supplying what differs between files. The functions that read the file first check
 * the buffer length, then work on a copy, so the caller's record changes only at the end.
 * FindByNumber and StepRecord set the unit's key and leave it set, which matters to whatever reads
 * the same unit next.
 */
#include "shared/lookup/record_lookup.h"

#include <algorithm>
#include <vector>

#include "shared/records/article_file.h"
#include "shared/records/cost_type_file.h"
#include "shared/records/customer_file.h"
#include "shared/records/little_endian.h"
#include "shared/records/record_operations.h"
#include "shared/records/supplier_file.h"
#include "shared/tools/text.h"

namespace lookup {

namespace {

// Gives each record type's Clear the one signature a LookupKind can hold; a shorter buffer gets
// only the part that fits.
template <class Record>
void ClearOf(std::span<std::uint8_t> bytes) {
  Record rec;
  rec.Clear();
  std::copy_n(rec.bytes.begin(), std::min(bytes.size(), rec.bytes.size()), bytes.begin());
}

// A record of the file's length, cleared, with rec's number.
std::vector<std::uint8_t> ProbeOf(const LookupKind& kind, std::span<const std::uint8_t> rec) {
  std::vector<std::uint8_t> probe(rec.size());
  kind.clearRecord(probe);
  std::copy_n(rec.begin(), std::min(kind.numberLength, rec.size()), probe.begin());
  return probe;
}

bool FitsTheFile(const LookupKind& kind, std::span<const std::uint8_t> rec) {
  return rec.size() == static_cast<std::size_t>(kind.unit().RecordLength()) && rec.size() >= kind.numberLength;
}

}  // namespace

// Customer and supplier numbers are four-byte integers; cost type and article numbers are text, 4
// and 10 characters long.
const LookupKind kCustomerLookup{records::AsFileUnit<records::CustomerUnit>, &listwindow::kCustomerPickList, false, 4,
                                 ClearOf<records::CustomerRecord>, records::CustomerRecord::kName1};
const LookupKind kSupplierLookup{records::AsFileUnit<records::SupplierUnit>, &listwindow::kSupplierPickList, false, 4,
                                 ClearOf<records::SupplierRecord>, records::SupplierRecord::kName1};
const LookupKind kCostTypeLookup{records::AsFileUnit<records::CostTypeUnit>, &listwindow::kCostTypePickList, true, 4,
                                 ClearOf<records::CostTypeRecord>, records::CostTypeRecord::kName};
const LookupKind kArticleLookup{records::AsFileUnit<records::ArticleUnit>, &listwindow::kArticlePickList, true, 10,
                                ClearOf<records::ArticleRecord>, records::ArticleRecord::kDescription};

bool HasNoNumber(const LookupKind& kind, std::span<const std::uint8_t> rec) {
  if (rec.size() < kind.numberLength) return true;
  if (kind.textNumber) return tools::IsBlankArea(rec.first(kind.numberLength), static_cast<int>(kind.numberLength));
  // As an integer, zero and negative values count as no number.
  return records::LoadInt32(rec) <= 0;
}

bool FindByNumber(const LookupKind& kind, std::span<std::uint8_t> rec) {
  if (!FitsTheFile(kind, rec)) return false;
  records::RecordFileUnit& unit = kind.unit();
  std::vector<std::uint8_t> probe = ProbeOf(kind, rec);
  // Numbers are matched on key 0, whatever order was current before.
  if (unit.KeyNumber() != 0) unit.SetKeyNumber(0);
  const bool found = unit.GetRecord(records::kGetEqual, probe);
  if (!found) {
    // The failed get may have written to the probe, so it is built afresh: cleared, with the typed
    // number kept.
    probe = ProbeOf(kind, rec);
  }
  std::copy(probe.begin(), probe.end(), rec.begin());
  return found;
}

bool StepRecord(const LookupKind& kind, std::span<std::uint8_t> rec, bool backward, std::int16_t keyNumber,
                bool fromEnds) {
  if (!FitsTheFile(kind, rec)) return false;
  records::RecordFileUnit& unit = kind.unit();
  const std::int16_t k = unit.CheckedKeyNumber(keyNumber);
  if (unit.KeyNumber() != k) unit.SetKeyNumber(k);
  std::vector<std::uint8_t> probe(rec.begin(), rec.end());
  records::RecordOperation op = backward ? records::kGetLess : records::kGetGreater;
  // With fromEnds an empty entry starts at an end of the order, the first record going forward and
  // the last going backward. Otherwise the step goes from the key values in rec, even if they are
  // blank.
  if (fromEnds && HasNoNumber(kind, rec)) op = backward ? records::kGetLast : records::kGetFirst;
  // At the end of the order rec still holds the record it came with.
  if (!unit.GetRecord(op, probe)) return false;
  std::copy(probe.begin(), probe.end(), rec.begin());
  return true;
}

bool PickRecord(const LookupKind& kind, std::int16_t mask, std::int16_t helpMask, std::span<std::uint8_t> rec) {
  if (!FitsTheFile(kind, rec)) return false;
  // The list starts at the record in rec, but reads into this copy.
  std::vector<std::uint8_t> pick(rec.begin(), rec.end());
  if (!listwindow::ShowPickList(kind.unit(), *kind.pickList, mask, helpMask, pick)) return false;
  std::copy(pick.begin(), pick.end(), rec.begin());
  return true;
}

}  // namespace lookup
