#include "programs/smallmasters/booking_text_program.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "programs/smallmasters/booking_text_entry.h"
#include "programs/smallmasters/booking_text_print.h"
#include "programs/smallmasters/booking_text_state.h"
#include "shared/listwindow/list_loop.h"
#include "shared/listwindow/list_window.h"
#include "shared/mask/mask.h"
#include "shared/params/parameter_file.h"
#include "shared/params/parameter_numbers.h"
#include "shared/program/program.h"
#include "shared/records/booking_text_file.h"
#include "shared/records/record_operations.h"
#include "shared/tools/discard.h"
#include "shared/tools/text.h"

namespace programs::smallmasters {

namespace key = mask::key;
using records::BookingTextRecord;

namespace {

constexpr int kBase = params::kSmallMasterParameterBase;

struct BookingTextListRow {
  std::int32_t position;  // 0 = empty row
  char label[6];          // "Alt-", the letter, a blank
  char text[60];
};
using BookingTextList = listwindow::ListWindow<BookingTextListRow>;

void FillRow(BookingTextListRow& row) {
  const BookingTextRecord& rec = BookingTexts().record;
  std::copy_n("Alt-  ", 6, row.label);
  row.label[4] = static_cast<char>(rec.bytes[0]);
  tools::CopyPadded(row.text, rec.Area(BookingTextRecord::kText));
}

std::unique_ptr<BookingTextList>& ListInstance() {
  static std::unique_ptr<BookingTextList> list;
  return list;
}

BookingTextList& List() {
  std::unique_ptr<BookingTextList>& list = ListInstance();
  if (!list)
    list = std::make_unique<BookingTextList>(records::BookingTextUnit(), std::span(BookingTexts().record.bytes),
                                             listwindow::kAscending, FillRow);
  return *list;
}

void BindRow(BookingTextListRow& row, std::int16_t first) {
  mask::BindField(first, std::span<char>(row.label));
  mask::BindField(static_cast<std::int16_t>(first + 1), std::span<char>(row.text));
}

constexpr program::ProgramFile kFiles[] = {
    {records::OpenBookingTextFile, records::CloseBookingTextFile, "Buchungstext"},
};

constexpr program::ProgramDescription kProgram{.maskFile = "QDMODBT.MSK",
                                               .parameterBase = kBase,
                                               .files = kFiles,
                                               .maskFileTexts = &program::kMaskFileTextsMixedCase};

// A letter typed on the list: the first proposal from that letter on.
void JumpToLetter(char letter) {
  mask::PushScreen();
  BookingTextRecord& rec = BookingTexts().record;
  rec.bytes[0] = static_cast<std::uint8_t>(mask::UpCaseChar(static_cast<std::uint8_t>(letter)));
  tools::DiscardFlag(records::GetBookingTextRecord(records::kGetGreaterOrEqual, rec));
  List().ScrollList(listwindow::kFromCurrent);
  mask::PopScreen();
}

bool IsLetter(mask::KeyCode k) { return (k >= 'A' && k <= 'Z') || (k >= 'a' && k <= 'z'); }

bool ListKey(mask::KeyCode k) {
  if (IsLetter(k)) {
    JumpToLetter(static_cast<char>(k));
  } else if (k == key::kF5) {
    mask::PushScreen();
    PrintBookingTextList();
    mask::PopScreen();
  }
  return true;
}

void EditRow(std::int32_t& position, std::int16_t row) {
  EditBookingText(position, row, [](int n) { List().FillListRow(n); });
}

void Prepare() {
  BookingTexts().record.Clear();
  List().ClearList();
  tools::DiscardFlag(params::ReadParameter(params::kMainParameterFile,
                                           program::ProgramParameter(kProgram, params::ListOutputParameter),
                                           BookingTexts().listOutputName));
}

void ShowList() {
  List().SetCursorRow(1);
  List().BindList({.mask = 1, .fieldsPerRow = 2, .bindRow = BindRow});
}

int RunList() {
  List().ScrollList(listwindow::kFromStart);
  List().Run({.entryScreen = EditRow, .programKey = ListKey});
  return program::kNormalExit;
}

}  // namespace

void ResetBookingTextProgram() {
  ResetBookingTextState();
  ListInstance().reset();
}

int RunBookingTextProgram() {
  return program::RunProgram(kProgram, {.prepare = Prepare, .showList = ShowList, .run = RunList});
}

}  // namespace programs::smallmasters
