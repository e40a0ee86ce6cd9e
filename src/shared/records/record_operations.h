// The operation codes and statuses of the record manager under the names
// the programs use, so that no program needs the engine's own header.
#pragma once

#include "shared/records/record_manager.h"

namespace records {

namespace engine = platform::recordengine;

// Gets in key order (GetXxxRecord); 5 and 8-11 search for the value in the
// record given.
inline constexpr RecordOperation kGetEqual = engine::kOpGetEqual;
inline constexpr RecordOperation kGetNext = engine::kOpGetNext;
inline constexpr RecordOperation kGetPrevious = engine::kOpGetPrevious;
inline constexpr RecordOperation kGetGreater = engine::kOpGetGreater;
inline constexpr RecordOperation kGetGreaterOrEqual = engine::kOpGetGreaterOrEqual;
inline constexpr RecordOperation kGetLess = engine::kOpGetLess;
inline constexpr RecordOperation kGetLessOrEqual = engine::kOpGetLessOrEqual;
inline constexpr RecordOperation kGetFirst = engine::kOpGetFirst;
inline constexpr RecordOperation kGetLast = engine::kOpGetLast;

// Open and close of a file by the name in the key buffer (the maintenance
// run), and the stop of the record manager.
inline constexpr RecordOperation kOpenFile = engine::kOpOpen;
inline constexpr RecordOperation kCloseFile = engine::kOpClose;
inline constexpr RecordOperation kStopRecordManager = engine::kOpStop;

// Statuses a program looks at (kStatusOk, kStatusInvalidKeyNumber and
// kStatusEndOfFile are in record_manager.h).
inline constexpr RecordStatus kStatusKeyNotFound = engine::kStatusKeyNotFound;
inline constexpr RecordStatus kStatusDuplicateKey = engine::kStatusDuplicateKey;
inline constexpr RecordStatus kStatusFileNotFound = engine::kStatusFileNotFound;

}  // namespace records
