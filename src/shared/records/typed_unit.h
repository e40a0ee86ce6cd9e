// A record file's unit with its operations typed for the file's record:
// records::CashBookUnit().GetRecord(kGetFirst, entry) reads a
// CashBookRecord, and a record of another file does not compile there.
// Each role header (cash_book_file.h ...) declares its file's one unit;
// the role's .cpp defines it through TheUnit. Everything that is not about
// the record's type (OpenFile, CloseFile, GetPosition, IsAtEnd,
// DeleteRecord, SetKeyNumber, CountRecords, KeyNumber, LastStatus,
// ShowLastStatus, Reset) is the RecordFileUnit's own; a pick list or a
// list window takes the unit as a RecordFileUnit through AsFileUnit.
#pragma once

#include <cstdint>

#include "shared/records/record_file_unit.h"

namespace records {

template <class Record>
class Unit : public RecordFileUnit {
 public:
  explicit Unit(const RecordFileDescription& file) : RecordFileUnit(file) {}

  // Copies the current key's fields from rec into that key's buffer.
  void SetKey(const Record& rec) { RecordFileUnit::SetKey(rec.bytes); }
  [[nodiscard]] bool GetRecord(std::int16_t op, Record& rec) { return RecordFileUnit::GetRecord(op, rec.bytes); }
  [[nodiscard]] bool GetDirect(std::int32_t pos, Record& rec) { return RecordFileUnit::GetDirect(pos, rec.bytes); }
  [[nodiscard]] bool InsertRecord(Record& rec) { return RecordFileUnit::InsertRecord(rec.bytes); }
  [[nodiscard]] bool UpdateRecord(const Record& rec) { return RecordFileUnit::UpdateRecord(rec.bytes); }
  // Blanks with the numeric fields 0, as the record type defines it.
  static void ClearRecord(Record& rec) { rec.Clear(); }
};

// The one unit of the file described by File, made at its first use.
template <class Record, const RecordFileDescription& File>
Unit<Record>& TheUnit() {
  static_assert(Record::kLength == static_cast<std::size_t>(File.recordLength), "record and file differ in length");
  static Unit<Record> unit(File);
  return unit;
}

// A role's unit as the untyped RecordFileUnit that list windows, pick lists
// and lookups take: .unit = records::AsFileUnit<records::CashBookUnit>.
template <auto Role>
RecordFileUnit& AsFileUnit() {
  return Role();
}

// A role's open and close as the plain functions of a program's file table:
// {records::OpenFileOf<records::CashBookUnit>, records::CloseFileOf<records::CashBookUnit>, ...}.
template <auto Role>
bool OpenFileOf() {
  return Role().OpenFile();
}
template <auto Role>
void CloseFileOf() {
  Role().CloseFile();
}

}  // namespace records
