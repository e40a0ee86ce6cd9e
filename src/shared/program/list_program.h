// A working program whose main screen is the list of one record file, run
// from a description: the frame of program.h around the program's list
// (a listwindow::ProgramList). At the start the program prepares its state
// and parameters, the list is cleared and the list output's name read; then
// the list is shown and the list loop runs: Enter edits the highlighted row
// in the program's entry screen, F3 and F4 (when the program makes records)
// a new record or a copy of the row's, F5 the program's print over a saved
// screen, F7 (when the program has a choice of order) that choice over a
// saved screen, after which the list starts again from its first record
// with the highlight on the first row, and every other key goes to the
// program's own keys.
//
//   program::ListProgram<BookingTextListRow>& Program() {
//     static program::ListProgram<BookingTextListRow> program({
//         .program = &kProgram,
//         .rows = {.unit = records::AsFileUnit<records::BookingTextUnit>, .record = RecordBytes, .fill = FillRow},
//         .layout = {.fieldsPerRow = 2, .bindRow = BindRow},
//         .form = &kForm, .print = PrintBookingTextList, .key = ListKey,
//         .listOutputName = ListOutputName, .prepare = ClearRecord});
//     return program;
//   }
//   int RunBookingTextProgram() { return Program().Run(); }
//
// The program owns its list (made from rows, dropped by Reset), or names a
// list another of its modules owns (list).
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "shared/entryform/entry_form.h"
#include "shared/listwindow/list_loop.h"
#include "shared/listwindow/list_window.h"
#include "shared/listwindow/program_list.h"
#include "shared/mask/mask.h"
#include "shared/params/parameter_file.h"
#include "shared/params/parameter_numbers.h"
#include "shared/program/program.h"
#include "shared/tools/discard.h"

namespace program {

// The entry screen of a list program: position 0 is a new record (a copy of
// the record buffer when copy); refillRow(row) shows a saved row again
// when row is above 0 (see listwindow::EntryScreen).
using ListEntryScreen = void (*)(std::int32_t& position, std::int16_t row, bool copy,
                                 const std::function<void(int row)>& refillRow);

template <class Row>
class ListProgram {
 public:
  using ListWindow = listwindow::ListWindow<Row>;

  struct Description {
    const ProgramDescription* program = nullptr;
    listwindow::ProgramList<Row>& (*list)() = nullptr;  // a list of the program's, or
    typename listwindow::ProgramList<Row>::Rows rows{};  // the rows of the list it owns
    typename ListWindow::Layout layout{};
    void (*showList)() = nullptr;  // binds the list itself, in place of the one layout
    const entryform::EntryForm* form = nullptr;  // the entry screen as a form, or
    ListEntryScreen edit = nullptr;              // the program's own entry screen
    bool makesRecords = false;    // F3 a new record, F4 a copy of the row's
    void (*print)() = nullptr;    // F5
    bool (*chooseOrder)() = nullptr;  // F7; true when an order was chosen
    bool (*key)(mask::KeyCode key) = nullptr;  // the program's own keys; false ends the list
    std::string& (*listOutputName)() = nullptr;
    void (*prepare)() = nullptr;  // the program's buffers and own parameters, first at the start
    void (*beforeList)() = nullptr;  // before the list is first filled (its key order, say)
    void (*fillList)() = nullptr;    // the first fill, in place of the one from the first record
    // Runs loop (the first fill and the list loop) for a program whose loop
    // can also end another way; returns the exit code.
    int (*runList)(const std::function<void()>& loop) = nullptr;
    std::int16_t emptyListMask = 5;  // the prompt over an empty list
  };

  explicit ListProgram(Description description) : d_(std::move(description)), ownList_(d_.rows) {}
  ListProgram(const ListProgram&) = delete;
  ListProgram& operator=(const ListProgram&) = delete;

  int Run() {
    return program::RunProgram(*d_.program, {.prepare = [this] { Prepare(); },
                                             .showList = [this] { ShowList(); },
                                             .run = [this] { return RunList(); }});
  }

  ListWindow& List() { return ListHolder().Get(); }

  // The layout's list mask with the rows bound again (the highlight keeps
  // its row).
  void BindList() { List().BindList(d_.layout); }

  // F3 (copy: F4): the entry screen for a new record, the list afterwards
  // from the stored one.
  void NewRecord(bool copy) {
    listwindow::NewRecordEntry(List().Window(), [this, copy](std::int32_t& position, std::int16_t) {
      Edit(position, 0, copy, {});
    }, copy);
  }

  void Reset() { ListHolder().Reset(); }

 private:
  void Prepare() {
    if (d_.prepare) d_.prepare();
    List().ClearList();
    tools::DiscardFlag(params::ReadParameter(params::kMainParameterFile,
                                             ProgramParameter(*d_.program, params::ListOutputParameter),
                                             d_.listOutputName()));
  }

  void ShowList() {
    List().SetCursorRow(1);
    if (d_.showList)
      d_.showList();
    else
      BindList();
  }

  int RunList() {
    const std::function<void()> loop = [this] {
      if (d_.beforeList) d_.beforeList();
      if (d_.fillList)
        d_.fillList();
      else
        List().ScrollList(listwindow::kFromStart);
      List().Run({.entryScreen = [this](std::int32_t& position, std::int16_t row) { EditRow(position, row); },
                    .programKey = [this](mask::KeyCode k) { return Key(k); },
                    .emptyListMask = d_.emptyListMask});
    };
    if (d_.runList) return d_.runList(loop);
    loop();
    return kNormalExit;
  }

  void EditRow(std::int32_t& position, std::int16_t row) {
    Edit(position, row, false, [this](int n) { List().FillListRow(n); });
  }

  void Edit(std::int32_t& position, std::int16_t row, bool copy, const std::function<void(int row)>& refillRow) {
    if (d_.form)
      entryform::RunEntryForm(*d_.form, {.position = position, .row = row, .copy = copy, .refillRow = refillRow});
    else
      d_.edit(position, row, copy, refillRow);
  }

  bool Key(mask::KeyCode k) {
    if (d_.makesRecords && (k == mask::key::kF3 || k == mask::key::kF4)) {
      NewRecord(k == mask::key::kF4);
      return true;
    }
    if (d_.print && k == mask::key::kF5) {
      mask::OverSavedScreen(d_.print);
      return true;
    }
    if (d_.chooseOrder && k == mask::key::kF7) {
      ChooseOrder();
      return true;
    }
    return d_.key ? d_.key(k) : true;
  }

  void ChooseOrder() {
    if (!mask::OverSavedScreen(d_.chooseOrder)) return;
    List().ScrollList(listwindow::kFromStart);
    List().SetCursorRow(1);
  }

  listwindow::ProgramList<Row>& ListHolder() { return d_.list ? d_.list() : ownList_; }

  Description d_;
  listwindow::ProgramList<Row> ownList_;
};

}  // namespace program
