#include "programs/smallmasters/booking_text_program.h"

#include <algorithm>
#include <cstdint>
#include <span>

#include "programs/smallmasters/booking_text_entry.h"
#include "programs/smallmasters/booking_text_print.h"
#include "programs/smallmasters/booking_text_state.h"
#include "shared/mask/mask.h"
#include "shared/params/parameter_numbers.h"
#include "shared/program/list_program.h"
#include "shared/records/booking_text_file.h"
#include "shared/records/record_operations.h"
#include "shared/tools/discard.h"
#include "shared/tools/text.h"

namespace programs::smallmasters {

using records::BookingTextRecord;

namespace {

struct BookingTextListRow {
  std::int32_t position;  // 0 = empty row
  char label[6];          // "Alt-", the letter, a blank
  char text[60];
};

void FillRow(BookingTextListRow& row) {
  const BookingTextRecord& rec = BookingTexts().record;
  std::copy_n("Alt-  ", 6, row.label);
  row.label[4] = static_cast<char>(rec.bytes[0]);
  tools::CopyPadded(row.text, rec.Area(BookingTextRecord::kText));
}

void BindRow(BookingTextListRow& row, std::int16_t first) {
  mask::BindField(first, std::span<char>(row.label));
  mask::BindField(static_cast<std::int16_t>(first + 1), std::span<char>(row.text));
}

constexpr program::ProgramFile kFiles[] = {
    {records::OpenBookingTextFile, records::CloseBookingTextFile, "Buchungstext"},
};

constexpr program::ProgramDescription kProgram{.maskFile = "QDMODBT.MSK",
                                               .parameterBase = params::kSmallMasterParameterBase,
                                               .files = kFiles,
                                               .maskFileTexts = &program::kMaskFileTextsMixedCase};

bool ListKey(mask::KeyCode k);

listwindow::ProgramList<BookingTextListRow>& BookingTextList() {
  static listwindow::ProgramList<BookingTextListRow> list(
      {.unit = records::BookingTextUnit,
       .record = []() -> std::span<std::uint8_t> { return BookingTexts().record.bytes; },
       .fill = FillRow});
  return list;
}

program::ListProgram<BookingTextListRow>& Program() {
  static program::ListProgram<BookingTextListRow> program({
      .program = &kProgram,
      .list = BookingTextList,
      .layout = {.fieldsPerRow = 2, .bindRow = BindRow},
      .form = &BookingTextForm(),
      .print = PrintBookingTextList,
      .key = ListKey,
      .listOutputName = []() -> std::string& { return BookingTexts().listOutputName; },
      .prepare = [] { BookingTexts().record.Clear(); },
  });
  return program;
}

// A letter typed on the list: the first proposal from that letter on.
void JumpToLetter(char letter) {
  mask::PushScreen();
  BookingTextRecord& rec = BookingTexts().record;
  rec.bytes[0] = static_cast<std::uint8_t>(mask::UpCaseChar(static_cast<std::uint8_t>(letter)));
  tools::DiscardFlag(records::GetBookingTextRecord(records::kGetGreaterOrEqual, rec));
  Program().List().ScrollList(listwindow::kFromCurrent);
  mask::PopScreen();
}

bool IsLetter(mask::KeyCode k) { return (k >= 'A' && k <= 'Z') || (k >= 'a' && k <= 'z'); }

bool ListKey(mask::KeyCode k) {
  if (IsLetter(k)) JumpToLetter(static_cast<char>(k));
  return true;
}

}  // namespace

void ResetBookingTextProgram() {
  ResetBookingTextState();
  Program().Reset();
}

int RunBookingTextProgram() { return Program().Run(); }

}  // namespace programs::smallmasters
