#include "shared/tools/walk_progress.h"

#include <algorithm>
#include <utility>

#include "platform/console/console.h"
#include "platform/recordengine/recordengine.h"
#include "shared/mask/keys.h"
#include "shared/tools/question_box.h"

namespace tools {

namespace {

// The clock is read about eight times an interval, judged by the pace of
// the records so far: first after a few records, then never more than a
// bounded number of records apart, so that a walk that slows down is still
// due soon after its interval.
constexpr double kMostClockStep = 256;
constexpr int kClockReadsPerInterval = 8;

}  // namespace

bool EscWaiting() {
  mask::KeyCode key = 0;
  if (!mask::PollKey(key) || key != mask::key::kEsc) return false;
  mask::FlushKeyboard();
  return true;
}

bool EscConfirmed(std::int16_t questionMask, char defaultAnswer) {
  return EscWaiting() && AskYesNo(questionMask, defaultAnswer);
}

WalkProgress::WalkProgress(Redraw redraw, std::int16_t questionMask, char defaultAnswer,
                           WalkRate rate)
    : redraw_(std::move(redraw)), questionMask_(questionMask), defaultAnswer_(defaultAnswer), rate_(rate) {
  // No read stays held while a key is waited for (the stop question, a
  // status box, a message).
  platform::console::SetKeyWaitHandler(platform::recordengine::EndHeldRead);
  platform::recordengine::HoldReads();
}

WalkProgress::~WalkProgress() { platform::recordengine::ReleaseReads(); }

bool WalkProgress::Due() {
  const std::uint64_t since = ++records_ - lastDue_;
  bool due = records_ == 1 || since >= rate_.records;
  if (!due && records_ >= nextClock_) due = IntervalPassed(since);
  if (!due) return false;
  platform::recordengine::RenewReads();
  lastDue_ = records_;
  lastTime_ = std::chrono::steady_clock::now();
  nextClock_ = records_ + clockStep_;
  return true;
}

bool WalkProgress::IntervalPassed(std::uint64_t since) {
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - lastTime_;
  if (elapsed >= rate_.interval) return true;
  const std::chrono::duration<double> eighth = std::chrono::duration<double>(rate_.interval) / kClockReadsPerInterval;
  const double step = elapsed.count() > 0 ? static_cast<double>(since) * (eighth / elapsed) : kMostClockStep;
  clockStep_ = static_cast<std::uint64_t>(std::clamp(step, 1.0, kMostClockStep));
  nextClock_ = records_ + clockStep_;
  return false;
}

bool WalkProgress::Stopped(const std::function<void()>& beforeQuestion) {
  if (!EscWaiting()) return false;
  if (beforeQuestion) beforeQuestion();
  return AskYesNo(questionMask_, defaultAnswer_);
}

void WalkProgress::DrawNow() const {
  if (redraw_) redraw_(records_);
}

bool WalkProgress::Step() {
  if (!Due()) return true;
  DrawNow();
  return !Stopped();
}

}  // namespace tools
