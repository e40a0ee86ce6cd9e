// Shared set-up for the record engine's tests: a temporary data directory
// as the current directory, record builders, and a thin handle around a
// position block.
#pragma once

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/recordengine/recordengine.h"
#include "support/temp_dir.h"

namespace recordengine_test {

namespace re = platform::recordengine;
using Bytes = std::vector<std::uint8_t>;

// The record length comes first, then the keys, numbered from 0 in this order. "i32@0 U" is a
// unique 32-bit integer at offset 0, D allows duplicates, and + joins segments into one key.
// CashRecord writes its fields at these same offsets, so the two must change together.
inline constexpr const char* kCashBook = "96;i32@0 U;c8@4 D;c2@12+i32@14+c8@4 D;c4@38+c8@4 D";
// Records of 46 bytes: a handle on such a file must be opened with that length, not with the
// default of 96.
inline constexpr const char* kCostTypes = "46;c4@0 U;ci30@4 D";
inline constexpr const char* kMemo = "var;i32@0 U";

// The test's temporary directory as the current directory; the engine
// forgets its files before the directory goes.
class TempDataDir {
 public:
  TempDataDir() { dir_.Enter(); }
  // The body of a destructor runs before the members are destroyed, so the reset comes before dir_
  // is torn down.
  ~TempDataDir() { re::ResetRecordEngine(); }
  const std::filesystem::path& path() const { return dir_.path(); }

 private:
  testsupport::TempDir dir_;
};

// Writes the low byte first whatever the host's byte order: 300 becomes 2C 01 00 00. The record
// must already reach to offset + 4, as nothing here extends it.
inline void PutI32(Bytes& record, std::size_t offset, std::int32_t value) {
  auto u = static_cast<std::uint32_t>(value);
  for (int i = 0; i < 4; ++i) record[offset + i] = static_cast<std::uint8_t>(u >> (8 * i));
}

inline std::int32_t GetI32(const Bytes& record, std::size_t offset) {
  std::uint32_t u = 0;
  // Each byte is widened to 32 unsigned bits before the shift; as a plain int, a top byte above
  // 127 would be shifted into the sign bit.
  for (int i = 0; i < 4; ++i) u |= std::uint32_t{record[offset + i]} << (8 * i);
  return static_cast<std::int32_t>(u);
}

// Text longer than the width is cut, shorter text is filled up with blanks: "E" in width 2 becomes
// "E ". The field is thus always written in full.
inline void PutText(Bytes& record, std::size_t offset, std::size_t width, std::string_view text) {
  for (std::size_t i = 0; i < width; ++i)
    record[offset + i] = i < text.size() ? static_cast<std::uint8_t>(text[i]) : ' ';
}

// A cash-book entry: number, date JJJJMMTT, kind, partner, cost type.
inline Bytes CashRecord(std::int32_t number, std::string_view date = "20240101",
                        std::string_view kind = "E ", std::int32_t partner = 0,
                        std::string_view costType = "0000") {
  // Bytes that belong to no field stay blank, so equal arguments give equal records.
  Bytes record(96, ' ');
  PutI32(record, 0, number);
  PutText(record, 4, 8, date);
  PutText(record, 12, 2, kind);
  PutI32(record, 14, partner);
  PutText(record, 38, 4, costType);
  return record;
}

inline Bytes CostTypeRecord(std::string_view number, std::string_view name) {
  Bytes record(46, ' ');
  PutText(record, 0, 4, number);
  PutText(record, 4, 30, name);
  return record;
}

// Builds a key of exactly the given width, cut or filled with blanks. For the open call "WALK.000"
// becomes 12 bytes, the last four of them blank.
inline Bytes NameKey(std::string_view name, std::size_t width) {
  Bytes key(width, ' ');
  std::memcpy(key.data(), name.data(), std::min(width, name.size()));
  return key;
}

inline Bytes I32Key(std::int32_t value) {
  Bytes key(4);
  PutI32(key, 0, value);
  return key;
}

inline std::int16_t Create(std::string_view name, std::string_view definition) {
  return re::CreateRecordFile(name, definition);
}

// One open file: its position block and calls with real-sized buffers.
struct Handle {
  // Carries the file and the place in it from one call to the next. Two handles on one file
  // therefore each keep a place of their own.
  re::PositionBlock block{};
  // Sizes the buffers of Get, Delete and Direct, so it must match the file's records; Open sets
  // it.
  int recordLength = 96;

