#include "shared/records/range_delete_walk.h"

#include "shared/mask/mask.h"
#include "shared/records/write_batch.h"
#include "shared/tools/print_page.h"
#include "shared/tools/walk_progress.h"

namespace records {

bool DeleteRange(const RangeDeleteSteps& steps, std::int32_t& count, std::int16_t questionMask, StopCheck check) {
  WriteBatch batch;
  bool committed = true;
  // A failed commit dropped its deletes: they are no longer counted. next:
  // the next batch begins at once.
  const auto commit = [&](bool next = true) {
    const std::int32_t pending = batch.Pending();
    if (!(next ? batch.Commit() : batch.Finish())) {
      count -= pending;
      committed = false;
    }
    steps.showCount();
  };
  tools::WalkProgress pace({}, questionMask, 'J');
  // At a due point: a full batch committed, the count shown, Esc asked for.
  // Esc commits the batch before the question and begins the next one only
  // once the walk goes on, so no transaction holds the files while the
  // question waits.
  const auto stopped = [&] {
    if (!pace.Due()) return false;
    if (batch.Full()) commit(); else steps.showCount();
    if (!committed) return true;
    bool asked = false;
    const bool confirmed = pace.Stopped([&] {
      commit(false);
      asked = true;
    });
    if (asked && !confirmed && committed) commit();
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

void ShowRangeDeleteDone(std::string_view text, std::size_t width) {
  constexpr std::int16_t kKeyLineRow = 14;
  constexpr std::int16_t kKeyLineColumn = 15;
  mask::WriteText(kKeyLineRow, kKeyLineColumn, 0, tools::FitText(text, width));
}

}  // namespace records
