// One read of a walk over the cash book or the cost types. A walk stops on
// any failed read; a failure other than the end of the file or a key not
// found is shown in the status box, so that a cut-short walk is never taken
// as complete.
#pragma once

#include <cstdint>
#include <span>

#include "shared/records/record_file_unit.h"
#include "shared/records/shared_records.h"

namespace reports {

// A get in key order on any file's unit; false on any failure.
bool ReadInWalk(records::RecordFileUnit& unit, std::int16_t op, std::span<std::uint8_t> rec);

// False on any failure.
bool ReadCashBook(std::int16_t op, records::CashBookRecord& rec);
bool ReadCostType(std::int16_t op, records::CostTypeRecord& rec);

// True when the last read of the cash book succeeded or found the end of
// the file (or no key): the walk then was complete.
bool CashBookWalkComplete();

}  // namespace reports
