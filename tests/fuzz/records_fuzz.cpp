// Fuzz target: a real cash-book file whose record and index tables the
// input changes behind the engine's back (records of any length and
// content, index rows with other keys, rows gone or added, raw bytes of
// the file), then opened, walked on every key both ways, read by position
// and changed. Nothing may read or write past a buffer.
#include <sqlite3.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "platform/recordengine/recordengine.h"
#include "shared/records/record_files.h"

namespace {

namespace re = platform::recordengine;
using Bytes = std::vector<std::uint8_t>;

constexpr int kEntries = 24;
constexpr int kKeys = 4;
constexpr int kRecordLength = 96;
// More than twice the 24 entries, so a sound index is walked to its end, while one whose rows lead
// in a circle still stops.
constexpr int kWalkLimit = 60;

// Takes bytes from the input, zeros when it has run out.
class Input {
 public:
  Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool Empty() const { return at_ >= size_; }
  std::uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
  // Unlike Byte, this adds no zeros: with 3 bytes left, Take(20) returns 3.
  Bytes Take(std::size_t n) {
    Bytes out;
    while (n-- > 0 && !Empty()) out.push_back(Byte());
    return out;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

// The number fills bytes 0 to 3, low byte first, the date 4 to 11, a letter 12, and blanks the
// rest. Entry 7 gets 20240117 and E, entry 6 gets 20240216 and A. The date depends on the last
// digit alone, so entries 7 and 17 share one and the file holds duplicate dates.
Bytes Entry(std::int32_t number) {
  Bytes record(kRecordLength, ' ');
  for (int i = 0; i < 4; ++i) record[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(number >> (8 * i));
  const std::string date = "2024" + std::string(number % 2 ? "01" : "02") + "1" + std::to_string(number % 10);
  std::copy(date.begin(), date.end(), record.begin() + 4);
  record[12] = number % 3 ? 'E' : 'A';
  return record;
}

// The cash-book file with its entries, made once; its bytes are the start
// of every run.
const std::string& BaseFile() {
  // The lambda runs on the first call only and uses relative names, so the scratch directory must
  // be the current one by then.
  static const std::string bytes = [] {
    re::CreateRecordFile("BASE.000", records::DefinitionText(records::kCashBookFile));
    re::PositionBlock block{};
    Bytes name(12, ' ');
    const std::string file = "BASE.000";
    std::copy(file.begin(), file.end(), name.begin());
    Bytes data(kRecordLength);
    std::int16_t length = kRecordLength;
    re::Call(re::kOpOpen, block, data, length, name, 0);
    for (int n = 1; n <= kEntries; ++n) {
      Bytes record = Entry(n);
      length = kRecordLength;
      Bytes key(255);
      re::Call(re::kOpInsert, block, record, length, key, 0);
    }
    re::ResetRecordEngine();
    std::ifstream in("BASE.000", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }();
  return bytes;
}

// Errors are ignored, since earlier damage may make a statement fail. A failed prepare leaves
// statement null, which sqlite3_finalize accepts. Where the SQL has no ?3, binding it only returns
// an error code. An empty blob may have a null pointer, which SQLite binds as NULL.
void Exec(sqlite3* db, const char* sql, const Bytes& blob, int a, int b) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK) {
    sqlite3_bind_blob(statement, 1, blob.data(), static_cast<int>(blob.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int(statement, 2, a);
    sqlite3_bind_int(statement, 3, b);
    sqlite3_step(statement);
  }
  sqlite3_finalize(statement);
}

// A table name cannot be a bound parameter, so it is built into the SQL. The remainder keeps it
// within key0 to key3: 7 gives key3.
std::string KeyTable(int k) { return "key" + std::to_string(k % kKeys); }

// One change to the tables, chosen by the input.
void Damage(sqlite3* db, Input& in) {
  const int op = in.Byte() % 6;
  // The range is 0 to 25 against 24 entries, so some values name no row.
  const int pos = in.Byte() % (kEntries + 2);
  // Used twice: 6 picks key2 and is also the seq of an inserted row.
  const int table = in.Byte();
  const Bytes blob = in.Take(in.Byte() % 110);
  std::string sql;
  switch (op) {
    case 0: sql = "UPDATE records SET data = ?1 WHERE pos = ?2"; break;
    case 1: sql = "UPDATE " + KeyTable(table) + " SET k = ?1 WHERE pos = ?2"; break;
    case 2: sql = "DELETE FROM records WHERE pos = ?2"; break;
    case 3: sql = "DELETE FROM " + KeyTable(table) + " WHERE pos = ?2"; break;
    case 4: sql = "INSERT OR IGNORE INTO " + KeyTable(table) + "(k, seq, pos) VALUES(?1, ?3, ?2)"; break;
    default: sql = "UPDATE recordfile SET definition = CAST(?1 AS TEXT)"; break;
  }
  Exec(db, sql.c_str(), blob, pos, table);
}

// Writes straight to the file, so SQLite must have closed it first. The offset is made of two
// bytes, so only the first 65536 bytes can be reached.
void FlipBytes(Input& in) {
  std::fstream file("QDKB.000", std::ios::binary | std::ios::in | std::ios::out);
  const std::size_t flips = in.Byte() % 4;
  for (std::size_t i = 0; i < flips; ++i) {
    const std::size_t offset = (std::size_t{in.Byte()} << 8 | in.Byte()) % BaseFile().size();
    file.seekp(static_cast<std::streamoff>(offset));
    file.put(static_cast<char>(in.Byte()));
  }
}

// Holds the position block from the open onwards, so that each call goes on from where the last
// one left the file.
struct Block {
  re::PositionBlock block{};
  std::int16_t Call(std::int16_t op, Bytes& data, Bytes& key, int keyNumber) {
    std::int16_t length = static_cast<std::int16_t>(data.size());
    return re::Call(op, block, data, length, key, static_cast<std::int16_t>(keyNumber));
  }
};

void Walk(Block& file, int key, bool backwards) {
  Bytes data(kRecordLength), buffer(255);
  std::int16_t status = file.Call(backwards ? re::kOpGetLast : re::kOpGetFirst, data, buffer, key);
  for (int step = 0; status == re::kStatusOk && step < kWalkLimit; ++step)
    status = file.Call(backwards ? re::kOpGetPrevious : re::kOpGetNext, data, buffer, key);
}

void UseTheFile(Input& in) {
  Block file;
  Bytes name(12, ' ');
  const std::string given = "QDKB.000";
  std::copy(given.begin(), given.end(), name.begin());
  Bytes data(kRecordLength);
  if (file.Call(re::kOpOpen, data, name, 0) != re::kStatusOk) return;
  for (int key = 0; key < kKeys; ++key) {
    Walk(file, key, false);
    Walk(file, key, true);
  }
  for (int pos = 1; pos <= kEntries + 1; ++pos) {
    Bytes record(kRecordLength), key(255);
    // The direct get is given the wanted position in the first four bytes of the record buffer,
    // low byte first.
    for (int i = 0; i < 4; ++i) record[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(pos >> (8 * i));
    if (file.Call(re::kOpGetDirect, record, key, pos % kKeys) != re::kStatusOk) continue;
    // 0 leaves the record alone, which is also what an input that has run out gives.
    const int change = in.Byte() % 3;
    if (change == 1) {
      // Adding 100 keeps the last digit and so the date, but changes the number: position 7 gets
      // entry 107, again with 20240117.
      Bytes update = Entry(pos + 100);
      file.Call(re::kOpUpdate, update, key, pos % kKeys);
    } else if (change == 2) {
      file.Call(re::kOpDelete, record, key, 0);
    }
  }
  Bytes search = in.Take(20);
  search.resize(255);
  for (int key = 0; key < kKeys; ++key) file.Call(re::kOpGetGreaterOrEqual, data, search, key);
  Bytes stat(418), key(64);
  file.Call(re::kOpStat, stat, key, 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static fuzzsupport::ScratchDir dir("records");
  const std::string& base = BaseFile();
  re::ResetRecordEngine();
  // SQLite would play a journal left by an earlier run back into the fresh copy on opening it.
  std::filesystem::remove("QDKB.000-journal");
  {
    std::ofstream out("QDKB.000", std::ios::binary | std::ios::trunc);
    out.write(base.data(), static_cast<std::streamsize>(base.size()));
  }
  Input in(data, size);
  sqlite3* db = nullptr;
  if (sqlite3_open("QDKB.000", &db) == SQLITE_OK) {
    const int changes = in.Byte() % 8;
    for (int i = 0; i < changes; ++i) Damage(db, in);
  }
  // Needed after a failed open too, since SQLite may still have made a handle.
  sqlite3_close(db);
  // An input that has run out gives 0 and enters FlipBytes, which then reads 0 flips, so an empty
  // input uses the file unchanged.
  if (in.Byte() % 4 == 0) FlipBytes(in);
  UseTheFile(in);
  re::ResetRecordEngine();
  return 0;
}
