/*
 * Turns the engine's gets and changes into SQL on one record file, through statements that
 * Database keeps prepared. For a seek, SQLite calls TakeRow on each row, and TakeRow writes
 * through the global rowSink, which StepRows sets before stepping and clears afterwards. As there
 * is one sink, seeks must neither nest nor run on two threads. Record rows and key rows change
 * through separate functions that open no transaction themselves; the engine's AsWrite groups them
 * so that records and index stay in step.
 */
#include "platform/recordengine/access.h"

#include <cstring>
#include <new>

namespace platform::recordengine {

namespace {

// The order of the entries must match the enum: kGreater has the value 3 and picks the fourth
// entry. A descending form returns the nearest lower row first, so kLess with limit 1 gives the
// last duplicate of the next smaller value.
struct SeekForm {
  const char* where;
  bool ascending;
};

// Indexed by Seek.
constexpr SeekForm kSeekForms[] = {
    {"", true},
    {"", false},
    {" WHERE x.k = ?1", true},
    {" WHERE x.k > ?1", true},
    {" WHERE x.k >= ?1", true},
    {" WHERE x.k < ?1", false},
    {" WHERE x.k <= ?1", false},
    // kAfter and kBefore, which SeekRows serves in two parts (below).
    {" WHERE (x.k, x.seq) > (?1, ?2)", true},
    {" WHERE (x.k, x.seq) < (?1, ?2)", false},
    {" WHERE x.k = ?1 AND x.seq > ?2", true},
    {" WHERE x.k = ?1 AND x.seq < ?2", false},
};

constexpr const char* kRowFunction = "recordengine_row";

// Where the rows of the seek being stepped go: the row function appends
// each row there (see StepRows).
struct RowSink {
  // Null while no seek is being stepped, which makes TakeRow refuse a call from any other
  // statement.
  std::vector<KeyRow>* rows = nullptr;
  std::size_t count = 0;
};
RowSink rowSink;

// The blob is fetched before its size, because fetching may convert the value and change its
// length. An empty blob may come back as a null pointer, hence the check before memcpy.
void CopyBlob(sqlite3_value* value, std::string& out) {
  const void* bytes = sqlite3_value_blob(value);
  auto size = static_cast<std::size_t>(sqlite3_value_bytes(value));
  out.resize(size);
  if (size) std::memcpy(out.data(), bytes, size);
}

// recordengine_row(pos, data, k, seq): the row into the sink. Called by
// SQLite for each row of a seek, it takes the values as they are, which
// costs less per row than the column calls after each step.
void TakeRow(sqlite3_context* context, int count, sqlite3_value** values) {
  RowSink& sink = rowSink;
  if (!sink.rows || count != 4) return sqlite3_result_error(context, "not a seek of the engine", -1);
  try {
    // Slots beyond count are left over from earlier batches and are overwritten in place, so the
    // vector grows only when a batch is larger than any before.
    if (sink.rows->size() <= sink.count) sink.rows->emplace_back();
    KeyRow& row = (*sink.rows)[sink.count];
    row.pos = static_cast<std::int32_t>(sqlite3_value_int64(values[0]));
    CopyBlob(values[1], row.data);
    CopyBlob(values[2], row.value);
    row.seq = sqlite3_value_int64(values[3]);
    // Counted last, so a row whose copy ran out of memory is not seen by the caller. The exception
    // is turned into a result code because it must not unwind through SQLite's C code.
    sink.count++;
  } catch (const std::bad_alloc&) {
    sqlite3_result_error_nomem(context);
  }
}

// Rows reach the sink in the order SQLite calls the function, so the index has to supply the ORDER
// BY. With a separate sort, the function could run before rows are ordered and cut by the limit.
// The limit is a parameter, so batches of 8 and 4096 rows share one prepared statement.
std::string SeekSql(const RecordFile& file, int key, Seek seek) {
  const SeekForm& form = kSeekForms[static_cast<int>(seek)];
  // CROSS JOIN keeps the key table outside, so the walk follows its index.
  return std::string("SELECT ") + kRowFunction + "(x.pos, r.data, x.k, x.seq) FROM " + file.KeyTable(key) +
         " AS x CROSS JOIN " +
         file.Records() + " AS r ON r.pos = x.pos" + form.where +
         (form.ascending ? " ORDER BY x.k, x.seq" : " ORDER BY x.k DESC, x.seq DESC") +
         " LIMIT ?3";
}

void BindBlob(sqlite3_stmt* statement, int index, const void* data, std::size_t size) {
  // A null pointer would bind SQL NULL, which equals no key, so an empty value passes a non-null
  // pointer with size 0. SQLITE_STATIC makes no copy: the bytes must stay unchanged until the
  // statement has been stepped.
  sqlite3_bind_blob64(statement, index, size ? data : "", size, SQLITE_STATIC);
}

// Binds a blob, not text, so encoded keys may contain zero bytes and compare byte by byte.
void BindText(sqlite3_stmt* statement, int index, const std::string& value) {
  BindBlob(statement, index, value.data(), value.size());
}

void ColumnBlob(sqlite3_stmt* statement, int column, std::string& out) {
  CopyBlob(sqlite3_column_value(statement, column), out);
}

// Steps a statement that returns no rows.
int Run(sqlite3_stmt* statement) {
  StatementUse use(statement);
  int rc = sqlite3_step(statement);
  return rc == SQLITE_DONE || rc == SQLITE_ROW ? SQLITE_OK : rc;
}

// Appends up to limit rows of one seek form to rows[count..).
int StepRows(Database& db, const RecordFile& file, int key, Seek seek, const std::string& value,
             std::int64_t seq, int limit, std::vector<KeyRow>& rows, std::size_t& count) {
  sqlite3_stmt* statement = db.Statement(SeekSql(file, key, seek));
  if (!statement) return sqlite3_errcode(db.Handle());
  StatementUse use(statement);
  if (seek != Seek::kFirst && seek != Seek::kLast) BindText(statement, 1, value);
  // Bound for every form: ?3 in the limit makes SQLite count three parameters even where the
  // condition has no ?2.
  sqlite3_bind_int64(statement, 2, seq);
  sqlite3_bind_int(statement, 3, limit);
  // Sized first, then copied: the rows' strings kept between batches
  // already have the room, so a row costs one copy and no allocation.
  rowSink = {&rows, count};
  int rc;
  do rc = sqlite3_step(statement);
  while (rc == SQLITE_ROW);
  // Taken over on failure too, so count may then include rows read before the error.
  count = rowSink.count;
  rowSink = {};
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

}  // namespace

int AddRowFunction(Database& db) {
  // Only for the engine's own statements, never from a file's schema.
  return sqlite3_create_function(db.Handle(), kRowFunction, -1, SQLITE_UTF8 | SQLITE_DIRECTONLY, nullptr, TakeRow,
                                 nullptr, nullptr);
}

// The row (value, seq) need not exist any more, since it is only compared against; this lets a
// walk go on from a deleted record. value must not be a string inside rows, because it is bound
// without a copy while TakeRow overwrites them.
int SeekRows(Database& db, const RecordFile& file, int key, Seek seek, const std::string& value,
             std::int64_t seq, int limit, std::vector<KeyRow>& rows, std::size_t& count) {
  count = 0;
  if (seek != Seek::kAfter && seek != Seek::kBefore)
    return StepRows(db, file, key, seek, value, seq, limit, rows, count);
  // Next to (value, seq): first the rest of value's duplicates, then the
  // values beyond, each a plain range of the index.
  const bool after = seek == Seek::kAfter;
  int rc = StepRows(db, file, key, after ? Seek::kSameValueAfter : Seek::kSameValueBefore, value, seq, limit, rows,
                    count);
  // With limit 8 and three duplicates left, the second step asks for the remaining 5 rows and
  // appends them from rows[3].
  if (rc != SQLITE_OK || count >= static_cast<std::size_t>(limit)) return rc;
  return StepRows(db, file, key, after ? Seek::kGreater : Seek::kLess, value, 0,
                  limit - static_cast<int>(count), rows, count);
}

int ReadRecord(Database& db, const RecordFile& file, std::int32_t pos, std::string& data,
               bool& found) {
  // A missing record is no error: the result is SQLITE_OK with found false and data untouched.
  found = false;
  sqlite3_stmt* statement = db.Statement("SELECT data FROM " + file.Records() + " WHERE pos = ?1");
  if (!statement) return sqlite3_errcode(db.Handle());
  StatementUse use(statement);
  sqlite3_bind_int(statement, 1, pos);
  int rc = sqlite3_step(statement);
  if (rc == SQLITE_ROW) {
    found = true;
    ColumnBlob(statement, 0, data);
    return SQLITE_OK;
  }
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

int FindSeq(Database& db, const RecordFile& file, int key, const std::string& value,
            std::int32_t pos, std::int64_t& seq) {
  seq = 0;
  sqlite3_stmt* statement =
      db.Statement("SELECT seq FROM " + file.KeyTable(key) + " WHERE k = ?1 AND pos = ?2");
  if (!statement) return sqlite3_errcode(db.Handle());
  StatementUse use(statement);
  BindText(statement, 1, value);
  sqlite3_bind_int(statement, 2, pos);
  int rc = sqlite3_step(statement);
  if (rc == SQLITE_ROW) seq = sqlite3_column_int64(statement, 0);
  return rc == SQLITE_ROW || rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// ownPos keeps a record from clashing with its own key row during an update; an insert passes 0,
// having no position yet.
int IsTaken(Database& db, const RecordFile& file, int key, const std::string& value,
            std::int32_t ownPos, bool& taken) {
  taken = false;
  sqlite3_stmt* statement = db.Statement("SELECT 1 FROM " + file.KeyTable(key) +
                                         " WHERE k = ?1 AND pos <> ?2 LIMIT 1");
  if (!statement) return sqlite3_errcode(db.Handle());
  StatementUse use(statement);
  BindText(statement, 1, value);
  sqlite3_bind_int(statement, 2, ownPos);
  int rc = sqlite3_step(statement);
  taken = rc == SQLITE_ROW;
  return rc == SQLITE_ROW || rc == SQLITE_DONE ? SQLITE_OK : rc;
}

int CountRecords(Database& db, const RecordFile& file, std::int64_t& count) {
  count = 0;
  sqlite3_stmt* statement = db.Statement("SELECT count(*) FROM " + file.Records());
  if (!statement) return sqlite3_errcode(db.Handle());
  StatementUse use(statement);
  int rc = sqlite3_step(statement);
  if (rc != SQLITE_ROW) return rc;
  count = sqlite3_column_int64(statement, 0);
  return SQLITE_OK;
}

int InsertRecordRow(Database& db, const RecordFile& file, std::span<const std::uint8_t> data,
                    std::int64_t& pos) {
  sqlite3_stmt* statement = db.Statement("INSERT INTO " + file.Records() + "(data) VALUES(?1)");
  if (!statement) return sqlite3_errcode(db.Handle());
  BindBlob(statement, 1, data.data(), data.size());
  int rc = Run(statement);
  // Meaningful only when rc is SQLITE_OK; after a failure it is the rowid of some earlier insert.
  pos = sqlite3_last_insert_rowid(db.Handle());
  return rc;
}

// Succeeds even when no row has this pos, so the caller must first make sure that the record
// exists, as the engine does with ReadCurrent in the same transaction.
int UpdateRecordRow(Database& db, const RecordFile& file, std::int32_t pos,
                    std::span<const std::uint8_t> data) {
  sqlite3_stmt* statement =
      db.Statement("UPDATE " + file.Records() + " SET data = ?2 WHERE pos = ?1");
  if (!statement) return sqlite3_errcode(db.Handle());
  sqlite3_bind_int(statement, 1, pos);
  BindBlob(statement, 2, data.data(), data.size());
  return Run(statement);
}

int DeleteRecordRow(Database& db, const RecordFile& file, std::int32_t pos) {
  sqlite3_stmt* statement = db.Statement("DELETE FROM " + file.Records() + " WHERE pos = ?1");
  if (!statement) return sqlite3_errcode(db.Handle());
  sqlite3_bind_int(statement, 1, pos);
  return Run(statement);
}

// max() yields a row even when nothing matches, so a new value gets seq 1 and FindSeq can use 0
// for none. Duplicates 1, 2 and 5 are followed by 6; if the last one is deleted, its number is
// given out again.
int InsertKeyRow(Database& db, const RecordFile& file, int key, const std::string& value,
                 std::int32_t pos, std::int64_t& seq) {
  std::string table = file.KeyTable(key);
  sqlite3_stmt* statement = db.Statement("INSERT INTO " + table +
                                         "(k, seq, pos) SELECT ?1, coalesce(max(seq), 0) + 1, ?2"
                                         " FROM " + table + " WHERE k = ?1 RETURNING seq");
  if (!statement) return sqlite3_errcode(db.Handle());
  StatementUse use(statement);
  BindText(statement, 1, value);
  sqlite3_bind_int(statement, 2, pos);
  int rc = sqlite3_step(statement);
  if (rc != SQLITE_ROW) return rc == SQLITE_DONE ? SQLITE_ERROR : rc;
  seq = sqlite3_column_int64(statement, 0);
  // Runs the statement to its end, so that an error in finishing it is reported too.
  rc = sqlite3_step(statement);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

int DeleteKeyRow(Database& db, const RecordFile& file, int key, const std::string& value,
                 std::int32_t pos, bool& deleted) {
  deleted = false;
  sqlite3_stmt* statement =
      db.Statement("DELETE FROM " + file.KeyTable(key) + " WHERE k = ?1 AND pos = ?2");
  if (!statement) return sqlite3_errcode(db.Handle());
  BindText(statement, 1, value);
  sqlite3_bind_int(statement, 2, pos);
  int rc = Run(statement);
  // The change count is looked at only after success, since a failed statement could leave an
  // earlier one's count. The engine treats a missing key row as index damage.
  deleted = rc == SQLITE_OK && sqlite3_changes(db.Handle()) > 0;
  return rc;
}

}  // namespace platform::recordengine
