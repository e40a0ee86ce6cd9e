// The suite's one way to the record engine: the call with its buffers, the
// status box that shows a failed status to the user, and the small
// operations built on the call (key path change, record count,
// transactions).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/recordengine/recordengine.h"

namespace records {

using platform::recordengine::PositionBlock;
using RecordOperation = std::int16_t;
using RecordStatus = std::int16_t;

inline constexpr RecordStatus kStatusOk = 0;
inline constexpr RecordStatus kStatusInvalidKeyNumber = 6;
inline constexpr RecordStatus kStatusEndOfFile = 9;

// Hands one operation to the engine and returns its status; dataLength
// holds the length the engine reports on return. Never shows anything.
RecordStatus RecordManagerCall(RecordOperation op, PositionBlock& posBlock, std::span<std::uint8_t> data,
                               std::int16_t& dataLength, std::span<std::uint8_t> keyBuffer,
                               std::int16_t keyNumber);

// Called with the operation of every RecordManagerCall before it goes to
// the engine, so a test can count what a screen asks of its files or make
// a call fail: kStatusOk lets the call go on, any other status is the
// call's result and the engine is not asked. nullptr (the start value) for
// none.
using RecordCallObserver = RecordStatus (*)(RecordOperation op);
void SetRecordCallObserver(RecordCallObserver observer);

// The German text of a status ("(4) Schlüssel nicht gefunden"), CP437; a
// code without a text gives just the code in brackets.
std::string RecordStatusText(RecordStatus status);

// For a status other than 0: the status text and the file name (cut to 42
// characters together) in bright white over the bottom screen row, the
// rest of the row blank, a tone,
// a wait for a key that is then dropped with everything typed ahead, and
// the row as it was. Status 0 returns at once.
void ShowRecordStatus(RecordStatus status, std::string_view fileName);
// Between these two ShowRecordStatus only keeps the first failure (no box,
// no wait for a key); the release shows the kept one, if any. For the
// record transaction, which must not wait for the user with files locked.
void HoldStatusBox();
void ReleaseStatusBox();

// Makes keyNumber the access path, staying on the current record (which
// data then receives) or, with none, landing on the first record of the
// new key. dataLength is not changed. Returns the status of the read.
RecordStatus ChangeKeyPath(PositionBlock& posBlock, std::span<std::uint8_t> data, std::int16_t dataLength,
                           std::span<std::uint8_t> keyBuffer, std::int16_t keyNumber);

// The number of records of an open file; 0 when the engine cannot tell.
std::int32_t RecordCount(PositionBlock& posBlock);

// Bracket a group of changes to several files; the abort drops them all.
RecordStatus BeginTransaction();
RecordStatus EndTransaction();
RecordStatus AbortTransaction();

}  // namespace records
