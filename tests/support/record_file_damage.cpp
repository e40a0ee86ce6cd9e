/*
 * Reaches the record file through SQLite directly, past the record units. HeldLock keeps its
 * transaction open between constructor and destructor, and CutStoredRecord shortens one stored
 * value with a single UPDATE.
 */
#include "support/record_file_damage.h"

#include <sqlite3.h>

#include <string>

namespace testsupport {

HeldLock::HeldLock(const std::filesystem::path& file) {
  if (sqlite3_open(file.c_str(), &db_) != SQLITE_OK) return;
  held_ = sqlite3_exec(db_, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK;
}

HeldLock::~HeldLock() {
  if (held_) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(db_);
}

bool CutStoredRecord(const std::filesystem::path& file, int nth, int bytes) {
  sqlite3* db = nullptr;
  const std::string sql = "UPDATE records SET data = substr(data, 1, " + std::to_string(bytes) +
                          ") WHERE pos = (SELECT pos FROM records ORDER BY pos LIMIT 1 OFFSET " +
                          std::to_string(nth - 1) + ")";
  // An nth beyond the last record matches no row: the UPDATE still succeeds, and only the change
  // count of 0 tells.
  const bool done = sqlite3_open(file.c_str(), &db) == SQLITE_OK &&
                    sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK && sqlite3_changes(db) == 1;
  sqlite3_close(db);
  return done;
}

}  // namespace testsupport
