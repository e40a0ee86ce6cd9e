// Gives one file's unit its operations under the file's role names:
// RECORDS_UNIT_OPERATIONS(CashBook, CashBookRecord, kCashBookFile) declares
// CashBookUnit() (defined in the role's .cpp, which owns the unit) and the
// inline operations
//   OpenCashBookFile, CloseCashBookFile, SetCashBookKey, GetCashBookRecord,
//   GetCashBookDirect, GetCashBookPosition, IsCashBookAtEnd,
//   InsertCashBookRecord, UpdateCashBookRecord, DeleteCashBookRecord,
//   ClearCashBookRecord, SetCashBookKeyNumber, CountCashBookRecords,
//   InitCashBookUnit, and GetCashBookKeyNumber, LastCashBookStatus,
//   ShowCashBookStatus, ResetCashBookUnit
// over the RecordFileUnit of record_file_unit.h. A pick list or any other
// per-file addition works on the same unit through Role##Unit().
#pragma once

#include <cstdint>

#include "shared/records/record_file_unit.h"

#define RECORDS_UNIT_OPERATIONS(Role, RecordType, Description)                                      \
  static_assert(RecordType::kLength == static_cast<std::size_t>(Description.recordLength),          \
                "record and file differ in length");                                                \
  RecordFileUnit& Role##Unit();                                                                     \
  [[nodiscard]] inline bool Open##Role##File() { return Role##Unit().OpenFile(); }                                \
  inline void Close##Role##File() { Role##Unit().CloseFile(); }                                     \
  inline void Set##Role##Key(const RecordType& rec) { Role##Unit().SetKey(rec.bytes); }             \
  [[nodiscard]] inline bool Get##Role##Record(std::int16_t op, RecordType& rec) {                                 \
    return Role##Unit().GetRecord(op, rec.bytes);                                                   \
  }                                                                                                 \
  [[nodiscard]] inline bool Get##Role##Direct(std::int32_t pos, RecordType& rec) {                                \
    return Role##Unit().GetDirect(pos, rec.bytes);                                                  \
  }                                                                                                 \
  inline std::int32_t Get##Role##Position() { return Role##Unit().GetPosition(); }                  \
  inline bool Is##Role##AtEnd() { return Role##Unit().IsAtEnd(); }                                  \
  [[nodiscard]] inline bool Insert##Role##Record(RecordType& rec) { return Role##Unit().InsertRecord(rec.bytes); } \
  [[nodiscard]] inline bool Update##Role##Record(RecordType rec) { return Role##Unit().UpdateRecord(rec.bytes); } \
  [[nodiscard]] inline bool Delete##Role##Record(std::int32_t pos) { return Role##Unit().DeleteRecord(pos); }     \
  inline void Clear##Role##Record(RecordType& rec) { rec.Clear(); }                                 \
  inline void Set##Role##KeyNumber(std::int16_t k) { Role##Unit().SetKeyNumber(k); }                \
  inline std::int32_t Count##Role##Records() { return Role##Unit().CountRecords(); }                \
  inline void Init##Role##Unit() {}                                                                 \
  inline std::int16_t Get##Role##KeyNumber() { return Role##Unit().KeyNumber(); }                   \
  inline RecordStatus Last##Role##Status() { return Role##Unit().LastStatus(); }                    \
  inline void Show##Role##Status() { Role##Unit().ShowLastStatus(); }                               \
  inline void Reset##Role##Unit() { Role##Unit().Reset(); }

// The definition of Role##Unit() in the role's .cpp: the one unit of the file.
#define RECORDS_UNIT_INSTANCE(Role, Description)                                                    \
  RecordFileUnit& Role##Unit() {                                                                    \
    static RecordFileUnit unit(Description);                                                        \
    return unit;                                                                                    \
  }
