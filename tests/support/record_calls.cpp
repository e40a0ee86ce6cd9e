#include "support/record_calls.h"

#include <algorithm>

namespace testsupport {

namespace {
RecordCallWatch* active = nullptr;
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

records::RecordStatus RecordCallWatch::Observe(records::RecordOperation op) {
  return active ? active->Handle(op) : records::kStatusOk;
}

records::RecordStatus RecordCallWatch::Handle(records::RecordOperation op) {
  operations_.push_back(op);
  if (action_) {
    const records::RecordStatus status = action_(op);
    if (status != records::kStatusOk) return status;
  }
  records::RecordStatus result = records::kStatusOk;
  for (FailRule& rule : rules_) {
    if (rule.callsLeft <= 0 || (rule.op != kAnyOperation && rule.op != op)) continue;
    if (--rule.callsLeft == 0 && result == records::kStatusOk) result = rule.status;
  }
  return result;
}

}  // namespace testsupport
