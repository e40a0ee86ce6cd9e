// The memo texts of customers and suppliers: one record of variable length
// per address number in QDTXKU.000 (customers) or QDTXLI.000 (suppliers),
// the number in the first 4 bytes and the text (CP437 lines with CR LF)
// behind it. The caller names the file before opening it; the name stays
// for the rest of the run.
//
// Texts travel in the caller's buffer, which must hold a whole record
// (kMemoRecordBuffer bytes): a record is read into it and its text moved 4
// bytes down to the start; for a write the text is moved 4 bytes up, the
// number put in front and the text moved back after the call.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "shared/records/record_manager.h"

namespace records {

inline constexpr std::size_t kMemoRecordBuffer = 32767;
inline constexpr std::size_t kMemoNumberLength = 4;
inline constexpr std::size_t kMaxMemoTextLength = kMemoRecordBuffer - kMemoNumberLength;  // 32763

inline constexpr char kCustomerMemoFileName[] = "QDTXKU.000  ";
inline constexpr char kSupplierMemoFileName[] = "QDTXLI.000  ";

// The file the operations below work on (blank-padded or cut to 12
// characters); "QDTX.000    " until set. Changing it closes the open file.
void SetMemoTextFileName(std::string_view name);
std::string_view MemoTextFileName();

// The key buffer := number while key 0 is current.
void SetMemoTextKey(std::int32_t& number);
// True when the file opened; no message.
bool OpenMemoTextFile();
void CloseMemoTextFile();

// A get in key order (ops 5 and 8-11 look for number). On success length is
// the text's length, number the record's number, the text at the start of
// the buffer and the 4 bytes after it blanks. False with no message
// otherwise (see LastMemoTextStatus); also when the buffer is smaller than
// kMemoRecordBuffer.
bool GetMemoTextRecord(std::int16_t op, std::int32_t& number, std::int16_t& length,
                       std::span<std::uint8_t> text);
// The record at position; any failure shows the status box.
bool GetMemoTextDirect(std::int32_t position, std::int32_t& number, std::int16_t& length,
                       std::span<std::uint8_t> text);
// The position of the current record, kept as the stored position; 0 with
// the status box on failure.
std::int32_t GetMemoTextPosition();
std::int32_t StoredMemoTextPosition();

// Insert a new record, or rewrite the current one, from the first length
// bytes of text. The buffer must hold length + 4 bytes and length at most
// kMaxMemoTextLength: otherwise nothing is written (status 22). A failing
// call shows the status box. text is as before afterwards.
bool InsertMemoTextRecord(std::int32_t number, std::int16_t length, std::span<std::uint8_t> text);
bool UpdateMemoTextRecord(std::int32_t number, std::int16_t length, std::span<std::uint8_t> text);
// Deletes the current record (status box on failure); the stored position
// becomes 0.
bool DeleteMemoTextRecord();
void ClearMemoTextRecord(std::int32_t& number);

RecordStatus LastMemoTextStatus();

// Back to the start state (file closed, default name); for tests.
void ResetMemoTextModule();

}  // namespace records
