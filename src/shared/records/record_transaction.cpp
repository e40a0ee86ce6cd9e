/*
 * Ties the engine's transaction to the object's lifetime and holds the status box for the same
 * span; open_ decides whether an end or abort is still due.
 */
#include "shared/records/record_transaction.h"

#include "shared/records/record_manager.h"

namespace records {

namespace {
constexpr const char* kNoFile = "";
}  // namespace

RecordTransaction::RecordTransaction() {
  const RecordStatus status = BeginTransaction();
  open_ = status == kStatusOk;
  if (!open_) {
    ShowRecordStatus(status, kNoFile);
    return;
  }
  HoldStatusBox();
}

RecordTransaction::~RecordTransaction() noexcept(false) {
  if (!open_) return;
  AbortTransaction();
  ReleaseStatusBox();
}

bool RecordTransaction::Commit() {
  if (!open_) return false;
  const RecordStatus status = EndTransaction();
  if (status != kStatusOk) {
    AbortTransaction();
    ShowRecordStatus(status, kNoFile);
  }
  // Cleared before the release, whose key wait may throw; the destructor then does not abort a
  // second time.
  open_ = false;
  ReleaseStatusBox();
  return status == kStatusOk;
}

}  // namespace records
