// The engine's one SQLite connection: statements prepared once and kept,
// the bounded wait for locks of other processes, and result codes turned
// into record statuses.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <unordered_map>

namespace platform::recordengine {

class Database {
 public:
  Database() = default;
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  // Opens the connection with mainPath as its main database (a file whose
  // directory takes the journal that makes commits over several files
  // atomic; ":memory:" when there is none).
  bool Open(const std::string& mainPath, int lockWaitMs);
  void Close();
  // Forgets the connection without touching it (a child after fork).
  void Abandon();
  bool IsOpen() const { return db_ != nullptr; }
  sqlite3* Handle() const { return db_; }
  void SetLockWait(int milliseconds);

  // Runs SQL without results; the SQLite result code.
  int Exec(const std::string& sql);
  // A prepared statement kept for the connection's life, reset and with
  // its bindings cleared; nullptr when it cannot be prepared.
  sqlite3_stmt* Statement(const std::string& sql);
  // Finalizes the kept statements whose text contains `part`.
  void DropStatements(const std::string& part);

 private:
  sqlite3* db_ = nullptr;
  std::unordered_map<std::string, sqlite3_stmt*> statements_;
};

// The record status for a failed SQLite result: a lock that did not come in
// time is 84 for a write and 85 otherwise.
std::int16_t StatusFromSqlite(int rc, bool writing);

// Resets a statement when it goes out of scope, so that no read stays open.
class StatementUse {
 public:
  explicit StatementUse(sqlite3_stmt* statement) : statement_(statement) {}
  ~StatementUse() {
    if (statement_) sqlite3_reset(statement_);
  }
  StatementUse(const StatementUse&) = delete;
  StatementUse& operator=(const StatementUse&) = delete;

 private:
  sqlite3_stmt* statement_;
};

}  // namespace platform::recordengine
