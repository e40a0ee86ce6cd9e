// What happens to a record file behind the program's back: another
// program's write lock, and a record damaged on disk.
#pragma once

#include <cstdint>
#include <filesystem>

struct sqlite3;

namespace testsupport {

// A second connection holds the file in an exclusive transaction from
// construction to destruction. While it lives, this process's engine calls
// on the file wait their bounded time and then give 84 or 85 (set a short
// wait with platform::recordengine::SetLockWait).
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

// The nth record stored in the file (1 = the first, in order of position)
// cut to its first `bytes` bytes, as a damaged disk leaves it: reading it
// gives status 2. False when the file could not be changed.
bool CutStoredRecord(const std::filesystem::path& file, int nth, int bytes);

}  // namespace testsupport
