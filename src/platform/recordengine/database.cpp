/*
 * Owns the connection and a cache of prepared statements keyed by their SQL text. A pointer from
 * Statement stays valid until DropStatements or Close finalizes it, and asking for the same text
 * again resets it, so one text cannot serve two running reads.
 */
#include "platform/recordengine/database.h"

#include "platform/recordengine/recordengine.h"

namespace platform::recordengine {

Database::~Database() { Close(); }

bool Database::Open(const std::string& mainPath, int lockWaitMs) {
  Close();
  int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX;
  if (sqlite3_open_v2(mainPath.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
    // SQLite usually hands out a handle even when opening fails, and it must be closed. The retry
    // in memory happens once, as a failure there returns false.
    sqlite3_close(db_);
    db_ = nullptr;
    if (mainPath == ":memory:") return false;
    return Open(":memory:", lockWaitMs);
  }
  SetLockWait(lockWaitMs);
  // Savepoints inside a long transaction keep their page copies in memory.
  Exec("PRAGMA temp_store = MEMORY");
  // The main database holds nothing; only its name places the journal of
  // a commit over several files.
  Exec("PRAGMA main.journal_mode = MEMORY");
  return true;
}

void Database::Close() {
  for (auto& [sql, statement] : statements_) sqlite3_finalize(statement);
  statements_.clear();
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
}

// Leaks the handles on purpose: finalizing or closing them in the child could disturb files and
// locks the parent still uses.
void Database::Abandon() {
  statements_.clear();
  db_ = nullptr;
}

void Database::SetLockWait(int milliseconds) {
  if (db_) sqlite3_busy_timeout(db_, milliseconds);
}

int Database::Exec(const std::string& sql) {
  return sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr);
}

sqlite3_stmt* Database::Statement(const std::string& sql) {
  auto found = statements_.find(sql);
  if (found != statements_.end()) {
    sqlite3_reset(found->second);
    sqlite3_clear_bindings(found->second);
    return found->second;
  }
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v3(db_, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) !=
      SQLITE_OK) {
    sqlite3_finalize(statement);
    return nullptr;
  }
  statements_.emplace(sql, statement);
  return statement;
}

void Database::DropStatements(const std::string& part) {
  for (auto it = statements_.begin(); it != statements_.end();) {
    // A plain substring match: "f1" also hits statements on f12, while "f1." does not.
    if (it->first.find(part) != std::string::npos) {
      sqlite3_finalize(it->second);
      it = statements_.erase(it);
    } else {
      ++it;
    }
  }
}

std::int16_t StatusFromSqlite(int rc, bool writing) {
  // Extended codes keep the primary code in the low byte: SQLITE_BUSY_SNAPSHOT, 517, becomes 5,
  // SQLITE_BUSY.
  switch (rc & 0xFF) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return writing ? kStatusRecordInUse : kStatusFileInUse;
    case SQLITE_FULL:
      return kStatusDiskFull;
    case SQLITE_NOTADB:
      return kStatusNotARecordFile;
    case SQLITE_PERM:
    case SQLITE_READONLY:
    case SQLITE_AUTH:
      return kStatusAccessDenied;
    case SQLITE_CONSTRAINT:
      return kStatusDuplicateKey;
    default:
      return kStatusIoError;
  }
}

}  // namespace platform::recordengine
