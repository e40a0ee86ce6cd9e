// Filling, moving and showing the rows of a list.
#include "shared/listwindow/row_window.h"

#include <algorithm>
#include <cstring>

#include "shared/mask/field_loop.h"
#include "shared/mask/fields.h"
#include "shared/mask/keys.h"
#include "shared/tools/shift_array.h"

namespace listwindow {

namespace key = mask::key;

namespace {

// Holds a list as a sliding window of row records, each beginning with the position of its file
// record, and moves it by reading on from an edge row. ScrollList is the way in for fills and
// moves: a fill reads downwards from row 1, then Move fills rows left free from before row 1.
// Navigate turns keys into these calls, while SelectRow and DisplayRows turn rows into mask field
// numbers. A row takes the record just read, so FillListRow must follow its read directly.
constexpr int kMaxRows = 255;

int CapacityOf(std::span<std::byte> rows, std::size_t rowSize) {
  if (rowSize < sizeof(std::int32_t)) return 0;
  return static_cast<int>(std::min<std::size_t>(rows.size() / rowSize, kMaxRows));
}

}  // namespace

// records_ points at the source built inside this object, so unitSource_ must stay declared before
// records_ and the window cannot be copied.
RowWindow::RowWindow(std::span<std::byte> rows, std::size_t rowSize, records::RecordFileUnit& unit,
                     std::span<std::uint8_t> record, KeyOrder order, RowSource source)
    : rows_(rows),
      rowSize_(rowSize),
      capacity_(CapacityOf(rows, rowSize)),
      unitSource_(std::in_place, unit),
      records_(&*unitSource_),
      record_(record),
      order_(order),
      source_(std::move(source)) {}

RowWindow::RowWindow(std::span<std::byte> rows, std::size_t rowSize, RecordSource& records,
                     std::span<std::uint8_t> record, KeyOrder order, RowSource source)
    : rows_(rows),
      rowSize_(rowSize),
      capacity_(CapacityOf(rows, rowSize)),
      records_(&records),
      record_(record),
      order_(order),
      source_(std::move(source)) {}

std::span<std::byte> RowWindow::RowBytes(int row) const {
  return rows_.subspan(static_cast<std::size_t>(row - 1) * rowSize_, rowSize_);
}

std::int32_t RowWindow::PositionAt(int row) const {
  if (row < 1 || row > capacity_) return 0;
  std::int32_t position = 0;
  std::memcpy(&position, RowBytes(row).data(), sizeof position);
  return position;
}

void RowWindow::SetPositionAt(int row, std::int32_t position) {
  if (row < 1 || row > capacity_) return;
  std::memcpy(RowBytes(row).data(), &position, sizeof position);
}

// The inner max keeps the bounds of clamp in order when the list is empty; the highlight then
// stands on row 1.
void RowWindow::SetCursorRow(int row) { cursorRow_ = std::clamp(row, 1, std::max(rowCount_, 1)); }

void RowWindow::ClearList() {
  rowCount_ = 0;
  unreadable_ = false;
  for (int row = 1; row <= capacity_; ++row) {
    std::span<std::byte> bytes = RowBytes(row);
    std::fill(bytes.begin(), bytes.end(), std::byte{' '});
    // Set after the blanks, not before: four blank bytes would read as a nonzero position and make
    // the row look used.
    SetPositionAt(row, 0);
    if (source_.clear) source_.clear(bytes);
  }
}

void RowWindow::FillListRow(int n) {
  if (n < 1 || n > capacity_) return;
  SetPositionAt(n, records_->Position());
  if (source_.fill) source_.fill(RowBytes(n));
}

// A get of the order; a failure other than the order's end is shown once a
// fill or move.
bool RowWindow::Read(std::int16_t op) {
  if (records_->Get(op, record_)) return true;
  if (!failureShown_) failureShown_ = records_->ShowFailure();
  return false;
}

// The first record of the order; when that cannot be read (not the end of
// the order), the last one, so that the list shows what can be read.
bool RowWindow::FillFromStart(bool& fromEnd) {
  fromEnd = false;
  if (Read(order_.startOp)) return true;
  // No box shown means the order simply has no record, so its other end is not tried.
  if (!failureShown_) return false;
  fromEnd = Read(order_.endOp);
  return fromEnd;
}

bool RowWindow::FillFromCurrent() {
  // A failed position has shown its status box; there is nothing to read.
  const std::int32_t position = records_->Position();
  return position != 0 && records_->GetAt(position, record_);
}

bool RowWindow::ScrollList(int n) {
  if (source_.beforeScroll) source_.beforeScroll();
  if (capacity_ == 0) return false;
  failureShown_ = false;
  // Capacity is at most 255, so a page move cannot be mistaken for kFromCurrent.
  if (n != kFromStart && n != kFromCurrent) return Move(n, false);

  ClearList();
  bool fromEnd = false;
  if (!(n == kFromCurrent ? FillFromCurrent() : FillFromStart(fromEnd))) {
    unreadable_ = n == kFromCurrent || failureShown_;
    return false;
  }
  // Rows put in above push the starting record down, and the highlight goes with it. With 8 rows
  // and a start on the last record but one, two rows are read, six come in above and the highlight
  // ends on row 7.
  const bool keepCursor = n == kFromCurrent || fromEnd;
  FillListRow(1);
  rowCount_ = 1;
  cursorRow_ = 1;
  while (rowCount_ < capacity_) {
    if (!Read(order_.forwardOp)) break;
    ++rowCount_;
    FillListRow(rowCount_);
  }
  if (rowCount_ == capacity_) return true;
  // The order ended first: fill the free rows from before row 1.
  return Move(rowCount_ - capacity_, keepCursor);
}

void RowWindow::RefillFrom(std::int32_t position) {
  if (position != 0 && records_->GetAt(position, record_))
    ScrollList(kFromCurrent);
  else
    ScrollList(kFromStart);
}

bool RowWindow::Move(int n, bool keepCursor) {
  if (rowCount_ == 0 || n == 0) return false;
  const bool backward = n < 0;
  const std::int16_t op = backward ? order_.backwardOp : order_.forwardOp;
  const int anchor = backward ? 1 : rowCount_;
  const long long steps = backward ? -static_cast<long long>(n) : n;
  const std::int32_t oldTop = PositionAt(1);
  // The file may stand on another record by now, so the edge row's record is read again before
  // stepping.
  if (!records_->GetAt(PositionAt(anchor), record_)) return true;
  std::span<std::byte> all = rows_.first(static_cast<std::size_t>(capacity_) * rowSize_);
  for (long long i = 0; i < steps; ++i) {
    if (!Read(op)) break;
    // While rows are free a backward step adds one; in a full list the last row drops out instead.
    if (backward && rowCount_ < capacity_) {
      ++rowCount_;
      if (keepCursor) ++cursorRow_;
    }
    tools::ShiftArray(all, backward ? -1 : 1, capacity_, static_cast<int>(rowSize_));
    FillListRow(anchor);
  }
  return PositionAt(1) != oldTop;
}

void RowWindow::RowUp() {
  if (cursorRow_ <= 1)
    ScrollList(-1);
  else
    --cursorRow_;
}

void RowWindow::RowDown() {
  if (cursorRow_ < rowCount_)
    ++cursorRow_;
  else
    ScrollList(1);
}

bool RowWindow::Navigate(mask::KeyCode k) {
  // A page keeps one old row in view: 8 rows move by 7. Near the end of the order a move stops
  // short, and the highlight jumps to the edge row only when row 1 stayed the same.
  const int page = capacity_ - 1;
  switch (k) {
    case key::kUp:
    case key::kShiftTab:
    case key::kBackspace:
      RowUp();
      return true;
    case key::kDown:
    case key::kTab:
    case key::kBlank:
      RowDown();
      return true;
    case key::kPgUp:
      if (!ScrollList(-page)) cursorRow_ = 1;
      return true;
    case key::kPgDn:
      if (!ScrollList(page)) SetCursorRow(rowCount_);
      return true;
    case key::kCtrlPgUp:
      cursorRow_ = 1;
      return true;
    case key::kCtrlPgDn:
      SetCursorRow(rowCount_);
      return true;
    case key::kCtrlHome:
      ScrollList(kFromStart);
      cursorRow_ = 1;
      return true;
    // The end record lands in row 1 with nothing after it, then Move fills in above and carries
    // the highlight down with it.
    case key::kCtrlEnd:
      records_->Get(order_.endOp, record_);  // a failed get leaves the file where it stood
      ScrollList(kFromCurrent);
      return true;
    default:
      return false;
  }
}

std::int16_t RowWindow::ListFieldCount() const {
  return static_cast<std::int16_t>(rowCount_ * plan_.fieldsPerRow + plan_.headingFields);
}

std::int16_t RowWindow::LastDataField() const {
  return static_cast<std::int16_t>(capacity_ * plan_.fieldsPerRow + plan_.headingFields);
}

void RowWindow::DisplayRows() const { mask::DisplayUsedFields(ListFieldCount(), LastDataField()); }

mask::KeyCode RowWindow::SelectRow() {
  // Clamped before and after, as a fill may have shortened the list and the returned field may lie
  // outside the used rows. With cursor fields from 17, row 3 is field 19, and a returned 20 gives
  // row 4.
  SetCursorRow(cursorRow_);
  std::int16_t field = RowCursor();
  const mask::KeyCode k = mask::SelectField(field);
  SetCursorRow(field - plan_.firstCursorField + 1);
  return k;
}

}  // namespace listwindow
