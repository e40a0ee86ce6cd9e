/*
 * Sorts the outcomes of changing a record that another program may have touched since it was read.
 * UpdateAsRead relies on the status the engine gives the update, StillAsRead compares the bytes
 * itself, and RecordGone looks at the unit's last status without a new call.
 */
#include "shared/records/entry_update.h"

#include <algorithm>

#include "platform/recordengine/recordengine.h"
#include "shared/records/record_manager.h"

namespace records {

EntryUpdate UpdateAsRead(RecordFileUnit& unit, std::span<const std::uint8_t> rec, std::int32_t& position) {
  if (unit.UpdateRecord(rec)) return EntryUpdate::kWritten;
  if (unit.LastStatus() != platform::recordengine::kStatusPositioning) return EntryUpdate::kRefused;
  position = 0;
  return EntryUpdate::kGone;
}

bool StillAsRead(const RecordFileUnit& unit, std::span<const std::uint8_t> current,
                 std::span<const std::uint8_t> asRead) {
  // Spans of different length count as changed too, so both must cover the same whole record.
  if (std::ranges::equal(current, asRead)) return true;
  ShowRecordStatus(platform::recordengine::kStatusConflict, unit.FileName());
  return false;
}

bool RecordGone(const RecordFileUnit& unit) {
  const RecordStatus status = unit.LastStatus();
  return status == platform::recordengine::kStatusPositioning ||
         status == platform::recordengine::kStatusInvalidRecordAddress;
}

}  // namespace records
