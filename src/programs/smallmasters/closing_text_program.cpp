#include "programs/smallmasters/closing_text_program.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "programs/smallmasters/closing_text_entry.h"
#include "programs/smallmasters/closing_text_print.h"
#include "programs/smallmasters/closing_text_state.h"
#include "shared/listwindow/list_loop.h"
#include "shared/listwindow/list_window.h"
#include "shared/mask/mask.h"
#include "shared/params/parameter_file.h"
#include "shared/params/parameter_numbers.h"
#include "shared/program/program.h"
#include "shared/records/closing_text_file.h"
#include "shared/tools/discard.h"
#include "shared/tools/text.h"

namespace programs::smallmasters {

namespace key = mask::key;
using records::ClosingTextRecord;

namespace {

constexpr int kBase = params::kSmallMasterParameterBase;

struct ClosingTextListRow {
  std::int32_t position;  // 0 = empty row
  char kind[2];
  std::int32_t number;
  char text[80];
  char active[2];
};
using ClosingTextList = listwindow::ListWindow<ClosingTextListRow>;

void FillRow(ClosingTextListRow& row) {
  const ClosingTextRecord& rec = ClosingTexts().record;
  tools::CopyPadded(row.kind, rec.Area(ClosingTextRecord::kKind));
  row.number = rec.Get(ClosingTextRecord::kNumber);
  tools::CopyPadded(row.text, rec.Area(ClosingTextRecord::kText));
  tools::CopyPadded(row.active, rec.Area(ClosingTextRecord::kActive));
}

std::unique_ptr<ClosingTextList>& ListInstance() {
  static std::unique_ptr<ClosingTextList> list;
  return list;
}

ClosingTextList& List() {
  std::unique_ptr<ClosingTextList>& list = ListInstance();
  if (!list)
    list = std::make_unique<ClosingTextList>(records::ClosingTextUnit(), std::span(ClosingTexts().record.bytes),
                                             listwindow::kAscending, FillRow);
  return *list;
}

void BindRow(ClosingTextListRow& row, std::int16_t first) {
  mask::BindField(first, std::span<char>(row.kind));
  mask::BindField(static_cast<std::int16_t>(first + 1), row.number);
  mask::BindField(static_cast<std::int16_t>(first + 2), std::span<char>(row.text));
  mask::BindField(static_cast<std::int16_t>(first + 3), std::span<char>(row.active));
}

// The unit shows its own message when QDAT.000 does not open.
constexpr program::ProgramFile kFiles[] = {
    {records::OpenClosingTextFile, records::CloseClosingTextFile, ""},
};

constexpr program::ProgramDescription kProgram{.maskFile = "QDMODAT.MSK",
                                               .parameterBase = kBase,
                                               .files = kFiles,
                                               .maskFileTexts = &program::kMaskFileTextsMixedCase};

void EditRow(std::int32_t& position, std::int16_t row) {
  EditClosingText(position, row, false, [](int n) { List().FillListRow(n); });
}
void EditNew(std::int32_t& position, std::int16_t /*row*/) {
  EditClosingText(position, 0, ClosingTexts().copyNext, {});
}

void NewClosingText(bool copy) {
  ClosingTexts().copyNext = copy;
  listwindow::NewRecordEntry(List().Window(), EditNew, copy);
  ClosingTexts().copyNext = false;
}

bool ListKey(mask::KeyCode k) {
  switch (k) {
    case key::kF3: NewClosingText(false); break;
    case key::kF4: NewClosingText(true); break;
    case key::kF5:
      mask::PushScreen();
      PrintClosingTextList();
      mask::PopScreen();
      break;
    default: break;
  }
  return true;
}

void Prepare() {
  ClosingTexts().record.Clear();
  List().ClearList();
  tools::DiscardFlag(params::ReadParameter(params::kMainParameterFile,
                                           program::ProgramParameter(kProgram, params::ListOutputParameter),
                                           ClosingTexts().listOutputName));
}

void ShowList() {
  List().SetCursorRow(1);
  List().BindList({.mask = 1, .fieldsPerRow = 4, .bindRow = BindRow});
}

int RunList() {
  List().ScrollList(listwindow::kFromStart);
  List().Run({.entryScreen = EditRow, .programKey = ListKey});
  return program::kNormalExit;
}

}  // namespace

void ResetClosingTextProgram() {
  ResetClosingTextState();
  ListInstance().reset();
}

int RunClosingTextProgram() {
  return program::RunProgram(kProgram, {.prepare = Prepare, .showList = ShowList, .run = RunList});
}

}  // namespace programs::smallmasters
