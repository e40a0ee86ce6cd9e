// The pace of a long walk over a record file (a report, a print, a total,
// a range delete): it looks for Esc and redraws its progress on the first
// record and then every `records` records or every `interval`, whichever
// comes first, instead of after every record. Esc so stops within a
// fraction of a second, and the screen is drawn (and sent to the terminal)
// a few dozen times a second at most, however fast the records come.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

#include "shared/mask/standard_masks.h"

namespace tools {

// Fast walks are paced by the interval; the record count only bounds how
// long the clock goes unread between due points.
struct WalkRate {
  std::uint32_t records = 65536;
  std::chrono::milliseconds interval{50};
};

// Esc waiting (the keyboard is then emptied). Any other key waiting is
// taken and left unanswered.
bool EscWaiting();
// A waiting Esc answered "J" (or defaultAnswer) on the question of
// questionMask.
bool EscConfirmed(std::int16_t questionMask, char defaultAnswer);

// While it lives, the walk reads under one held read transaction of the
// record engine, renewed at every due point, so that another program's
// write waits no longer than the pace (and the walk reads whole records
// between due points); a key wait or a change ends it before its time.
class WalkProgress {
 public:
  // redraw puts the walk's progress after the given number of records on
  // the screen (may be empty); Esc asks the question of questionMask.
  using Redraw = std::function<void(std::uint64_t records)>;
  explicit WalkProgress(Redraw redraw = {}, std::int16_t questionMask = mask::kStopQuestionMask,
                        char defaultAnswer = 'J', WalkRate rate = {});
  ~WalkProgress();
  WalkProgress(const WalkProgress&) = delete;
  WalkProgress& operator=(const WalkProgress&) = delete;

  // Once per record: false when the walk is to stop (Esc, and the question
  // answered yes). Between due points only a count goes up.
  bool Step();

  // Once per record for walks that do more at a due point than redraw
  // (commit a batch, say): true when the progress is due, which then also
  // counts as drawn. Stopped() then asks for Esc; beforeQuestion runs
  // when Esc was pressed, before the question is asked (a batch of writes
  // is committed there).
  bool Due();
  bool Stopped(const std::function<void()>& beforeQuestion = {});

  // The progress drawn now, whether due or not (at the end of a walk).
  void DrawNow() const;

  // Records stepped so far.
  std::uint64_t Records() const { return records_; }

 private:
  // Whether the interval has passed since the last due point (the clock
  // read); also sets when to read it next.
  bool IntervalPassed(std::uint64_t since);

  Redraw redraw_;
  std::int16_t questionMask_;
  char defaultAnswer_;
  WalkRate rate_;
  std::uint64_t records_ = 0;
  std::uint64_t lastDue_ = 0;
  std::chrono::steady_clock::time_point lastTime_{};
  // The record count at which the clock is read next, and the records
  // between two reads (a few at the start of a walk).
  std::uint64_t nextClock_ = 0;
  std::uint64_t clockStep_ = 8;
};

}  // namespace tools
