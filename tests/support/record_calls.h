// Watches every record-manager call of a test and can make chosen calls
// fail, for fault tests: while a RecordCallWatch lives it is the record
// manager's call observer.
//
//   testsupport::RecordCallWatch calls;
//   calls.FailCall(2, 80, engine::kOpUpdate);  // the second update from now gives status 80
//   calls.FailCall(1, 39, engine::kOpEndTransaction);  // the next transaction's end fails (39)
//   ... run the screen ...
//   EXPECT_EQ(calls.Count(engine::kOpInsert), 1);
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "shared/records/record_file_unit.h"
#include "shared/records/record_manager.h"

namespace testsupport {

inline constexpr records::RecordOperation kAnyOperation = -1;

class RecordCallWatch {
 public:
  RecordCallWatch();
  ~RecordCallWatch();
  RecordCallWatch(const RecordCallWatch&) = delete;
  RecordCallWatch& operator=(const RecordCallWatch&) = delete;

  // The operations in the order they were called (the failed ones too).
  const std::vector<records::RecordOperation>& Operations() const { return operations_; }
  int Count(records::RecordOperation op) const;
  void Clear() { operations_.clear(); }

  // The nth call from now on (1 = the next) of op, or of any operation,
  // returns status without reaching the engine. Each rule fires once. A
  // failed end of a transaction thus leaves the transaction open in the
  // engine, for the program to abort.
  void FailCall(int nth, records::RecordStatus status, records::RecordOperation op = kAnyOperation);
  // Called with every operation before the rules; its status, when not 0,
  // is the call's result (for a test that does something else at a call).
  void OnCall(std::function<records::RecordStatus(records::RecordOperation)> action) { action_ = std::move(action); }
  // In every walk from a get-first on, the nth get-next gives status: a
  // read that fails inside the walk, not at the end of the file (an OnCall
  // action). firstWalk: the walks before the firstWalk-th get-first (a
  // list filled at the start) read undisturbed.
  void FailNextInWalk(int nth, records::RecordStatus status, int firstWalk = 1);
  // Another program at work on the same file: before the nth call from now
  // on of one of ops, a unit of its own on file does act to it (reads,
  // changes, deletes), then closes again (an OnCall action).
  void OtherProgramActs(const records::RecordFileDescription& file, std::vector<records::RecordOperation> ops, int nth,
                        std::function<void(records::RecordFileUnit&)> act);

 private:
  struct FailRule {
    records::RecordOperation op;
    int callsLeft;
    records::RecordStatus status;
  };
  static records::RecordStatus Observe(records::RecordOperation op);
  records::RecordStatus Handle(records::RecordOperation op);

  std::vector<records::RecordOperation> operations_;
  std::vector<FailRule> rules_;
  std::function<records::RecordStatus(records::RecordOperation)> action_;
};

// How many calls of op run makes (for a test that lets another program act
// after them: the reads that open a screen, say). No watch may be alive.
int CountCalls(records::RecordOperation op, const std::function<void()>& run);

// Whether the record-status box has sounded (its tone of 440 Hz) since the
// headless console's tones were cleared.
bool StatusBoxSounded();

}  // namespace testsupport
