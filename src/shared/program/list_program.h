// A working program whose main screen is the list of one record file, run
// from a description: the frame of program.h around a list window
// (list_window.h) of the program's row type. The template makes the list
// on first use, clears the record buffer and the list and reads the list
// output's name at the start, shows the list, and runs the list loop:
// Enter edits the highlighted row in the program's entry screen, F3 and F4
// (when the program makes records) a new record or a copy of the row's,
// F5 the program's print over a saved screen, and every other key goes to
// the program's own keys.
//
//   program::ListProgram<BookingTextListRow, BookingTextRecord>& Program() {
//     static program::ListProgram<BookingTextListRow, BookingTextRecord> program({
//         .program = &kProgram, .unit = records::BookingTextUnit, .record = Record,
//         .fillRow = FillRow, .layout = {.fieldsPerRow = 2, .bindRow = BindRow},
//         .edit = EditBookingText, .print = PrintBookingTextList, .key = ListKey,
//         .listOutputName = ListOutputName});
//     return program;
//   }
//   int RunBookingTextProgram() { return Program().Run(); }
//
// The instance, and with it the list, belongs to the program's module;
// Reset drops the list for tests.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "shared/listwindow/list_loop.h"
#include "shared/listwindow/list_window.h"
#include "shared/mask/mask.h"
#include "shared/params/parameter_file.h"
#include "shared/params/parameter_numbers.h"
#include "shared/program/program.h"
#include "shared/records/record_file_unit.h"
#include "shared/tools/discard.h"

namespace program {

// The entry screen of a list program: position 0 is a new record (a copy of
// the record buffer when copy); refillRow(row) shows a saved row again
// when row is above 0 (see listwindow::EntryScreen).
using ListEntryScreen = void (*)(std::int32_t& position, std::int16_t row, bool copy,
                                 const std::function<void(int row)>& refillRow);

template <class Row, class Record>
class ListProgram {
 public:
  using ListWindow = listwindow::ListWindow<Row>;

  struct Description {
    const ProgramDescription* program = nullptr;
    records::RecordFileUnit& (*unit)() = nullptr;
    Record& (*record)() = nullptr;  // the list's record buffer, which fillRow reads
    void (*fillRow)(Row& row) = nullptr;
    typename ListWindow::Layout layout{};
    ListEntryScreen edit = nullptr;
    bool makesRecords = false;    // F3 a new record, F4 a copy of the row's
    void (*print)() = nullptr;    // F5
    bool (*key)(mask::KeyCode key) = nullptr;  // the program's own keys; false ends the list
    std::string& (*listOutputName)() = nullptr;
    void (*prepare)() = nullptr;  // after the standard start: the program's own parameters
  };

  explicit ListProgram(Description description) : d_(std::move(description)) {}
  ListProgram(const ListProgram&) = delete;
  ListProgram& operator=(const ListProgram&) = delete;

  int Run() {
    return program::RunProgram(*d_.program, {.prepare = [this] { Prepare(); },
                                             .showList = [this] { ShowList(); },
                                             .run = [this] { return RunList(); }});
  }

  ListWindow& List() {
    if (!list_)
      list_ = std::make_unique<ListWindow>(d_.unit(), std::span(d_.record().bytes), listwindow::kAscending, d_.fillRow);
    return *list_;
  }

  // The layout's list mask with the rows bound again (the highlight keeps
  // its row).
  void BindList() { List().BindList(d_.layout); }

  // F3 (copy: F4): the entry screen for a new record, the list afterwards
  // from the stored one.
  void NewRecord(bool copy) {
    copyNext_ = copy;
    listwindow::NewRecordEntry(List().Window(), [this](std::int32_t& position, std::int16_t) {
      d_.edit(position, 0, copyNext_, {});
    }, copy);
    copyNext_ = false;
  }

  void Reset() {
    list_.reset();
    copyNext_ = false;
  }

 private:
  void Prepare() {
    d_.record().Clear();
    List().ClearList();
    tools::DiscardFlag(params::ReadParameter(params::kMainParameterFile,
                                             ProgramParameter(*d_.program, params::ListOutputParameter),
                                             d_.listOutputName()));
    if (d_.prepare) d_.prepare();
  }

  void ShowList() {
    List().SetCursorRow(1);
    BindList();
  }

  int RunList() {
    List().ScrollList(listwindow::kFromStart);
    List().Run({.entryScreen = [this](std::int32_t& position, std::int16_t row) { EditRow(position, row); },
                  .programKey = [this](mask::KeyCode k) { return Key(k); }});
    return kNormalExit;
  }

  void EditRow(std::int32_t& position, std::int16_t row) {
    d_.edit(position, row, false, [this](int n) { List().FillListRow(n); });
  }

  bool Key(mask::KeyCode k) {
    if (d_.makesRecords && (k == mask::key::kF3 || k == mask::key::kF4)) {
      NewRecord(k == mask::key::kF4);
      return true;
    }
    if (d_.print && k == mask::key::kF5) {
      mask::PushScreen();
      d_.print();
      mask::PopScreen();
      return true;
    }
    return d_.key ? d_.key(k) : true;
  }

  Description d_;
  std::unique_ptr<ListWindow> list_;
  bool copyNext_ = false;
};

}  // namespace program
