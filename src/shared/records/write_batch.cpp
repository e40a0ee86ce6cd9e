/*
 * Runs consecutive transactions, each with its own hold of the status box; Commit chains Finish
 * and Begin.
 */
#include "shared/records/write_batch.h"

namespace records {

WriteBatch::WriteBatch() : begun_(std::chrono::steady_clock::now()) { Begin(); }

void WriteBatch::Begin() {
  open_ = BeginTransaction() == kStatusOk;
  if (open_) HoldStatusBox();
}

WriteBatch::~WriteBatch() noexcept(false) {
  if (open_) static_cast<void>(Finish());
}

bool WriteBatch::Finish() {
  pending_ = 0;
  if (!open_) return true;
  open_ = false;
  const RecordStatus status = EndTransaction();
  ReleaseStatusBox();
  if (status == kStatusOk) return true;
  ShowRecordStatus(status, "");
  return false;
}

bool WriteBatch::Commit() {
  const bool committed = Finish();
  Begin();
  // Taken again after Finish, so time spent waiting at a status box does not count towards the new
  // batch's age.
  begun_ = std::chrono::steady_clock::now();
  return committed;
}

bool WriteBatch::Full() const {
  return pending_ >= kMaxWrites || std::chrono::steady_clock::now() - begun_ >= kMaxAge;
}

}  // namespace records
