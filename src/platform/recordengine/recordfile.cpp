#include "platform/recordengine/recordfile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <cstdio>
#include <system_error>

#include "platform/recordengine/recordengine.h"

namespace platform::recordengine {

namespace {

constexpr const char* kMagic = "record file";
constexpr int kVersion = 1;

std::string Schema(const FileDefinition& definition) {
  std::string sql =
      "CREATE TABLE recordfile(magic TEXT NOT NULL, version INTEGER NOT NULL,"
      " definition TEXT NOT NULL);"
      "CREATE TABLE records(pos INTEGER PRIMARY KEY AUTOINCREMENT, data BLOB NOT NULL);";
  // Key rows order by the encoded value, then by seq, the order in which
  // records came to that value (duplicates in insertion order).
  for (std::size_t k = 0; k < definition.keys.size(); ++k)
    sql += "CREATE TABLE key" + std::to_string(k) +
           "(k BLOB NOT NULL, seq INTEGER NOT NULL, pos INTEGER NOT NULL,"
           " PRIMARY KEY(k, seq)) WITHOUT ROWID;";
  return sql;
}

// A file name as an SQLite URI that opens an existing file only.
std::string OpenUri(const std::string& path) {
  std::string uri = "file:";
  for (unsigned char c : path) {
    if (c == '%' || c == '?' || c == '#' || c < 0x20 || c >= 0x7F) {
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", c);
      uri += escaped;
    } else {
      uri += static_cast<char>(c);
    }
  }
  return uri + "?mode=rw";
}

std::int16_t WriteNewFile(const std::string& path, const FileDefinition& definition) {
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_exec(db, "PRAGMA page_size=4096", nullptr, nullptr, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_exec(db, ("BEGIN;" + Schema(definition)).c_str(), nullptr, nullptr, nullptr);
  sqlite3_stmt* insert = nullptr;
  if (rc == SQLITE_OK)
    rc = sqlite3_prepare_v2(db, "INSERT INTO recordfile VALUES(?1, ?2, ?3)", -1, &insert, nullptr);
  std::string text = DefinitionText(definition);
  if (rc == SQLITE_OK) {
    sqlite3_bind_text(insert, 1, kMagic, -1, SQLITE_STATIC);
    sqlite3_bind_int(insert, 2, kVersion);
    sqlite3_bind_text(insert, 3, text.c_str(), -1, SQLITE_STATIC);
    rc = sqlite3_step(insert) == SQLITE_DONE ? SQLITE_OK : sqlite3_errcode(db);
  }
  sqlite3_finalize(insert);
  if (rc == SQLITE_OK) rc = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close_v2(db);
  return rc == SQLITE_OK ? kStatusOk : StatusFromSqlite(rc, true);
}

std::int16_t ReadDefinition(Database& db, RecordFile& file) {
  sqlite3_stmt* read = nullptr;
  std::string sql = "SELECT magic, version, definition FROM " + file.alias + ".recordfile";
  int rc = sqlite3_prepare_v2(db.Handle(), sql.c_str(), -1, &read, nullptr);
  if (rc != SQLITE_OK) {
    int code = sqlite3_errcode(db.Handle()) & 0xFF;
    sqlite3_finalize(read);
    if (code == SQLITE_ERROR || code == SQLITE_NOTADB) return kStatusNotARecordFile;
    return StatusFromSqlite(code, false);
  }
  std::int16_t status = kStatusNotARecordFile;
  rc = sqlite3_step(read);
  if (rc == SQLITE_ROW) {
    const unsigned char* magic = sqlite3_column_text(read, 0);
    const unsigned char* text = sqlite3_column_text(read, 2);
    if (magic && text && std::string(reinterpret_cast<const char*>(magic)) == kMagic &&
        sqlite3_column_int(read, 1) == kVersion) {
      if (auto definition = ParseDefinition(reinterpret_cast<const char*>(text))) {
        file.definition = *definition;
        status = kStatusOk;
      }
    }
  } else if (rc != SQLITE_DONE) {
    status = (rc & 0xFF) == SQLITE_NOTADB ? kStatusNotARecordFile : StatusFromSqlite(rc, false);
  }
  sqlite3_finalize(read);
  return status;
}

// Every table the definition needs must be there.
std::int16_t CheckTables(Database& db, const RecordFile& file) {
  std::string sql = "SELECT count(*) FROM " + file.alias +
                    ".sqlite_schema WHERE type = 'table' AND (name = 'records'";
  for (std::size_t k = 0; k < file.definition.keys.size(); ++k)
    sql += " OR name = 'key" + std::to_string(k) + "'";
  sql += ")";
  sqlite3_stmt* count = nullptr;
  int rc = sqlite3_prepare_v2(db.Handle(), sql.c_str(), -1, &count, nullptr);
  std::int16_t status = kStatusIoError;
  if (rc == SQLITE_OK && sqlite3_step(count) == SQLITE_ROW)
    status = sqlite3_column_int64(count, 0) ==
                     static_cast<sqlite3_int64>(file.definition.keys.size() + 1)
                 ? kStatusOk
                 : kStatusNotARecordFile;
  sqlite3_finalize(count);
  return status;
}

std::uint32_t BigEndian(const unsigned char* bytes) {
  return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) |
         (std::uint32_t{bytes[2]} << 8) | std::uint32_t{bytes[3]};
}

// A file cut short: the header promises more pages than the file holds.
std::int16_t CheckSize(const RecordFile& file) {
  std::array<unsigned char, 100> header{};
  sqlite3_int64 size = 0;
  if (!file.file || file.file->pMethods->xRead(file.file, header.data(), 100, 0) != SQLITE_OK ||
      file.file->pMethods->xFileSize(file.file, &size) != SQLITE_OK)
    return kStatusIoError;
  std::uint32_t pageSize = (std::uint32_t{header[16]} << 8) | header[17];
  if (pageSize == 1) pageSize = 65536;
  std::uint32_t pages = BigEndian(&header[28]);
  bool pagesValid = BigEndian(&header[24]) == BigEndian(&header[92]);
  if (pagesValid && static_cast<sqlite3_int64>(pages) * pageSize > size) return kStatusIoError;
  return kStatusOk;
}

constexpr std::size_t kMappedHeader = 100;
// How much of a record file reads may map.
constexpr long long kMappedBytes = 1LL << 30;

// Maps the header read-only, so that the change counter costs no system
// call. The descriptor is closed at once; this happens only while the
// connection holds no lock on the file (no transaction, no statement), as
// closing any descriptor of a file drops the process's locks on it.
void MapHeader(RecordFile& file) {
  int fd = open(file.path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return;
  void* at = mmap(nullptr, kMappedHeader, PROT_READ, MAP_SHARED, fd, 0);
  close(fd);
  if (at != MAP_FAILED) file.header = static_cast<const volatile std::uint8_t*>(at);
}

}  // namespace

std::uint32_t RecordFile::ChangeCounter() const {
  unsigned char bytes[4] = {0, 0, 0, 0};
  if (header) {
    // One load of the four bytes (the map starts on a page).
    const std::uint32_t word = *reinterpret_cast<const volatile std::uint32_t*>(header + 24);
    std::memcpy(bytes, &word, 4);
  } else if (file) {
    file->pMethods->xRead(file, bytes, 4, 24);
  }
  return BigEndian(bytes);
}

std::int16_t CreateFile(const std::filesystem::path& path, const FileDefinition& definition) {
  std::error_code ec;
  if (std::filesystem::exists(path, ec)) return kStatusFileExists;
  // Built under a temporary name and linked into place, so that the file
  // appears whole or not at all, and an existing file is never replaced.
  std::string temporary = path.string() + ".new" + std::to_string(getpid());
  std::filesystem::remove(temporary, ec);
  std::int16_t status = WriteNewFile(temporary, definition);
  if (status == kStatusOk && link(temporary.c_str(), path.c_str()) != 0)
    status = errno == EEXIST ? kStatusFileExists : kStatusIoError;
  std::filesystem::remove(temporary, ec);
  std::filesystem::remove(temporary + "-journal", ec);
  return status;
}

std::int16_t AttachFile(Database& db, const std::filesystem::path& path, RecordFile& file) {
  file.path = path.string();
  sqlite3_stmt* attach = nullptr;
  std::string sql = "ATTACH ?1 AS " + file.alias;
  int rc = sqlite3_prepare_v2(db.Handle(), sql.c_str(), -1, &attach, nullptr);
  std::string uri = OpenUri(file.path);
  if (rc == SQLITE_OK) {
    sqlite3_bind_text(attach, 1, uri.c_str(), -1, SQLITE_STATIC);
    rc = sqlite3_step(attach) == SQLITE_DONE ? SQLITE_OK : sqlite3_errcode(db.Handle());
  }
  sqlite3_finalize(attach);
  if (rc != SQLITE_OK) {
    int code = rc & 0xFF;
    if (code == SQLITE_CANTOPEN) {
      std::error_code ec;
      return std::filesystem::exists(path, ec) ? kStatusAccessDenied : kStatusFileNotFound;
    }
    if (code == SQLITE_ERROR) return kStatusTooManyFiles;
    return code == SQLITE_NOTADB ? kStatusNotARecordFile : StatusFromSqlite(code, false);
  }
  std::int16_t status = ReadDefinition(db, file);
  if (status == kStatusOk) status = CheckTables(db, file);
  if (status == kStatusOk) {
    sqlite3_file_control(db.Handle(), file.alias.c_str(), SQLITE_FCNTL_FILE_POINTER, &file.file);
    status = CheckSize(file);
  }
  if (status != kStatusOk) {
    DetachFile(db, file);
    return status;
  }
  MapHeader(file);
  // Every commit reaches the disk before it is confirmed; a big transaction
  // keeps more of its pages in memory. Reads come straight from the mapped
  // file, without a copy through the page cache (writes still go through
  // the journal as before).
  db.Exec("PRAGMA " + file.alias + ".synchronous = FULL");
  db.Exec("PRAGMA " + file.alias + ".cache_size = -8192");
  db.Exec("PRAGMA " + file.alias + ".mmap_size = " + std::to_string(kMappedBytes));
  return kStatusOk;
}

void DetachFile(Database& db, RecordFile& file) {
  db.DropStatements(file.alias + ".");
  db.Exec("DETACH " + file.alias);
  if (file.header) munmap(const_cast<std::uint8_t*>(file.header), kMappedHeader);
  file.header = nullptr;
  file.file = nullptr;
}

}  // namespace platform::recordengine
