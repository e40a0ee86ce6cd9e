// The save of an entry screen that changes a stored record: the update
// acts on the record as the screen read it when it opened (the unit's
// current record), never on one read again just before. When another
// program has changed the record meanwhile the engine refuses with 80,
// the status box says "(80) Conflict" with the file's name and the screen
// stays with what the user typed; when the record has gone (8) the screen
// ends and the list starts again.
//
// A change written later than the screen's read (after its dialog, or after
// walks over the same file) compares instead: StillAsRead.
//
//   switch (records::UpdateAsRead(records::ArticleUnit(), rec.bytes, position)) {
//     case records::EntryUpdate::kWritten: ... refill the row, end
//     case records::EntryUpdate::kGone:    ... end (position is now 0)
//     case records::EntryUpdate::kRefused: ... stay
//   }
#pragma once

#include <cstdint>
#include <span>

#include "shared/records/record_file_unit.h"

namespace records {

enum class EntryUpdate { kWritten, kRefused, kGone };

// Updates the unit's current record with rec; a failure has shown the
// status box. position := 0 when the record has gone.
[[nodiscard]] EntryUpdate UpdateAsRead(RecordFileUnit& unit, std::span<const std::uint8_t> rec, std::int32_t& position);

// True when the screen ends after the update: written, or gone.
inline bool EndsEntry(EntryUpdate result) { return result != EntryUpdate::kRefused; }

// For a change that is written inside a transaction of its own, after other
// reads on the same file have moved the unit on: current, just read inside
// that transaction, must still be the record as the screen read it. False
// (the status box "(80) Conflict" with the file's name) when another
// program has changed it meanwhile.
[[nodiscard]] bool StillAsRead(const RecordFileUnit& unit, std::span<const std::uint8_t> current,
                               std::span<const std::uint8_t> asRead);

// True when the unit's last status says that the record it wanted has gone
// (deleted by another program since it was read).
bool RecordGone(const RecordFileUnit& unit);

}  // namespace records
