// One record file as a program reaches it: the unit owns the file's
// position block, its own record buffer, a key buffer per key, the current
// key number, the last status and the last position asked for. Every file
// has one unit of this class, typed for its record (records::Unit<Record>
// in typed_unit.h), declared in its role header (cash_book_file.h ...).
//
// Records are passed as their bytes and must be exactly the record length.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/recordengine/keys.h"
#include "shared/records/record_files.h"
#include "shared/records/record_manager.h"

namespace records {

class RecordFileUnit {
 public:
  explicit RecordFileUnit(const RecordFileDescription& file);
  ~RecordFileUnit();
  RecordFileUnit(const RecordFileUnit&) = delete;
  RecordFileUnit& operator=(const RecordFileUnit&) = delete;

  const RecordFileDescription& File() const { return file_; }
  std::string_view FileName() const { return file_.fileName; }

  // Opens the file under the current key 0; true when it opened and holds
  // the record length and keys of its description (else it is closed
  // again with 28, 26 or 27). Files that say so show message mask 6 with
  // their name when it does not open.
  [[nodiscard]] bool OpenFile();
  // The same without the file's own message (the caller names the file).
  [[nodiscard]] bool OpenFileQuietly();
  // Closes; the status is kept, not shown.
  void CloseFile();
  // Copies the current key's fields from rec into that key's buffer.
  void SetKey(std::span<const std::uint8_t> rec);
  // A get in key order into rec (5 and 8-11 take the search value from
  // rec). Only true or false: see LastStatus and IsAtEnd.
  [[nodiscard]] bool GetRecord(std::int16_t op, std::span<std::uint8_t> rec);
  // The record at pos under the current key; rec is left alone on failure,
  // which shows the status box.
  [[nodiscard]] bool GetDirect(std::int32_t pos, std::span<std::uint8_t> rec);
  // The position of the current record, kept as the stored position; 0 with
  // the status box on failure.
  std::int32_t GetPosition();
  // True only when the last status was end of file (9).
  bool IsAtEnd() const { return lastStatus_ == kStatusEndOfFile; }
  // Insert and update show the status box on failure; the update works on
  // a copy, so rec is never changed.
  [[nodiscard]] bool InsertRecord(std::span<std::uint8_t> rec);
  [[nodiscard]] bool UpdateRecord(std::span<const std::uint8_t> rec);
  // Reads the record at pos (making it current) and deletes only what it
  // read; what else it shows follows the file's DeleteRule. True when
  // deleted. The stored position becomes 0.
  [[nodiscard]] bool DeleteRecord(std::int32_t pos);
  // Deletes the current record, with the status box on failure (files of
  // variable length, whose delete takes no position).
  [[nodiscard]] bool DeleteCurrentRecord();
  // Makes key k the access path, staying on the current record; a k that
  // is not one of the file's keys changes nothing and leaves status 6.
  void SetKeyNumber(std::int16_t k);
  std::int32_t CountRecords();

  std::int16_t KeyNumber() const { return keyNumber_; }
  // k when it is one of the file's keys, else 0 (for key numbers read from
  // parameters).
  std::int16_t CheckedKeyNumber(std::int16_t k) const { return k >= 0 && k < KeyCount() ? k : 0; }
  RecordStatus LastStatus() const { return lastStatus_; }
  std::int32_t StoredPosition() const { return storedPosition_; }
  // The length the engine reported for the last operation (the length of a
  // record read, for files of variable length).
  std::int16_t DataLength() const { return dataLength_; }
  int KeyCount() const { return static_cast<int>(definition_.keys.size()); }
  int RecordLength() const { return file_.recordLength; }
  // The status box for the last status, with this file's name.
  void ShowLastStatus() const;

  // Forgets everything (closing first), as at program start; for tests.
  void Reset();

 private:
  // The call on this file under the current key; data length = the record
  // length, or the length given.
  RecordStatus Call(std::int16_t op, std::span<std::uint8_t> data);
  RecordStatus Call(std::int16_t op, std::span<std::uint8_t> data, std::int16_t length);
  std::span<std::uint8_t> CurrentKeyBuffer();
  bool ValidRecord(std::span<const std::uint8_t> rec) const;
  RecordStatus CheckDefinition();

  RecordFileDescription file_;
  platform::recordengine::FileDefinition definition_;
  PositionBlock block_{};
  std::vector<std::uint8_t> buffer_;
  std::vector<std::vector<std::uint8_t>> keyBuffers_;
  std::int16_t keyNumber_ = 0;
  RecordStatus lastStatus_ = kStatusOk;
  std::int16_t dataLength_ = 0;
  std::int32_t storedPosition_ = 0;
};

// Reset of every unit that exists now, as at program start; for tests.
void ResetAllRecordFileUnits();

}  // namespace records
