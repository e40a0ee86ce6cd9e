/*
 * Routes each observed call to the one current watch: the static Observe looks it up in active,
 * and its Handle logs the operation, asks the OnCall action and then applies the fail rules.
 * FailNextInWalk and OtherProgramActs install such actions themselves, so each replaces an action
 * set earlier. Watches must not overlap, because a second one takes over active and the end of
 * either clears it.
 */
#include "support/record_calls.h"

#include <algorithm>
#include <memory>

#include <gtest/gtest.h>

#include "platform/console/console.h"
#include "shared/records/record_operations.h"

namespace testsupport {

namespace {
RecordCallWatch* active = nullptr;
constexpr int kStatusBoxTone = 440;
}  // namespace

RecordCallWatch::RecordCallWatch() {
  active = this;
  records::SetRecordCallObserver(Observe);
}

RecordCallWatch::~RecordCallWatch() {
  records::SetRecordCallObserver(nullptr);
  active = nullptr;
}

int RecordCallWatch::Count(records::RecordOperation op) const {
  return static_cast<int>(std::count(operations_.begin(), operations_.end(), op));
}

void RecordCallWatch::FailCall(int nth, records::RecordStatus status, records::RecordOperation op) {
  rules_.push_back({op, nth, status});
}

void RecordCallWatch::FailNextInWalk(int nth, records::RecordStatus status, int firstWalk) {
  auto nexts = std::make_shared<int>(-1);  // -1: no walk begun yet
  auto walks = std::make_shared<int>(0);
  OnCall([nexts, walks, nth, status, firstWalk](records::RecordOperation op) -> records::RecordStatus {
    // With nth 2 and firstWalk 2, the first get-first leaves nexts at -1, the second sets it to 0,
    // and the second get-next after that fails. Each later get-first starts the count again.
    if (op == records::kGetFirst && ++*walks >= firstWalk) *nexts = 0;
    return op == records::kGetNext && *nexts >= 0 && ++*nexts == nth ? status : records::kStatusOk;
  });
}

void RecordCallWatch::OtherProgramActs(const records::RecordFileDescription& file,
                                       std::vector<records::RecordOperation> ops, int nth,
                                       std::function<void(records::RecordFileUnit&)> act) {
  auto other = std::make_shared<records::RecordFileUnit>(file);
  OnCall([other, ops = std::move(ops), left = nth, act = std::move(act)](records::RecordOperation called) mutable {
    // With nth 2, left goes to 1 at the first matching call and to 0 at the second, where act
    // runs. It is already 0 by then, so calls that act makes itself cannot start it again.
    if (std::ranges::find(ops, called) == ops.end() || left <= 0 || --left > 0) return records::kStatusOk;
    EXPECT_TRUE(other->OpenFile()) << other->FileName();
    act(*other);
    other->CloseFile();
    return records::kStatusOk;
  });
}

records::RecordStatus RecordCallWatch::Observe(records::RecordOperation op) {
  return active ? active->Handle(op) : records::kStatusOk;
}

records::RecordStatus RecordCallWatch::Handle(records::RecordOperation op) {
  operations_.push_back(op);
  if (action_) {
    // A status from the action ends the call here, and the rules do not count it.
    const records::RecordStatus status = action_(op);
    if (status != records::kStatusOk) return status;
  }
  records::RecordStatus result = records::kStatusOk;
  for (FailRule& rule : rules_) {
    if (rule.callsLeft <= 0 || (rule.op != kAnyOperation && rule.op != op)) continue;
    // Rules due at the same call all use themselves up; the one added first gives the status.
    if (--rule.callsLeft == 0 && result == records::kStatusOk) result = rule.status;
  }
  return result;
}

int CountCalls(records::RecordOperation op, const std::function<void()>& run) {
  RecordCallWatch watch;
  run();
  return watch.Count(op);
}

bool StatusBoxSounded() {
  for (const auto& tone : platform::console::headless::Tones())
    if (tone.frequencyHz == kStatusBoxTone) return true;
  return false;
}

}  // namespace testsupport
