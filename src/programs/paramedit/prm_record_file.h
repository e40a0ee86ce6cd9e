// The parameter editor's own access to one parameter file: the file stays
// open while the editor runs and is reached as a file of 68-byte records,
// record k being parameter k. Unlike the readers of single values it opens
// the file by the name it is given (relative to the current directory, no
// QVPATH), follows no references, can create a file and can write any
// record, filling a gap with empty slots. Record 0 is never returned.
//
// Every write goes to the file at once: other programs read the file while
// the editor has it open.
#pragma once

#include <cstdint>
#include <string_view>

#include "shared/params/parameter_record.h"
#include "shared/params/parameter_record_file.h"

namespace programs::paramedit {

using params::ParameterRecord;

// Get operations, numbered as the record manager's.
inline constexpr std::int16_t kPrmEqual = 5, kPrmNext = 6, kPrmPrevious = 7, kPrmFirst = 12, kPrmLast = 13;

class PrmRecordFile {
 public:
  PrmRecordFile() = default;
  ~PrmRecordFile() { Close(); }
  PrmRecordFile(const PrmRecordFile&) = delete;
  PrmRecordFile& operator=(const PrmRecordFile&) = delete;

  // Creates a new, empty file; false when a file of that name exists
  // already (it is never emptied) or cannot be made. Trailing blanks of the
  // name are no part of it.
  bool Create(std::string_view fileName);
  // Opens an existing parameter file for reading and writing. A file that
  // is no parameter file (its size no multiple of 68, or record 0 no empty
  // slot) is refused, so that nothing else is ever written as records.
  bool Open(std::string_view fileName);
  void Close();
  bool IsOpen() const { return file_.IsOpen(); }

  // Reads record n: true when it is a parameter (type above 0); it is then
  // the current record. Otherwise there is no current record.
  bool GetByNumber(std::int32_t n, ParameterRecord& rec);
  // kPrmEqual (the record rec.Number), kPrmNext, kPrmPrevious from the
  // current record, kPrmFirst, kPrmLast; empty slots are passed over
  // (except by kPrmEqual). A record is taken by its slot: rec.Number is the
  // slot it was read from, whatever the file holds there.
  bool Step(std::int16_t op, ParameterRecord& rec);
  // Writes rec at rec.Number (0 or below: false, nothing written), filling
  // the slots between the file's end and it with empty slots. The record
  // written becomes the current one; a failed write leaves none.
  bool Write(const ParameterRecord& rec);

  // True when there is no current record or it lies beyond the file.
  bool AtEnd() const;
  std::int32_t CurrentNumber() const { return current_; }
  // The file's size in records.
  std::int32_t RecordCount() const { return file_.RecordCount(); }

 private:
  bool ReadSlot(std::int32_t n, ParameterRecord& rec) const;

  params::ParameterRecordFile file_;
  std::int32_t current_ = 0;
};

// Number and type 0, blanks in the texts, the listed mark and the reserve.
void ClearPrmRecord(ParameterRecord& rec);

}  // namespace programs::paramedit
