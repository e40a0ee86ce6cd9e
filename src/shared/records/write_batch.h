// Writes of a long walk committed in batches: one transaction over every
// open record file, begun on construction and committed by Commit (which
// begins the next one) and at the end. A walk commits at its due points, so
// a batch stays small, a question is never asked inside one, and a crash
// loses no batch already committed. Where no transaction can be begun (one
// is open already) the writes go through one by one as before.
#pragma once

#include "shared/records/record_manager.h"

namespace records {

class WriteBatch {
 public:
  WriteBatch();
  ~WriteBatch();
  WriteBatch(const WriteBatch&) = delete;
  WriteBatch& operator=(const WriteBatch&) = delete;

  // Commits the writes so far and begins the next batch; false when the
  // commit failed, which drops the batch's writes and has shown the
  // status box.
  [[nodiscard]] bool Commit();
  // Commits the last batch and begins none.
  [[nodiscard]] bool Finish();

 private:
  bool open_ = false;
};

}  // namespace records
