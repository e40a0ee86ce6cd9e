#include "shared/tools/walk_progress.h"

#include <utility>

#include "platform/console/console.h"
#include "platform/recordengine/recordengine.h"
#include "shared/mask/keys.h"
#include "shared/tools/question_box.h"

namespace tools {

namespace {

// The clock is read only every few records: cheap records need no more.
constexpr std::uint64_t kClockEvery = 8;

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
  if (!due && since % kClockEvery == 0) due = std::chrono::steady_clock::now() - lastTime_ >= rate_.interval;
  if (!due) return false;
  platform::recordengine::RenewReads();
  lastDue_ = records_;
  lastTime_ = std::chrono::steady_clock::now();
  return true;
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
