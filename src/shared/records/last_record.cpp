/*
 * Separates a failed get at end of file from real failures, which are reported here before the
 * caller sees kFailed.
 */
#include "shared/records/last_record.h"

namespace records {

LastRecord ReadLastRecord(RecordFileUnit& unit, std::int16_t op, std::span<std::uint8_t> rec) {
  if (unit.GetRecord(op, rec)) return LastRecord::kRead;
  if (unit.IsAtEnd()) return LastRecord::kNone;
  unit.ShowLastStatus();
  return LastRecord::kFailed;
}

}  // namespace records
