#include "shared/records/entry_update.h"

#include "platform/recordengine/recordengine.h"

namespace records {

EntryUpdate UpdateAsRead(RecordFileUnit& unit, std::span<const std::uint8_t> rec, std::int32_t& position) {
  if (unit.UpdateRecord(rec)) return EntryUpdate::kWritten;
  if (unit.LastStatus() != platform::recordengine::kStatusPositioning) return EntryUpdate::kRefused;
  position = 0;
  return EntryUpdate::kGone;
}

}  // namespace records
