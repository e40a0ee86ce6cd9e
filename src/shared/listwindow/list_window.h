// The main screen of the working programs: a list of 15 rows over one
// record file with a highlighted row, moved with the cursor and page keys,
// handing a row to the program's entry screen on Enter and every other key
// to the program. A program makes its list from its row record, a function
// that fills a row from its record buffer, its layouts (list mask and field
// bindings) and its keys:
//
//   struct BookingTextListRow { std::int32_t position; char letter[2]; char text[60]; };
//   ListWindow<BookingTextListRow> list(BookingTextUnit(), record.bytes, kAscending,
//       [](BookingTextListRow& row) { /* copy the fields from record */ });
//   list.BindList({.mask = 1, .fieldsPerRow = 2, .bindRow = BindRowFields});
//   list.ScrollList(kFromStart);
//   list.Run({.entryScreen = EditBookingText, .programKey = BookingTextKey});
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <type_traits>

#include "shared/listwindow/list_loop.h"
#include "shared/listwindow/row_window.h"
#include "shared/mask/screen.h"

namespace listwindow {

inline constexpr int kListRows = 15;

// Row must be a plain record that begins with `std::int32_t position`.
template <class Row>
class ListWindow {
  static_assert(std::is_trivially_copyable_v<Row> && std::is_standard_layout_v<Row>);
  static_assert(offsetof(Row, position) == 0 && sizeof(Row::position) == 4);

 public:
  using FillRow = std::function<void(Row& row)>;

  // One layout of the list: its list mask, the data fields of a row, the
  // binding of the heading field (when the mask has one) and of one row's
  // fields from the given field number on.
  struct Layout {
    std::int16_t mask = 1;
    std::int16_t fieldsPerRow = 1;
    bool heading = false;
    std::function<void()> bindHeading{};
    std::function<void(Row& row, std::int16_t firstField)> bindRow{};
  };

  // record: the program's record buffer, which fill reads. clear sets the
  // numbers of a blanked row (may be empty); beforeScroll runs before every
  // fill or move (programs whose rows read other files set their keys).
  ListWindow(records::RecordFileUnit& unit, std::span<std::uint8_t> record, KeyOrder order, FillRow fill,
             FillRow clear = {}, std::function<void()> beforeScroll = {})
      : window_(std::as_writable_bytes(std::span(rows_)), sizeof(Row), unit, record, order,
                RowSource{Typed(std::move(fill)), Typed(std::move(clear)), std::move(beforeScroll)}) {
    window_.ClearList();
  }
  ListWindow(const ListWindow&) = delete;
  ListWindow& operator=(const ListWindow&) = delete;

  // Shows the layout's list mask and binds its fields to the rows; the
  // highlight keeps its row.
  void BindList(const Layout& layout) {
    const std::int16_t heading = layout.heading ? 1 : 0;
    window_.SetFieldPlan({heading, layout.fieldsPerRow,
                          static_cast<std::int16_t>(heading + kListRows * layout.fieldsPerRow + 1)});
    mask::ShowMask(layout.mask);
    if (layout.heading && layout.bindHeading) layout.bindHeading();
    if (!layout.bindRow) return;
    for (int i = 1; i <= kListRows; ++i)
      layout.bindRow(RowAt(i), static_cast<std::int16_t>(heading + (i - 1) * layout.fieldsPerRow + 1));
  }

  bool ScrollList(int n) { return window_.ScrollList(n); }
  void RefillFrom(std::int32_t position) { window_.RefillFrom(position); }
  void FillListRow(int n) { window_.FillListRow(n); }
  void ClearList() { window_.ClearList(); }
  std::int16_t ListFieldCount() const { return window_.ListFieldCount(); }

  // The list loop until Esc, or until a key the program ends it with.
  void Run(const ListProgram& program) { RunListLoop(window_, program); }

  // Row n, 1..15.
  Row& RowAt(int n) { return rows_[static_cast<std::size_t>(n - 1)]; }
  int RowCount() const { return window_.RowCount(); }
  int CursorRow() const { return window_.CursorRow(); }
  void SetCursorRow(int row) { window_.SetCursorRow(row); }
  std::int16_t RowCursor() const { return window_.RowCursor(); }
  std::int16_t FirstCursorField() const { return window_.FirstCursorField(); }
  std::int16_t LastCursorField() const { return window_.LastCursorField(); }
  std::int16_t FieldsPerRow() const { return window_.Plan().fieldsPerRow; }
  RowWindow& Window() { return window_; }

 private:
  static std::function<void(std::span<std::byte>)> Typed(FillRow f) {
    if (!f) return {};
    return [f = std::move(f)](std::span<std::byte> bytes) { f(*reinterpret_cast<Row*>(bytes.data())); };
  }

  std::array<Row, kListRows> rows_{};
  RowWindow window_;
};

}  // namespace listwindow
