// A record file as an SQLite database: its tables, its creation, and
// attaching it to the engine's connection with the checks that tell a
// record file from anything else.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/recordengine/database.h"
#include "platform/recordengine/keys.h"

namespace platform::recordengine {

struct RecordFile {
  std::string alias;  // schema name in the connection
  std::string path;   // absolute, as attached
  FileDefinition definition;
  int users = 0;      // open position blocks on it
  sqlite3_file* file = nullptr;
  const volatile std::uint8_t* header = nullptr;  // the file's first bytes, mapped

  std::string Records() const { return alias + ".records"; }
  std::string KeyTable(int key) const { return alias + ".key" + std::to_string(key); }
  // The file's change counter, raised by every commit of any process; read
  // without a lock, so a cached read can tell whether it is still current.
  std::uint32_t ChangeCounter() const;
};

std::int16_t CreateFile(const std::filesystem::path& path, const FileDefinition& definition);

// Attaches an existing file as alias and reads its definition: 12 when it
// is missing, 30 when it is not a record file, 2 when it is damaged.
std::int16_t AttachFile(Database& db, const std::filesystem::path& path, RecordFile& file);
void DetachFile(Database& db, RecordFile& file);

}  // namespace platform::recordengine
