// Writes of a long walk committed in batches: one transaction over every
// open record file, begun on construction, committed once it holds
// kMaxWrites writes or is kMaxAge old (Full, asked at the walk's due
// points), before any question and at the end (Finish). A batch so
// stays small, a question is never asked inside one, and a crash loses no
// batch already committed. A failure's status box is held while the batch
// is open and shown once it has been committed, so no box waits for a key
// with the files locked. Where no transaction can be begun (one is open
// already) the writes go through one by one as before.
#pragma once

#include <chrono>
#include <cstdint>

#include "shared/records/record_manager.h"

namespace records {

class WriteBatch {
 public:
  static constexpr std::int32_t kMaxWrites = 4096;
  static constexpr std::chrono::seconds kMaxAge{1};

  WriteBatch();
  // Finishes the batch; its box's key wait may throw (a test's key script
  // that has run out), so the destructor lets an exception through.
  ~WriteBatch() noexcept(false);
  WriteBatch(const WriteBatch&) = delete;
  WriteBatch& operator=(const WriteBatch&) = delete;

  // One write done in the batch.
  void Wrote() { ++pending_; }
  // Writes since the last commit.
  std::int32_t Pending() const { return pending_; }

  // Commits the writes so far and begins the next batch; false when the
  // commit failed, which dropped the batch's writes (Pending() of them) and
  // has shown the status box. Pending() is 0 afterwards.
  [[nodiscard]] bool Commit();
  // The batch holds kMaxWrites writes or is kMaxAge old.
  bool Full() const;
  // Commits the last batch and begins none.
  [[nodiscard]] bool Finish();

 private:
  void Begin();

  bool open_ = false;
  std::int32_t pending_ = 0;
  std::chrono::steady_clock::time_point begun_;
};

}  // namespace records
