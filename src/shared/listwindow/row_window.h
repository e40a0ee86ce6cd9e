// The rows of a list over one record file, in the order of the file's
// current key: filling from the start or from the record the file stands
// on, moving by rows and pages, the display of the rows in their mask
// fields and the highlighted row. The main lists (15 rows) and the pick
// lists (8 rows) are both built on it.
//
// Rows are the program's own row records, held by the caller as an array;
// each begins with the int32 position of its record (0 = empty row). The
// window reads the records into the program's record buffer and has the
// program fill a row's shown fields from there.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>

#include "shared/mask/mask_types.h"
#include "shared/records/record_file_unit.h"

namespace listwindow {

// The get operations of a list's direction.
struct KeyOrder {
  std::int16_t startOp;     // the record in the top row of a fresh list
  std::int16_t forwardOp;   // the next record downwards
  std::int16_t backwardOp;  // the next record upwards
  std::int16_t endOp;       // Ctrl-End: the record the list ends on
};
inline constexpr KeyOrder kAscending{12, 6, 7, 13};
inline constexpr KeyOrder kNewestFirst{13, 7, 6, 12};

// The n of ScrollList that fills from the start of the order and from the
// record the file stands on.
inline constexpr int kFromStart = 0;
inline constexpr int kFromCurrent = 999;

// Where the rows lie among the mask's fields: optional heading fields, then
// fieldsPerRow data fields for each row in turn, and the field the highlight
// stands on for row 1 (the rows' cursor fields follow it one a row).
struct FieldPlan {
  std::int16_t headingFields = 0;
  std::int16_t fieldsPerRow = 1;
  std::int16_t firstCursorField = 1;
};

// What the program gives: the row's shown fields from the record buffer
// (the window has set the position), the numbers of a cleared row (after
// the window has blanked it and set the position to 0; may be empty), and
// a step run before each ScrollList (may be empty).
struct RowSource {
  std::function<void(std::span<std::byte> row)> fill;
  std::function<void(std::span<std::byte> row)> clear;
  std::function<void()> beforeScroll;
};

// Where a list reads its records: a record file through its unit, or
// another file of numbered records (the parameter editor's file, whose
// steps pass over records that are not listed). A row's position is the
// source's position of its record.
class RecordSource {
 public:
  virtual ~RecordSource() = default;
  // A get of the list's KeyOrder into record (a source may read into a
  // record buffer of its own instead).
  virtual bool Get(std::int16_t op, std::span<std::uint8_t> record) = 0;
  // The record at a position; it becomes the current one.
  virtual bool GetAt(std::int32_t position, std::span<std::uint8_t> record) = 0;
  // The position of the current record (0: none).
  virtual std::int32_t Position() = 0;
  // After a failed Get: true, with the status box, when it failed other
  // than at the end of the order (a lock of another program, a damaged
  // record). A source whose gets fail only at the end never does.
  virtual bool ShowFailure() { return false; }
};

// A record file as a list's source.
class UnitRecordSource final : public RecordSource {
 public:
  explicit UnitRecordSource(records::RecordFileUnit& unit) : unit_(unit) {}
  bool Get(std::int16_t op, std::span<std::uint8_t> record) override { return unit_.GetRecord(op, record); }
  bool GetAt(std::int32_t position, std::span<std::uint8_t> record) override {
    return unit_.GetDirect(position, record);
  }
  std::int32_t Position() override { return unit_.GetPosition(); }
  bool ShowFailure() override {
    if (unit_.IsAtEnd()) return false;
    unit_.ShowLastStatus();
    return true;
  }
  records::RecordFileUnit& Unit() const { return unit_; }

 private:
  records::RecordFileUnit& unit_;
};

class RowWindow {
 public:
  // rows: the caller's row array (capacity = rows.size() / rowSize, at most
  // 255); record: the record buffer the window reads into.
  RowWindow(std::span<std::byte> rows, std::size_t rowSize, records::RecordFileUnit& unit,
            std::span<std::uint8_t> record, KeyOrder order, RowSource source);
  // The same over another source, which must outlive the window.
  RowWindow(std::span<std::byte> rows, std::size_t rowSize, RecordSource& records,
            std::span<std::uint8_t> record, KeyOrder order, RowSource source);
  RowWindow(const RowWindow&) = delete;
  RowWindow& operator=(const RowWindow&) = delete;

