// The list of a running program: its list window over the program's record
// file, made on first use from a description of its rows and dropped by
// Reset (a new run, and every test, starts with a fresh one). The module
// that fills the rows owns the instance:
//
//   listwindow::ProgramList<InvoiceListRow>& InvoiceList() {
//     static listwindow::ProgramList<InvoiceListRow> list({.unit = records::AsFileUnit<records::InvoiceUnit>,
//         .record = RecordBytes, .order = listwindow::kNewestFirst, .fill = FillRow});
//     return list;
//   }
#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "shared/listwindow/list_window.h"

namespace listwindow {

template <class Row>
class ProgramList {
 public:
  using Window = ListWindow<Row>;

  struct Rows {
    records::RecordFileUnit& (*unit)() = nullptr;
    std::span<std::uint8_t> (*record)() = nullptr;  // the buffer fill reads
    KeyOrder order = kAscending;
    void (*fill)(Row& row) = nullptr;
    void (*clear)(Row& row) = nullptr;  // the numbers of a blanked row
    void (*beforeScroll)() = nullptr;   // before every fill or move
  };

  explicit ProgramList(Rows rows) : rows_(rows) {}
  ProgramList(const ProgramList&) = delete;
  ProgramList& operator=(const ProgramList&) = delete;

  Window& Get() {
    if (!window_) {
      typename Window::FillRow clear;
      if (rows_.clear) clear = rows_.clear;
      std::function<void()> beforeScroll;
      if (rows_.beforeScroll) beforeScroll = rows_.beforeScroll;
      window_ = std::make_unique<Window>(rows_.unit(), rows_.record(), rows_.order, rows_.fill, std::move(clear),
                                         std::move(beforeScroll));
    }
    return *window_;
  }

  void Reset() { window_.reset(); }

 private:
  Rows rows_;
  std::unique_ptr<Window> window_;
};

}  // namespace listwindow
