// The floors of the benchmarks: record files read in C over a bare SQLite
// connection with the engine's settings, so that a program's time can be
// set beside the least that the same reads cost.
#pragma once

#include <sqlite3.h>

#include <string>

namespace testsupport {

// A record file opened read-only as the engine opens it: a connection
// without its own mutex, the same page cache, memory mapping and temporary
// store (recordfile.cpp, database.cpp).
inline sqlite3* OpenLikeTheEngine(const std::string& path) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
  sqlite3_exec(db, "PRAGMA temp_store = MEMORY; PRAGMA cache_size = -8192; PRAGMA mmap_size = 1073741824", nullptr,
               nullptr, nullptr);
  return db;
}

}  // namespace testsupport