  // Blank rows, row count 0.
  void ClearList();
  // Row n := the position of the current record and its fields from the
  // record buffer.
  void FillListRow(int n);
  // n = 0: fill from the start of the order; n = 999: fill from the record
  // the file stands on, keeping the highlight on it; other n: move by |n|
  // records (backwards for n < 0). True when row 1 changed (fills: when the
  // rows were filled up). A fill that finds no record leaves an empty list
  // and returns false; a move whose anchor row can no longer be read leaves
  // the rows and returns true (the unit has shown the status box). A read
  // that fails other than at the end of the order shows the status box,
  // once a fill or move, and the rows keep what could be read; when the
  // start of the order cannot be read, the list is filled from its other
  // end as Ctrl-End does.
  bool ScrollList(int n);
  // Fills the list again from the record at position (after a change of
  // layout or amounts the rows show), the highlight on row 1; from the
  // start when that record can no longer be read (the unit has shown the
  // status box).
  void RefillFrom(std::int32_t position);
  // True when the last fill found no record because a read failed other
  // than at the end of the order (the status box has shown): the file has
  // records that cannot be read now, it is not empty. A fill from the
  // current record that finds none has always shown the unit's box.
  bool Unreadable() const { return unreadable_; }

  // The navigation keys of every list: Up/Down (with Tab, Shift-Tab,
  // Blank, Backspace), PgUp/PgDn by one page less one row, Ctrl-PgUp and
  // Ctrl-PgDn, Ctrl-Home, Ctrl-End. False for any other key.
  bool Navigate(mask::KeyCode key);

  // The display step: the fields in use shown, the fields of empty rows
  // blanked.
  void DisplayRows() const;
  // SelectField on the highlighted row's cursor field; the highlight
  // follows the field it returns.
  mask::KeyCode SelectRow();

  void SetFieldPlan(const FieldPlan& plan) { plan_ = plan; }
  const FieldPlan& Plan() const { return plan_; }
  // Data fields in use: rows in use × fields per row + heading fields.
  std::int16_t ListFieldCount() const;
  // The last data field of the last row.
  std::int16_t LastDataField() const;
  std::int16_t FirstCursorField() const { return plan_.firstCursorField; }
  std::int16_t LastCursorField() const { return static_cast<std::int16_t>(plan_.firstCursorField + capacity_ - 1); }
  std::int16_t RowCursor() const { return static_cast<std::int16_t>(plan_.firstCursorField + cursorRow_ - 1); }

  int Capacity() const { return capacity_; }
  int RowCount() const { return rowCount_; }
  // The highlighted row, 1..capacity.
  int CursorRow() const { return cursorRow_; }
  // Clamped to 1..max(row count, 1).
  void SetCursorRow(int row);
  std::int32_t PositionAt(int row) const;
  void SetPositionAt(int row, std::int32_t position);

  // The record file of a list over one (the unit constructor only).
  records::RecordFileUnit& Unit() const { return unitSource_->Unit(); }
  std::span<std::uint8_t> Record() const { return record_; }
  const KeyOrder& Order() const { return order_; }

 private:
  std::span<std::byte> RowBytes(int row) const;
  bool Read(std::int16_t op);
  bool FillFromStart(bool& fromEnd);
  bool FillFromCurrent();
  bool Move(int n, bool keepCursor);
  void RowDown();
  void RowUp();

  std::span<std::byte> rows_;
  std::size_t rowSize_;
  int capacity_;
  std::optional<UnitRecordSource> unitSource_;
  RecordSource* records_;
  std::span<std::uint8_t> record_;
  KeyOrder order_;
  RowSource source_;
  FieldPlan plan_;
  int rowCount_ = 0;
  int cursorRow_ = 1;
  bool failureShown_ = false;  // in this fill or move
  bool unreadable_ = false;    // the last fill: see Unreadable
};

}  // namespace listwindow
