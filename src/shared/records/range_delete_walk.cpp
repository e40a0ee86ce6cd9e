#include "shared/records/range_delete_walk.h"

#include "shared/records/write_batch.h"
#include "shared/tools/walk_progress.h"

namespace records {

bool DeleteRange(const RangeDeleteSteps& steps, std::int32_t& count, std::int16_t questionMask, StopCheck check) {
  WriteBatch batch;
  bool committed = true;
  // A failed commit dropped its deletes: they are no longer counted.
  const auto commit = [&] {
    const std::int32_t pending = batch.Pending();
    if (!batch.Commit()) {
      count -= pending;
      committed = false;
    }
    steps.showCount();
  };
  tools::WalkProgress pace({}, questionMask, 'J');
  // At a due point: a full batch committed, the count shown, Esc asked for.
  const auto stopped = [&] {
    if (!pace.Due()) return false;
    if (batch.Full()) commit(); else steps.showCount();
    if (!committed) return true;
    const bool confirmed = pace.Stopped(commit);  // Esc commits the batch before the question
    return confirmed || !committed;
  };
  bool found = steps.readFirst();
  bool stop = false;
  while (!stop && found && steps.inRange()) {
    if (check == StopCheck::kBeforeEachDelete && (stop = stopped())) break;
    if (steps.deleteCurrent()) {
      ++count;
      batch.Wrote();
    }
    if (check == StopCheck::kAfterEachDelete && (stop = stopped())) break;
    found = steps.readNext();
  }
  if (committed) commit();
  if (committed && !batch.Finish()) committed = false;
  return committed && !stop;
}

}  // namespace records