  std::int16_t Raw(std::int16_t op, Bytes& data, std::int16_t& length, Bytes& key, int keyNumber) {
    return re::Call(op, block, data, length, key, static_cast<std::int16_t>(keyNumber));
  }
  std::int16_t Open(std::string_view name, int length = 96) {
    recordLength = length;
    // The open call takes the file's name in the key buffer.
    Bytes key = NameKey(name, 12);
    Bytes data(static_cast<std::size_t>(length));
    std::int16_t len = static_cast<std::int16_t>(length);
    return Raw(re::kOpOpen, data, len, key, 0);
  }
  std::int16_t Close() {
    Bytes data(4), key(4);
    std::int16_t len = 4;
    return Raw(re::kOpClose, data, len, key, 0);
  }
  // The record is taken by value because the call wants a buffer it may write to; the caller's
  // copy stays as it was.
  std::int16_t Write(std::int16_t op, Bytes record, int keyNumber = 0) {
    Bytes key(255);
    auto len = static_cast<std::int16_t>(record.size());
    return Raw(op, record, len, key, keyNumber);
  }
  std::int16_t Insert(const Bytes& record, int keyNumber = 0) {
    return Write(re::kOpInsert, record, keyNumber);
  }
  std::int16_t Update(const Bytes& record, int keyNumber = 0) {
    return Write(re::kOpUpdate, record, keyNumber);
  }
  // Names no record: it deletes the one this handle stands on, so a get or an insert has to come
  // first.
  std::int16_t Delete(int keyNumber = 0) {
    Bytes data(static_cast<std::size_t>(recordLength)), key(255);
    auto len = static_cast<std::int16_t>(recordLength);
    return Raw(re::kOpDelete, data, len, key, keyNumber);
  }
  // A get; the record found lands in out.
  std::int16_t Get(std::int16_t op, int keyNumber, Bytes key = Bytes(255), Bytes* out = nullptr) {
    Bytes data(static_cast<std::size_t>(recordLength));
    auto len = static_cast<std::int16_t>(recordLength);
    std::int16_t status = Raw(op, data, len, key, keyNumber);
    // Cuts the buffer to the length the call reported. On any other status out keeps its old
    // contents, so callers look at the status first.
    if (out && status == re::kStatusOk) *out = Bytes(data.begin(), data.begin() + len);
    return status;
  }
  std::int32_t Position(std::int16_t* status = nullptr) {
    Bytes data(4), key(4);
    std::int16_t len = 4;
    std::int16_t s = Raw(re::kOpGetPosition, data, len, key, 0);
    if (status) *status = s;
    // Without a status pointer, a result of 0 is the only sign that there was no position to
    // report.
    return s == re::kStatusOk ? GetI32(data, 0) : 0;
  }
  std::int16_t Direct(std::int32_t pos, int keyNumber, Bytes* out = nullptr) {
    Bytes data(static_cast<std::size_t>(recordLength));
    // The wanted position goes in through the first four bytes of the data buffer, which the found
    // record then overwrites.
    PutI32(data, 0, pos);
    auto len = static_cast<std::int16_t>(recordLength);
    Bytes key(255);
    std::int16_t status = Raw(re::kOpGetDirect, data, len, key, keyNumber);
    if (out && status == re::kStatusOk) *out = Bytes(data.begin(), data.begin() + len);
    return status;
  }
  std::int32_t Count() {
    Bytes data(418), key(64);
    std::int16_t len = 418;
    // Failure gives -1, which keeps it apart from an empty file's 0.
    if (Raw(re::kOpStat, data, len, key, 0) != re::kStatusOk) return -1;
    return GetI32(data, 6);
  }
  // The int32 at `offset` of each record from get first (or last) on,
  // walking next (or previous) to the end.
  std::vector<std::int32_t> Walk(int keyNumber, std::size_t offset = 0, bool backwards = false) {
    std::vector<std::int32_t> seen;
    Bytes record;
    std::int16_t status = Get(backwards ? re::kOpGetLast : re::kOpGetFirst, keyNumber, Bytes(255), &record);
    // Any status but ok ends the walk, so an error shows up as a list that is too short. An empty
    // file gives an empty list.
    while (status == re::kStatusOk) {
      seen.push_back(GetI32(record, offset));
      // The key buffer is fresh for each step; the place of the walk lives in the position block.
      status = Get(backwards ? re::kOpGetPrevious : re::kOpGetNext, keyNumber, Bytes(255), &record);
    }
    return seen;
  }
};

// Uses a block of its own, because calls such as begin and end transaction belong to no single
// open file.
inline std::int16_t Simple(std::int16_t op) {
  re::PositionBlock block{};
  Bytes data(4), key(4);
  std::int16_t len = 4;
  return re::Call(op, block, data, len, key, 0);
}

}  // namespace recordengine_test
