// The SQL of one record file: key walks joined with their records, record
// rows and key rows. Every function returns SQLITE_OK or the failing
// SQLite code, and leaves no statement open.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/recordengine/database.h"
#include "platform/recordengine/recordfile.h"

namespace platform::recordengine {

struct KeyRow {
  std::string value;  // the index row's encoded key
  std::int64_t seq = 0;
  std::int32_t pos = 0;
  std::string data;
};

enum class Seek {
  kFirst, kLast, kEqual, kGreater, kGreaterOrEqual, kLess, kLessOrEqual, kAfter, kBefore,
  kSameValueAfter, kSameValueBefore,  // the duplicates of value beyond seq (parts of kAfter, kBefore)
};

// Makes the connection ready for SeekRows (the function that takes each
// row of a seek); once after it opens. SQLite's result code.
int AddRowFunction(Database& db);

// Up to `limit` rows of key `key` from the seek, in the seek's direction,
// into rows[0..count) with their key value, seq, pos and data; rows keeps
// its storage between calls. kAfter and kBefore start next to (value, seq).
int SeekRows(Database& db, const RecordFile& file, int key, Seek seek, const std::string& value,
             std::int64_t seq, int limit, std::vector<KeyRow>& rows, std::size_t& count);

int ReadRecord(Database& db, const RecordFile& file, std::int32_t pos, std::string& data,
               bool& found);
// The seq of the key row (value, pos); 0 when there is none.
int FindSeq(Database& db, const RecordFile& file, int key, const std::string& value,
            std::int32_t pos, std::int64_t& seq);
// Whether a record other than ownPos holds value in key `key`.
int IsTaken(Database& db, const RecordFile& file, int key, const std::string& value,
            std::int32_t ownPos, bool& taken);
int CountRecords(Database& db, const RecordFile& file, std::int64_t& count);

int InsertRecordRow(Database& db, const RecordFile& file, std::span<const std::uint8_t> data,
                    std::int64_t& pos);
int UpdateRecordRow(Database& db, const RecordFile& file, std::int32_t pos,
                    std::span<const std::uint8_t> data);
int DeleteRecordRow(Database& db, const RecordFile& file, std::int32_t pos);
// Adds the key row behind the value's existing duplicates; its seq out.
int InsertKeyRow(Database& db, const RecordFile& file, int key, const std::string& value,
                 std::int32_t pos, std::int64_t& seq);
// deleted: whether there was such a row.
int DeleteKeyRow(Database& db, const RecordFile& file, int key, const std::string& value,
                 std::int32_t pos, bool& deleted);

}  // namespace platform::recordengine
