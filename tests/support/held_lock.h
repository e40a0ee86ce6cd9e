// Another program's write lock on a record file: a second connection holds
// the file in an exclusive transaction from construction to destruction.
// While it lives, this process's engine calls on the file wait their
// bounded time and then give 84 or 85 (set a short wait with
// platform::recordengine::SetLockWait).
#pragma once

#include <filesystem>

struct sqlite3;

namespace testsupport {

class HeldLock {
 public:
  explicit HeldLock(const std::filesystem::path& file);
  ~HeldLock();
  HeldLock(const HeldLock&) = delete;
  HeldLock& operator=(const HeldLock&) = delete;
  bool Held() const { return held_; }

 private:
  sqlite3* db_ = nullptr;
  bool held_ = false;
};

}  // namespace testsupport
