// The record a new number is counted from: the last one on the current key
// (a get-last, or a get-less-or-equal from a search value in the record).
// Only end of file means "there is none"; any other failed read (a lock
// that another program holds, a damaged record) shows the status box, so
// that no new number is ever taken as if the file were empty.
#pragma once

#include <cstdint>
#include <span>

#include "shared/records/record_file_unit.h"

namespace records {

enum class LastRecord : std::uint8_t { kRead, kNone, kFailed };

LastRecord ReadLastRecord(RecordFileUnit& unit, std::int16_t op, std::span<std::uint8_t> rec);

}  // namespace records
