// The range delete of a list: from the first record of the range on, each
// record deleted and the next one read, until one lies outside the range
// or none is read. Esc is looked for and the count redrawn at the pace of
// a long walk (tools::WalkProgress); the deletes are committed in batches
// (write_batch.h), before the stop question too, so the count shown is
// what is gone from the file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

namespace records {

struct RangeDeleteSteps {
  std::function<bool()> readFirst;      // the first record of the range; false: none
  std::function<bool()> readNext;       // false: no further record (a failed read included)
  std::function<bool()> inRange;        // the record read lies in the range
  std::function<bool()> deleteCurrent;  // true when the record read was deleted
  std::function<void()> showCount;      // the count has changed on screen
};

enum class StopCheck { kBeforeEachDelete, kAfterEachDelete };

// Counts the deletes in count (less those of a batch that could not be
// committed). False when Esc and the question questionMask ("J") stopped
// it or a batch could not be committed (the status box has been shown).
bool DeleteRange(const RangeDeleteSteps& steps, std::int32_t& count, std::int16_t questionMask, StopCheck check);

// After a walk that went to its end: the key line of the mask showing the
// count (screen row 14 from column 15, width characters) says so with
// text in place of the keys it offered.
void ShowRangeDeleteDone(std::string_view text, std::size_t width);

}  // namespace records
