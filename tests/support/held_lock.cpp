/*
 * Takes the lock in the constructor and gives it up in the destructor; if either step of taking it
 * fails, Held() stays false.
 */
#include "support/held_lock.h"

#include <sqlite3.h>

namespace testsupport {

HeldLock::HeldLock(const std::filesystem::path& file) {
  if (sqlite3_open(file.c_str(), &db_) != SQLITE_OK) return;
  held_ = sqlite3_exec(db_, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK;
}

HeldLock::~HeldLock() {
  if (held_) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(db_);
}

}  // namespace testsupport
