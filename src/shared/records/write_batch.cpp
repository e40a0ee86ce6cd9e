#include "shared/records/write_batch.h"

namespace records {

WriteBatch::WriteBatch() : open_(BeginTransaction() == kStatusOk) {}

WriteBatch::~WriteBatch() {
  if (open_) static_cast<void>(Finish());
}

bool WriteBatch::Finish() {
  if (!open_) return true;
  open_ = false;
  const RecordStatus status = EndTransaction();
  if (status == kStatusOk) return true;
  ShowRecordStatus(status, "");
  return false;
}

bool WriteBatch::Commit() {
  const bool committed = Finish();
  open_ = BeginTransaction() == kStatusOk;
  return committed;
}

}  // namespace records
