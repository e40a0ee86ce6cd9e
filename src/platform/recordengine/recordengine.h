// The record engine: record files with typed keys, stable positions,
// currency per open position block and transactions across files, kept in
// SQLite. One entry point, Call, takes an operation code, the caller's
// position block, data buffer and key buffer with their real sizes, and a
// key number, and returns a status code; nothing is ever written past a
// buffer or read past a key.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace platform::recordengine {

// Owned by the caller, one per open file; its bytes are the engine's.
inline constexpr std::size_t kPositionBlockSize = 128;
using PositionBlock = std::array<std::uint8_t, kPositionBlockSize>;

enum Operation : std::int16_t {
  kOpOpen = 0,
  kOpClose = 1,
  kOpInsert = 2,
  kOpUpdate = 3,
  kOpDelete = 4,
  kOpGetEqual = 5,
  kOpGetNext = 6,
  kOpGetPrevious = 7,
  kOpGetGreater = 8,
  kOpGetGreaterOrEqual = 9,
  kOpGetLess = 10,
  kOpGetLessOrEqual = 11,
  kOpGetFirst = 12,
  kOpGetLast = 13,
  kOpCreate = 14,
  kOpStat = 15,
  kOpBeginTransaction = 19,
  kOpEndTransaction = 20,
  kOpAbortTransaction = 21,
  kOpGetPosition = 22,
  kOpGetDirect = 23,
  kOpStop = 25,
};

// The key number of a stat that asks for the definition alone.
inline constexpr std::int16_t kStatDefinitionOnly = -1;

// Status codes.
inline constexpr std::int16_t kStatusOk = 0;
inline constexpr std::int16_t kStatusInvalidOperation = 1;
inline constexpr std::int16_t kStatusIoError = 2;
inline constexpr std::int16_t kStatusFileNotOpen = 3;
inline constexpr std::int16_t kStatusKeyNotFound = 4;
inline constexpr std::int16_t kStatusDuplicateKey = 5;
inline constexpr std::int16_t kStatusInvalidKeyNumber = 6;
inline constexpr std::int16_t kStatusDifferentKeyNumber = 7;
inline constexpr std::int16_t kStatusPositioning = 8;
inline constexpr std::int16_t kStatusEndOfFile = 9;
inline constexpr std::int16_t kStatusInvalidFileName = 11;
inline constexpr std::int16_t kStatusFileNotFound = 12;
inline constexpr std::int16_t kStatusDiskFull = 18;
inline constexpr std::int16_t kStatusKeyBuffer = 21;
inline constexpr std::int16_t kStatusDataBuffer = 22;
inline constexpr std::int16_t kStatusRecordLength = 28;
inline constexpr std::int16_t kStatusNotARecordFile = 30;
inline constexpr std::int16_t kStatusBeginTransaction = 37;
inline constexpr std::int16_t kStatusEndAbort = 39;
inline constexpr std::int16_t kStatusTransactionOpenClose = 41;
inline constexpr std::int16_t kStatusInvalidRecordAddress = 43;
inline constexpr std::int16_t kStatusAccessDenied = 46;
inline constexpr std::int16_t kStatusTooManyFiles = 47;
inline constexpr std::int16_t kStatusFileExists = 59;
inline constexpr std::int16_t kStatusConflict = 80;
inline constexpr std::int16_t kStatusRecordInUse = 84;
inline constexpr std::int16_t kStatusFileInUse = 85;

// The call. dataLength is in/out: on the way in the length of the record
// given (insert, update, create) or the room the caller offers for one
// (gets; the smaller of it and data.size() counts); on the way out the
// length of what was returned.
//
// open (0): key = file name, blank-padded; a backslash separates
//   directories; looked up case-insensitively; never creates.
// create (14): key = file name; data = the definition text of
//   ParseDefinition, dataLength bytes of it; fails with 59 when the file
//   exists.
// stat (15): data receives the record length (int16 at 0, 0 = variable),
//   page size (int16 at 2), key count (int16 at 4), record count (int32 at
//   6), flags (int16 at 10, bit 0 = variable length), then 16 bytes per key
//   segment from offset 16: offset+1, length, flags (bit 0 duplicates,
//   bit 4 more segments follow), type (0 i32, 1 c, 2 ci), all int16.
//   With key number kStatDefinitionOnly the record count is left 0: the
//   definition alone costs nothing, a count reads the whole file.
// get position (22) writes 4 bytes; get direct (23) reads the position from
//   the first 4 bytes of data and makes keyNumber the access path.
// gets: the record found goes to data, its key value to key when key has
//   room for it. Not found: 4 for get equal, 9 for every other get (next,
//   previous, greater, greater-or-equal, less, less-or-equal, first, last).
//   Next and previous need a current record (8) on the same key (7).
// insert makes the new record current on keyNumber; update rewrites the
//   current record, which then stands at its new key place (a changed key
//   goes behind the duplicates of its new value); delete removes it, and
//   next and previous then start from its place. A unique key taken by
//   another record is 5 with nothing changed; a record that another
//   program changed or deleted since this block read it is 80 (changed)
//   or 8 (deleted), with nothing changed. Any failure leaves the currency
//   as it was.
// damage: a stored record of the wrong length for its file, or an index
//   row whose key its record does not give, is 2 for the read that meets
//   it (walks continue from the index row, never from a key computed from
//   the record), and a change that meets it is undone whole.
// begin (19), end (20), abort (21) bracket changes to all open files; a file
//   not yet open cannot be opened inside (41). stop (25) closes everything.
// Outside a transaction every change is its own transaction, written to the
//   disk before the call returns.
std::int16_t Call(std::int16_t operation, PositionBlock& block, std::span<std::uint8_t> data,
                  std::int16_t& dataLength, std::span<std::uint8_t> key, std::int16_t keyNumber);

// Creates a record file from a definition text (operation 14 in typed form).
std::int16_t CreateRecordFile(std::string_view fileName, std::string_view definition);

// How long an operation waits for a lock held by another process before it
// ends with 84 (a write) or 85 (open, reads, begin transaction). After a
// wait that ran out, the calls within the next such span do not wait again,
// so that one user action waits at most once.
void SetLockWait(int milliseconds);

// Reads under one held read transaction, for long walks: between
// HoldReads and the matching ReleaseReads the gets see all open files as
// one snapshot and take the files' locks once instead of on every call.
// Meanwhile another program's write waits, so a walk renews the hold at
// its own pace (RenewReads: the hold ends and starts again). Holds nest;
// the transaction ends with the last release. Outside a transaction only:
// a change, a begin, an open or a close ends the held read first (it
// starts again at the next renewal), and so does EndHeldRead, which a walk
// has the console call before it waits for a key.
// A read that meets another program's lock ends the held read too and then
// waits as any read does: it never waits holding the files read before.
void HoldReads();
void RenewReads();
void ReleaseReads();
void EndHeldRead();
// Whether a read transaction is held now; for tests.
bool ReadsHeld();

// Closes everything and forgets all state, as stop (25) does; for tests.
void ResetRecordEngine();

}  // namespace platform::recordengine
