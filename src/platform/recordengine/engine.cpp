// The call: position blocks, currency, cached walks, transactions, and the
// operations on top of the record files' SQL.
#include <pthread.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <map>
#include <unordered_map>
#include <memory>

#include "platform/dos/files.h"
#include "platform/recordengine/access.h"
#include "platform/recordengine/recordengine.h"
#include "platform/recordengine/superjournals.h"

namespace platform::recordengine {

namespace {

constexpr std::uint8_t kBlockMagic[4] = {'R', 'E', 'N', 'G'};
constexpr int kDefaultLockWaitMs = 3000;
constexpr int kFirstBatch = 8;
constexpr int kMaxBatch = 4096;
constexpr int kStatBlockSize = 418;
constexpr int kStatHeader = 16;
constexpr int kStatSegment = 16;
constexpr int kPageSize = 4096;

// Where the current record of a position block stands: its key path, key
// value and position, whether it has been deleted since (then next and
// previous still start from its place), and the record as this block read
// or wrote it, so that an update or delete can tell whether another
// program changed it in between.
struct Currency {
  bool valid = false;
  bool deleted = false;
  int key = 0;
  std::string value;
  std::int64_t seq = 0;
  std::int32_t pos = 0;
  std::string image;
  std::uint64_t version = 0;  // raised whenever the currency is set anew
};

// Rows read ahead by a walk of get next or get previous. They are served
// only while nothing in the file changed: no write of this process and the
// same change counter in the file, which every commit raises.
struct Cache {
  std::vector<KeyRow> rows;
  std::size_t count = 0;
  std::size_t next = 0;
  bool exhausted = false;  // nothing lies beyond the rows read
  Seek seek = Seek::kAfter;
  int key = -1;
  std::uint64_t currencyVersion = 0;
  std::uint64_t writes = 0;
  std::uint32_t changeCounter = 0;
  int batch = kFirstBatch;
};

struct OpenFile {
  RecordFile* file = nullptr;
  Currency currency;
  Cache cache;
};

struct EngineState {
  EngineState();
  Database db;
  bool forked = false;  // set in a child after fork
  int lockWaitMs = kDefaultLockWaitMs;
  std::map<std::string, std::unique_ptr<RecordFile>> files;  // by path
  std::unordered_map<std::uint32_t, OpenFile> handles;
  // The block found last, as a walk calls with the same block again and
  // again; cleared whenever a handle goes.
  std::uint32_t lastHandle = 0;
  OpenFile* lastOpen = nullptr;
  std::uint32_t nextHandle = 1;
  std::uint32_t nextAlias = 1;
  bool inTransaction = false;
  // Walks holding reads (HoldReads), and whether their read transaction is
  // open now.
  int readHolds = 0;
  bool readOpen = false;
  std::uint64_t writes = 0;
  std::uint64_t currencyVersions = 0;
  // The wait for locks in force on the connection, and when a wait last
  // ran out (see ApplyLockWait).
  int appliedLockWait = kDefaultLockWaitMs;
  bool lockWaitRanOut = false;
  std::chrono::steady_clock::time_point lockWaitRanOutAt{};
  std::vector<KeyRow> scratch;  // rows of a positioning get
};

// Inlined: every call reaches it several times.
[[gnu::always_inline]] inline EngineState& State() {
  static EngineState state;
  return state;
}

EngineState::EngineState() {
  pthread_atfork(nullptr, nullptr, [] { State().forked = true; });
}

// A child after fork must not use its parent's connection.
void ForgetInheritedState() {
  EngineState& s = State();
  if (!s.forked) return;
  s.forked = false;
  s.db.Abandon();
  s.files.clear();
  s.handles.clear();
  s.lastHandle = 0;
  s.inTransaction = false;
  s.readHolds = 0;
  s.readOpen = false;
}

std::uint32_t ReadU32(const std::uint8_t* bytes) {
  return std::uint32_t{bytes[0]} | (std::uint32_t{bytes[1]} << 8) |
         (std::uint32_t{bytes[2]} << 16) | (std::uint32_t{bytes[3]} << 24);
}

void WriteU32(std::uint8_t* bytes, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

void WriteU16(std::uint8_t* bytes, int value) {
  bytes[0] = static_cast<std::uint8_t>(value);
  bytes[1] = static_cast<std::uint8_t>(value >> 8);
}

OpenFile* FindOpen(const PositionBlock& block) {
  if (std::memcmp(block.data(), kBlockMagic, 4) != 0) return nullptr;
  EngineState& s = State();
  std::uint32_t handle = ReadU32(block.data() + 4);
  if (handle != 0 && handle == s.lastHandle) return s.lastOpen;
  auto found = s.handles.find(handle);
  if (found == s.handles.end()) return nullptr;
  s.lastHandle = handle;
  s.lastOpen = &found->second;
  return s.lastOpen;
}

// What the caller offers for a record: the smaller of the buffer and the
// data length it gave.
std::size_t Room(std::span<std::uint8_t> data, std::int16_t dataLength) {
  return std::min(data.size(), static_cast<std::size_t>(std::max<std::int16_t>(dataLength, 0)));
}

std::string TrimmedName(std::span<const std::uint8_t> key) {
  std::string name(key.begin(), std::find(key.begin(), key.end(), std::uint8_t{0}));
  std::size_t first = name.find_first_not_of(' ');
  if (first == std::string::npos) return std::string();
  return name.substr(first, name.find_last_not_of(' ') - first + 1);
}

bool ValidKey(const RecordFile& file, std::int16_t keyNumber) {
  return keyNumber >= 0 && static_cast<std::size_t>(keyNumber) < file.definition.keys.size();
}

// ---- held reads ----

int Step(const char* sql);
void ApplyLockWait();

// Ends the held read transaction, if one is open; the holds stay, so the
// next renewal opens it again.
void EndRead() {
  EngineState& s = State();
  if (!s.readOpen) return;
  s.readOpen = false;
  if (s.db.IsOpen() && sqlite3_get_autocommit(s.db.Handle()) == 0 && Step("COMMIT") != SQLITE_OK)
    Step("ROLLBACK");
  ApplyLockWait();
}

// Opens the read transaction while walks hold reads; its locks come with
// the first read of each file.
void StartRead() {
  EngineState& s = State();
  if (s.readHolds == 0 || s.readOpen || s.inTransaction || !s.db.IsOpen()) return;
  s.readOpen = Step("BEGIN") == SQLITE_OK;
  ApplyLockWait();
}

bool IsLock(int rc) { return (rc & 0xFF) == SQLITE_BUSY || (rc & 0xFF) == SQLITE_LOCKED; }

// A read under the held read transaction must not wait for a lock while it
// holds the files read before: another program's commit over several files
// may be waiting for one of them, and both would wait out their time. So
// the held read does not wait at all (see ApplyLockWait); on a lock it
// ends, its locks go, and the read runs again with the ordinary wait. The
// next renewal holds the reads again.
template <typename Read>
int ReadAsideOnLock(Read read) {
  const int rc = read();
  if (!State().readOpen || !IsLock(rc)) return rc;
  EndRead();
  return read();
}

// ---- connection and files ----

bool EnsureConnection(const std::filesystem::path& firstFile) {
  EngineState& s = State();
  if (s.db.IsOpen()) return true;
  // The main database only names the place of the journal that a commit
  // over several files needs: beside the data, so that it outlives a crash.
  std::filesystem::path main = firstFile.parent_path() / ".recordengine";
  RemoveStaleSuperJournals(main);
  s.appliedLockWait = s.lockWaitMs;
  if (!s.db.Open(main.string(), s.lockWaitMs)) return false;
  if (AddRowFunction(s.db) == SQLITE_OK) return true;
  s.db.Close();
  return false;
}

// Detaches the files no block uses; with none left the connection closes,
// so that the next open places its journal beside its own data.
void DetachUnused() {
  EngineState& s = State();
  if (s.inTransaction) return;
  for (auto it = s.files.begin(); it != s.files.end();) {
    if (it->second->users == 0) {
      DetachFile(s.db, *it->second);
      it = s.files.erase(it);
    } else {
      ++it;
    }
  }
  if (s.files.empty()) s.db.Close();
}

void CloseEverything() {
  EngineState& s = State();
  EndRead();
  s.readHolds = 0;
  if (s.inTransaction) s.db.Exec("ROLLBACK");
  s.inTransaction = false;
  s.handles.clear();
  s.lastHandle = 0;
  for (auto& [path, file] : s.files) file->users = 0;
  DetachUnused();
  s.db.Close();
  s.writes++;
}

std::int16_t AttachShared(const std::filesystem::path& path, RecordFile*& out) {
  EngineState& s = State();
  auto found = s.files.find(path.string());
  if (found != s.files.end()) {
    out = found->second.get();
    out->users++;
    return kStatusOk;
  }
  // SQLite attaches no file inside a transaction: a new file waits for its end.
  if (s.inTransaction) return kStatusTransactionOpenClose;
  if (!EnsureConnection(path)) return kStatusIoError;
  auto file = std::make_unique<RecordFile>();
  file->alias = "f" + std::to_string(s.nextAlias++);
  std::int16_t status = AttachFile(s.db, path, *file);
  if (status != kStatusOk) {
    if (s.files.empty()) s.db.Close();
    return status;
  }
  file->users = 1;
  out = file.get();
  s.files.emplace(path.string(), std::move(file));
  return kStatusOk;
}

void Release(RecordFile* file) {
  file->users--;
  DetachUnused();
}

std::int16_t CloseBlock(PositionBlock& block) {
  OpenFile* open = FindOpen(block);
  if (!open) return kStatusFileNotOpen;
  RecordFile* file = open->file;
  State().handles.erase(ReadU32(block.data() + 4));
  State().lastHandle = 0;
  block.fill(0);
  Release(file);
  return kStatusOk;
}

std::int16_t OpenBlock(PositionBlock& block, std::span<std::uint8_t> key) {
  std::string name = TrimmedName(key);
  if (name.empty()) return kStatusInvalidFileName;
  if (FindOpen(block)) CloseBlock(block);  // opened again without a close
  std::optional<std::filesystem::path> found = dos::FindFile(std::filesystem::path(), name);
  if (!found) return kStatusFileNotFound;
  std::error_code ec;
  std::filesystem::path path = std::filesystem::weakly_canonical(*found, ec);
  if (ec) return kStatusFileNotFound;
  RecordFile* file = nullptr;
  std::int16_t status = AttachShared(path, file);
  if (status != kStatusOk) return status;
  EngineState& s = State();
  std::uint32_t handle = s.nextHandle++;
  s.handles[handle].file = file;
  block.fill(0);
  std::memcpy(block.data(), kBlockMagic, 4);
  WriteU32(block.data() + 4, handle);
  return kStatusOk;
}

std::int16_t Create(std::span<std::uint8_t> data, std::int16_t dataLength,
                    std::span<std::uint8_t> key) {
  std::string name = TrimmedName(key);
  if (name.empty()) return kStatusInvalidFileName;
  if (dataLength < 0 || static_cast<std::size_t>(dataLength) > data.size()) return kStatusDataBuffer;
  std::string_view text(reinterpret_cast<const char*>(data.data()),
                        static_cast<std::size_t>(dataLength));
  return CreateRecordFile(name, text.substr(0, text.find('\0')));
}

// ---- transactions ----

int Step(const char* sql) {
  sqlite3_stmt* statement = State().db.Statement(sql);
  if (!statement) return sqlite3_errcode(State().db.Handle());
  StatementUse use(statement);
  int rc = sqlite3_step(statement);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

std::int16_t BeginTransaction() {
  EngineState& s = State();
  if (s.inTransaction) return kStatusBeginTransaction;
  EndRead();
  if (s.db.IsOpen()) {
    int rc = Step("BEGIN IMMEDIATE");
    if (rc != SQLITE_OK) return StatusFromSqlite(rc, false);
  }
  s.inTransaction = true;
  return kStatusOk;
}

std::int16_t EndTransaction(bool commit) {
  EngineState& s = State();
  if (!s.inTransaction) return kStatusEndAbort;
  std::int16_t status = kStatusOk;
  if (s.db.IsOpen()) {
    int rc = Step(commit ? "COMMIT" : "ROLLBACK");
    if (rc != SQLITE_OK) {
      status = StatusFromSqlite(rc, true);
      if (sqlite3_get_autocommit(s.db.Handle()) == 0) Step("ROLLBACK");
    }
  }
  s.inTransaction = false;
  s.writes++;
  DetachUnused();
  return status;
}

// Takes the write lock of one file at the start of a transaction: a write
// that changes nothing, so that the wait for the lock is the bounded one of
// a first statement, never a failing upgrade from a read.
int LockForWrite(const RecordFile& file) {
  sqlite3_stmt* statement =
      State().db.Statement("UPDATE " + file.alias + ".recordfile SET version = version WHERE 0");
  if (!statement) return sqlite3_errcode(State().db.Handle());
  StatementUse use(statement);
  int rc = sqlite3_step(statement);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Runs one change as a whole: its own transaction on the one file outside
// an explicit transaction, a savepoint inside one.
template <typename Body>
std::int16_t AsWrite(const RecordFile& file, Body body) {
  EngineState& s = State();
  s.writes++;
  EndRead();
  bool own = !s.inTransaction;
  int rc = Step(own ? "BEGIN" : "SAVEPOINT change");
  if (rc == SQLITE_OK && own) rc = LockForWrite(file);
  if (rc != SQLITE_OK) {
    if (own && sqlite3_get_autocommit(s.db.Handle()) == 0) Step("ROLLBACK");
    return StatusFromSqlite(rc, true);
  }
  std::int16_t status = body();
  if (own) {
    if (status == kStatusOk) {
      rc = Step("COMMIT");
      if (rc != SQLITE_OK) status = StatusFromSqlite(rc, true);
    }
    if (sqlite3_get_autocommit(s.db.Handle()) == 0) Step("ROLLBACK");
  } else {
    if (status != kStatusOk) Step("ROLLBACK TO change");
    Step("RELEASE change");
  }
  return status;
}

std::int16_t Failed(int rc) { return StatusFromSqlite(rc, true); }

// ---- currency and record buffers ----

std::span<const std::uint8_t> AsBytes(const std::string& record) {
  return std::span(reinterpret_cast<const std::uint8_t*>(record.data()), record.size());
}

// The currency on the index row of `row` (its own key value, not one
// computed from the record) with the record as it was read.
void SetCurrency(OpenFile& open, int key, const KeyRow& row) {
  Currency& c = open.currency;
  c.valid = true;
  c.deleted = false;
  c.key = key;
  c.value = row.value;
  c.seq = row.seq;
  c.pos = row.pos;
  c.image = row.data;
  c.version = ++State().currencyVersions;
}

// The same for a row of a walk's cache, which is served once: its record
// is taken over, not copied.
void TakeCurrency(OpenFile& open, int key, KeyRow& row) {
  Currency& c = open.currency;
  c.valid = true;
  c.deleted = false;
  c.key = key;
  c.value = row.value;  // short: a copy costs less than a swap
  c.seq = row.seq;
  c.pos = row.pos;
  c.image.swap(row.data);
  c.version = ++State().currencyVersions;
}

std::string KeyOfRecord(const RecordFile& file, int key, const std::string& record) {
  return EncodeFromRecord(file.definition.keys[static_cast<std::size_t>(key)], AsBytes(record));
}

// A row read through an index is whole when its record has the file's
// length and yields the index row's own key. Anything else is damage in
// the file, reported as 2 rather than handed out as other data.
bool RowIsSound(const RecordFile& file, int key, const KeyRow& row) {
  if (!file.definition.Fits(row.data.size())) return false;
  return RecordHasKey(file.definition.keys[static_cast<std::size_t>(key)], AsBytes(row.data), row.value);
}

// Hands a found record to the caller: 22 with nothing written when it does
// not fit; the key value too when the key buffer has room for it.
std::int16_t Deliver(const OpenFile& open, int key, const std::string& record,
                     std::span<std::uint8_t> data, std::int16_t& dataLength,
                     std::span<std::uint8_t> keyBuffer) {
  if (record.size() > Room(data, dataLength)) return kStatusDataBuffer;
  std::memcpy(data.data(), record.data(), record.size());
  dataLength = static_cast<std::int16_t>(record.size());
  const KeyDefinition& definition = open.file->definition.keys[static_cast<std::size_t>(key)];
  std::size_t keyLength = static_cast<std::size_t>(definition.Length());
  auto bytes = std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(record.data()),
                                             record.size());
  if (keyBuffer.size() >= keyLength) ExtractKeyValue(definition, bytes, keyBuffer.first(keyLength));
  return kStatusOk;
}

// The record the caller gives for an insert or update, checked against the
// file's record length.
std::int16_t TakeRecord(const RecordFile& file, std::span<std::uint8_t> data,
                        std::int16_t dataLength, std::span<const std::uint8_t>& record) {
  if (dataLength < 0 || static_cast<std::size_t>(dataLength) > data.size()) return kStatusDataBuffer;
  const FileDefinition& definition = file.definition;
  bool fits = definition.IsVariable() ? dataLength >= definition.MinimumLength()
                                      : dataLength == definition.recordLength;
  if (!fits) return kStatusDataBuffer;
  record = data.first(static_cast<std::size_t>(dataLength));
  return kStatusOk;
}

std::vector<std::string> EncodeKeys(const RecordFile& file, std::span<const std::uint8_t> record) {
  std::vector<std::string> values;
  for (const KeyDefinition& key : file.definition.keys) values.push_back(EncodeFromRecord(key, record));
  return values;
}

// ---- gets ----

struct SeekFor {
  std::int16_t operation;
  Seek seek;
  bool needsKeyValue;
  std::int16_t notFound;
};

constexpr SeekFor kSeeks[] = {
    {kOpGetEqual, Seek::kEqual, true, kStatusKeyNotFound},
    {kOpGetGreater, Seek::kGreater, true, kStatusEndOfFile},
    {kOpGetGreaterOrEqual, Seek::kGreaterOrEqual, true, kStatusEndOfFile},
    {kOpGetLess, Seek::kLess, true, kStatusEndOfFile},
    {kOpGetLessOrEqual, Seek::kLessOrEqual, true, kStatusEndOfFile},
    {kOpGetFirst, Seek::kFirst, false, kStatusEndOfFile},
    {kOpGetLast, Seek::kLast, false, kStatusEndOfFile},
};

const SeekFor* FindSeek(std::int16_t operation) {
  for (const SeekFor& entry : kSeeks)
    if (entry.operation == operation) return &entry;
  return nullptr;
}

std::int16_t GetBySeek(OpenFile& open, const SeekFor& seek, std::span<std::uint8_t> data,
                       std::int16_t& dataLength, std::span<std::uint8_t> key,
                       std::int16_t keyNumber) {
  if (!ValidKey(*open.file, keyNumber)) return kStatusInvalidKeyNumber;
  const KeyDefinition& definition = open.file->definition.keys[static_cast<std::size_t>(keyNumber)];
  std::string value;
  if (seek.needsKeyValue) {
    std::size_t length = static_cast<std::size_t>(definition.Length());
    if (key.size() < length) return kStatusKeyBuffer;
    value = EncodeFromKeyValue(definition, key.first(length));
  }
  std::vector<KeyRow>& rows = State().scratch;
  std::size_t count = 0;
  int rc = ReadAsideOnLock(
      [&] { return SeekRows(State().db, *open.file, keyNumber, seek.seek, value, 0, 1, rows, count); });
  if (rc != SQLITE_OK) return StatusFromSqlite(rc, false);
  if (count == 0) return seek.notFound;
  if (!RowIsSound(*open.file, keyNumber, rows[0])) return kStatusIoError;
  std::int16_t status = Deliver(open, keyNumber, rows[0].data, data, dataLength, key);
  if (status != kStatusOk) return status;
  SetCurrency(open, keyNumber, rows[0]);
  return status;
}

bool CacheServes(const OpenFile& open, Seek seek) {
  const Cache& cache = open.cache;
  return cache.seek == seek && cache.key == open.currency.key &&
         cache.currencyVersion == open.currency.version && cache.writes == State().writes &&
         (cache.next < cache.count || cache.exhausted) &&
         cache.changeCounter == open.file->ChangeCounter();
}

std::int16_t Refill(OpenFile& open, Seek seek) {
  Cache& cache = open.cache;
  const std::string& value = open.currency.value;
  bool continuing = cache.seek == seek && cache.currencyVersion == open.currency.version;
  cache.batch = continuing ? std::min(cache.batch * 2, kMaxBatch) : kFirstBatch;
  cache.changeCounter = open.file->ChangeCounter();
  cache.writes = State().writes;
  cache.seek = seek;
  cache.key = open.currency.key;
  cache.next = 0;
  int rc = ReadAsideOnLock([&] {
    return SeekRows(State().db, *open.file, open.currency.key, seek, value, open.currency.seq,
                    cache.batch, cache.rows, cache.count);
  });
  if (rc != SQLITE_OK) {
    // Nothing read, and nothing known of what lies beyond: the same get
    // again reads anew from the currency, which stays where it was.
    cache.count = 0;
    cache.exhausted = false;
    return StatusFromSqlite(rc, false);
  }
  cache.exhausted = cache.count < static_cast<std::size_t>(cache.batch);
  cache.currencyVersion = open.currency.version;
  return kStatusOk;
}

std::int16_t GetNeighbour(OpenFile& open, Seek seek, std::span<std::uint8_t> data,
                          std::int16_t& dataLength, std::span<std::uint8_t> key,
                          std::int16_t keyNumber) {
  if (!ValidKey(*open.file, keyNumber)) return kStatusInvalidKeyNumber;
  if (!open.currency.valid) return kStatusPositioning;
  if (keyNumber != open.currency.key) return kStatusDifferentKeyNumber;
  if (!CacheServes(open, seek)) {
    std::int16_t status = Refill(open, seek);
    if (status != kStatusOk) return status;
  }
  Cache& cache = open.cache;
  if (cache.next >= cache.count) return kStatusEndOfFile;
  KeyRow& row = cache.rows[cache.next];
  if (!RowIsSound(*open.file, keyNumber, row)) return kStatusIoError;
  std::int16_t status = Deliver(open, keyNumber, row.data, data, dataLength, key);
  if (status != kStatusOk) return status;
  TakeCurrency(open, keyNumber, row);
  cache.next++;
  cache.currencyVersion = open.currency.version;
  return kStatusOk;
}

std::int16_t GetPosition(OpenFile& open, std::span<std::uint8_t> data, std::int16_t& dataLength) {
  if (!open.currency.valid || open.currency.deleted) return kStatusPositioning;
  if (data.size() < 4) return kStatusDataBuffer;
  WriteU32(data.data(), static_cast<std::uint32_t>(open.currency.pos));
  dataLength = 4;
  return kStatusOk;
}

std::int16_t GetDirect(OpenFile& open, std::span<std::uint8_t> data, std::int16_t& dataLength,
                       std::span<std::uint8_t> key, std::int16_t keyNumber) {
  if (!ValidKey(*open.file, keyNumber)) return kStatusInvalidKeyNumber;
  if (data.size() < 4) return kStatusDataBuffer;
  auto pos = static_cast<std::int32_t>(ReadU32(data.data()));
  if (pos <= 0) return kStatusInvalidRecordAddress;
  KeyRow row;
  bool found = false;
  int rc = ReadAsideOnLock([&] { return ReadRecord(State().db, *open.file, pos, row.data, found); });
  if (rc != SQLITE_OK) return StatusFromSqlite(rc, false);
  if (!found) return kStatusInvalidRecordAddress;
  if (!open.file->definition.Fits(row.data.size())) return kStatusIoError;
  row.value = KeyOfRecord(*open.file, keyNumber, row.data);
  row.pos = pos;
  rc = FindSeq(State().db, *open.file, keyNumber, row.value, pos, row.seq);
  if (rc != SQLITE_OK) return StatusFromSqlite(rc, false);
  // No index row holds the record under its key: the index is damaged.
  if (row.seq == 0) return kStatusIoError;
  std::int16_t status = Deliver(open, keyNumber, row.data, data, dataLength, key);
  if (status == kStatusOk) SetCurrency(open, keyNumber, row);
  return status;
}

std::int16_t Stat(OpenFile& open, std::span<std::uint8_t> data, std::int16_t& dataLength,
                  std::int16_t keyNumber) {
  const FileDefinition& definition = open.file->definition;
  std::size_t segments = 0;
  for (const KeyDefinition& key : definition.keys) segments += key.segments.size();
  std::size_t size = std::max<std::size_t>(kStatHeader + kStatSegment * segments, kStatBlockSize);
  if (Room(data, dataLength) < size) return kStatusDataBuffer;
  std::int64_t count = 0;
  if (keyNumber != kStatDefinitionOnly) {
    int rc = ReadAsideOnLock([&] { return CountRecords(State().db, *open.file, count); });
    if (rc != SQLITE_OK) return StatusFromSqlite(rc, false);
  }
  std::fill_n(data.data(), size, std::uint8_t{0});
  WriteU16(data.data(), definition.recordLength);
  WriteU16(data.data() + 2, kPageSize);
  WriteU16(data.data() + 4, static_cast<int>(definition.keys.size()));
  WriteU32(data.data() + 6, static_cast<std::uint32_t>(count));
  WriteU16(data.data() + 10, definition.IsVariable() ? 1 : 0);
  std::uint8_t* at = data.data() + kStatHeader;
  for (const KeyDefinition& key : definition.keys) {
    for (std::size_t i = 0; i < key.segments.size(); ++i, at += kStatSegment) {
      const Segment& segment = key.segments[i];
      WriteU16(at, segment.offset + 1);
      WriteU16(at + 2, segment.length);
      WriteU16(at + 4, (key.unique ? 0 : 1) | (i + 1 < key.segments.size() ? 0x10 : 0));
      WriteU16(at + 6, static_cast<int>(segment.type));
    }
  }
  dataLength = static_cast<std::int16_t>(size);
  return kStatusOk;
}

// ---- changes ----

std::int16_t CheckUnique(const RecordFile& file, const std::vector<std::string>& values,
                         std::int32_t ownPos, const std::vector<std::string>* old) {
  for (std::size_t k = 0; k < values.size(); ++k) {
    if (!file.definition.keys[k].unique || (old && (*old)[k] == values[k])) continue;
    bool taken = false;
    int rc = IsTaken(State().db, file, static_cast<int>(k), values[k], ownPos, taken);
    if (rc != SQLITE_OK) return Failed(rc);
    if (taken) return kStatusDuplicateKey;
  }
  return kStatusOk;
}

std::int16_t Insert(OpenFile& open, std::span<std::uint8_t> data, std::int16_t dataLength,
                    std::span<std::uint8_t> key, std::int16_t keyNumber) {
  RecordFile& file = *open.file;
  if (!ValidKey(file, keyNumber)) return kStatusInvalidKeyNumber;
  std::span<const std::uint8_t> record;
  std::int16_t status = TakeRecord(file, data, dataLength, record);
  if (status != kStatusOk) return status;
  std::vector<std::string> values = EncodeKeys(file, record);
  KeyRow current;
  status = AsWrite(file, [&]() -> std::int16_t {
    std::int16_t unique = CheckUnique(file, values, 0, nullptr);
    if (unique != kStatusOk) return unique;
    std::int64_t pos = 0;
    int rc = InsertRecordRow(State().db, file, record, pos);
    if (rc != SQLITE_OK) return Failed(rc);
    if (pos > INT32_MAX) return kStatusDiskFull;
    current.pos = static_cast<std::int32_t>(pos);
    for (std::size_t k = 0; k < values.size(); ++k) {
      std::int64_t seq = 0;
      rc = InsertKeyRow(State().db, file, static_cast<int>(k), values[k], current.pos, seq);
      if (rc != SQLITE_OK) return Failed(rc);
      if (static_cast<int>(k) == keyNumber) current.seq = seq;
    }
    return kStatusOk;
  });
  if (status != kStatusOk) return status;
  current.value = values[static_cast<std::size_t>(keyNumber)];
  current.data.assign(record.begin(), record.end());
  SetCurrency(open, keyNumber, current);
  const KeyDefinition& definition = file.definition.keys[static_cast<std::size_t>(keyNumber)];
  std::size_t keyLength = static_cast<std::size_t>(definition.Length());
  if (key.size() >= keyLength) ExtractKeyValue(definition, record, key.first(keyLength));
  return kStatusOk;
}

// The record under the currency, as the file holds it now: 8 when it is
// gone, 2 when it is damaged, 80 when it is no longer what this block read
// (another program changed it since).
std::int16_t ReadCurrent(const OpenFile& open, std::string& record) {
  bool found = false;
  int rc = ReadRecord(State().db, *open.file, open.currency.pos, record, found);
  if (rc != SQLITE_OK) return Failed(rc);
  if (!found) return kStatusPositioning;
  if (!open.file->definition.Fits(record.size())) return kStatusIoError;
  return record == open.currency.image ? kStatusOk : kStatusConflict;
}

// Removes the key row of every key; a row that is not there is damage (2).
std::int16_t DeleteKeyRows(const RecordFile& file, const std::vector<std::string>& values,
                           std::int32_t pos, const std::vector<std::string>* keep) {
  for (std::size_t k = 0; k < values.size(); ++k) {
    if (keep && (*keep)[k] == values[k]) continue;
    bool deleted = false;
    int rc = DeleteKeyRow(State().db, file, static_cast<int>(k), values[k], pos, deleted);
    if (rc != SQLITE_OK) return Failed(rc);
    if (!deleted) return kStatusIoError;
  }
  return kStatusOk;
}

std::vector<std::string> EncodeKeys(const RecordFile& file, const std::string& record) {
  return EncodeKeys(file, std::span(reinterpret_cast<const std::uint8_t*>(record.data()), record.size()));
}

std::int16_t Update(OpenFile& open, std::span<std::uint8_t> data, std::int16_t dataLength,
                    std::int16_t keyNumber) {
  RecordFile& file = *open.file;
  if (!ValidKey(file, keyNumber)) return kStatusInvalidKeyNumber;
  if (!open.currency.valid || open.currency.deleted) return kStatusPositioning;
  std::span<const std::uint8_t> record;
  std::int16_t status = TakeRecord(file, data, dataLength, record);
  if (status != kStatusOk) return status;
  std::vector<std::string> values = EncodeKeys(file, record);
  KeyRow current;
  current.pos = open.currency.pos;
  status = AsWrite(file, [&]() -> std::int16_t {
    std::string oldRecord;
    std::int16_t read = ReadCurrent(open, oldRecord);
    if (read != kStatusOk) return read;
    std::vector<std::string> old = EncodeKeys(file, oldRecord);
    std::int16_t unique = CheckUnique(file, values, current.pos, &old);
    if (unique != kStatusOk) return unique;
    int rc = UpdateRecordRow(State().db, file, current.pos, record);
    if (rc != SQLITE_OK) return Failed(rc);
    std::int16_t removed = DeleteKeyRows(file, old, current.pos, &values);
    if (removed != kStatusOk) return removed;
    for (std::size_t k = 0; k < values.size(); ++k) {
      int key = static_cast<int>(k);
      std::int64_t seq = 0;
      if (old[k] == values[k]) {
        rc = FindSeq(State().db, file, key, values[k], current.pos, seq);
        if (rc == SQLITE_OK && seq == 0) return kStatusIoError;  // the index lacks the record
      } else {
        // A changed key goes behind the duplicates of its new value.
        rc = InsertKeyRow(State().db, file, key, values[k], current.pos, seq);
      }
      if (rc != SQLITE_OK) return Failed(rc);
      if (key == keyNumber) current.seq = seq;
    }
    return kStatusOk;
  });
  if (status != kStatusOk) return status;
  current.value = values[static_cast<std::size_t>(keyNumber)];
  current.data.assign(record.begin(), record.end());
  SetCurrency(open, keyNumber, current);
  return kStatusOk;
}

std::int16_t Delete(OpenFile& open) {
  RecordFile& file = *open.file;
  if (!open.currency.valid || open.currency.deleted) return kStatusPositioning;
  std::int32_t pos = open.currency.pos;
  std::int16_t status = AsWrite(file, [&]() -> std::int16_t {
    std::string oldRecord;
    std::int16_t read = ReadCurrent(open, oldRecord);
    if (read != kStatusOk) return read;
    std::vector<std::string> old = EncodeKeys(file, oldRecord);
    int rc = DeleteRecordRow(State().db, file, pos);
    if (rc != SQLITE_OK) return Failed(rc);
    return DeleteKeyRows(file, old, pos, nullptr);
  });
  if (status == kStatusOk) open.currency.deleted = true;
  return status;
}

std::int16_t OnOpenFile(std::int16_t operation, OpenFile& open, std::span<std::uint8_t> data,
                        std::int16_t& dataLength, std::span<std::uint8_t> key,
                        std::int16_t keyNumber) {
  // The steps of a walk first: they come most often.
  if (operation == kOpGetNext) return GetNeighbour(open, Seek::kAfter, data, dataLength, key, keyNumber);
  if (operation == kOpGetPrevious) return GetNeighbour(open, Seek::kBefore, data, dataLength, key, keyNumber);
  if (const SeekFor* seek = FindSeek(operation))
    return GetBySeek(open, *seek, data, dataLength, key, keyNumber);
  switch (operation) {
    case kOpInsert: return Insert(open, data, dataLength, key, keyNumber);
    case kOpUpdate: return Update(open, data, dataLength, keyNumber);
    case kOpDelete: return Delete(open);
    case kOpStat: return Stat(open, data, dataLength, keyNumber);
    case kOpGetPosition: return GetPosition(open, data, dataLength);
    case kOpGetDirect: return GetDirect(open, data, dataLength, key, keyNumber);
    default: return kStatusInvalidOperation;
  }
}

// One user action waits for a lock of another program at most once: after
// a wait that ran out, the calls that follow within one wait's time give up
// at once (84 or 85) instead of each waiting the whole time again. A held
// read never waits (see ReadAsideOnLock).
void ApplyLockWait() {
  EngineState& s = State();
  if (!s.db.IsOpen()) return;
  const bool recent = s.lockWaitRanOut && std::chrono::steady_clock::now() - s.lockWaitRanOutAt <
                                              std::chrono::milliseconds(s.lockWaitMs);
  const int wait = recent || s.readOpen ? 0 : s.lockWaitMs;
  if (wait == s.appliedLockWait) return;
  s.db.SetLockWait(wait);
  s.appliedLockWait = wait;
}

void NoteLockStatus(std::int16_t status) {
  EngineState& s = State();
  if ((status != kStatusRecordInUse && status != kStatusFileInUse) || s.appliedLockWait == 0) return;
  s.lockWaitRanOut = true;
  s.lockWaitRanOutAt = std::chrono::steady_clock::now();
}

std::int16_t Dispatch(std::int16_t operation, PositionBlock& block, std::span<std::uint8_t> data,
                      std::int16_t& dataLength, std::span<std::uint8_t> key, std::int16_t keyNumber) {
  // Files are attached and detached only outside any transaction.
  if (operation == kOpOpen || operation == kOpClose || operation == kOpStop) EndRead();
  switch (operation) {
    case kOpOpen: return OpenBlock(block, key);
    case kOpClose: return CloseBlock(block);
    case kOpCreate: return Create(data, dataLength, key);
    case kOpBeginTransaction: return BeginTransaction();
    case kOpEndTransaction: return EndTransaction(true);
    case kOpAbortTransaction: return EndTransaction(false);
    case kOpStop:
      CloseEverything();
      return kStatusOk;
    default: break;
  }
  OpenFile* open = FindOpen(block);
  if (!open) return kStatusFileNotOpen;
  return OnOpenFile(operation, *open, data, dataLength, key, keyNumber);
}

}  // namespace

std::int16_t Call(std::int16_t operation, PositionBlock& block, std::span<std::uint8_t> data,
                  std::int16_t& dataLength, std::span<std::uint8_t> key, std::int16_t keyNumber) {
  ForgetInheritedState();
  ApplyLockWait();
  const std::int16_t status = Dispatch(operation, block, data, dataLength, key, keyNumber);
  NoteLockStatus(status);
  return status;
}

std::int16_t CreateRecordFile(std::string_view fileName, std::string_view definition) {
  std::optional<FileDefinition> parsed = ParseDefinition(definition);
  if (!parsed) return kStatusRecordLength;
  if (dos::FindFile(std::filesystem::path(), fileName)) return kStatusFileExists;
  return CreateFile(dos::NameToPath(fileName), *parsed);
}

void SetLockWait(int milliseconds) {
  State().lockWaitMs = milliseconds;
  State().appliedLockWait = milliseconds;
  State().lockWaitRanOut = false;
  State().db.SetLockWait(milliseconds);
}

void HoldReads() {
  ForgetInheritedState();
  State().readHolds++;
  StartRead();
}

void RenewReads() {
  ForgetInheritedState();
  EndRead();
  StartRead();
}

void ReleaseReads() {
  ForgetInheritedState();
  EngineState& s = State();
  if (s.readHolds == 0) return;
  if (--s.readHolds == 0) EndRead();
}

void EndHeldRead() {
  ForgetInheritedState();
  EndRead();
}

bool ReadsHeld() { return State().readOpen; }

void ResetRecordEngine() {
  ForgetInheritedState();
  CloseEverything();
  State().lockWaitMs = kDefaultLockWaitMs;
  State().appliedLockWait = kDefaultLockWaitMs;
  State().lockWaitRanOut = false;
}

}  // namespace platform::recordengine
