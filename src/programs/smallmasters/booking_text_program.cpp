/*
 * Sets up the booking-text program as tables of functions and constants handed to the shared list
 * program. List rows, entry form and letter jump work on the one record in BookingTexts(), while
 * the printed list reads into a record of its own. The list program is created on first use by
 * Program(), and running, resetting and the letter jump go through that same object.
 */
#include "programs/smallmasters/booking_text_program.h"

#include <cstdint>
#include <span>
#include <string>

#include "shared/entryform/entry_form.h"
#include "shared/mask/mask.h"
#include "shared/params/parameter_numbers.h"
#include "shared/program/list_program.h"
#include "shared/records/booking_text_file.h"
#include "shared/records/record_operations.h"
#include "shared/reports/report_helpers.h"
#include "shared/reports/walk_reads.h"
#include "shared/tools/discard.h"
#include "shared/tools/numbers.h"
#include "shared/tools/print_page.h"
#include "shared/tools/print_settings.h"
#include "shared/tools/text.h"

namespace programs::smallmasters {

using records::BookingTextRecord;

namespace {

BookingTextRecord& Record() { return BookingTexts().record; }
std::span<std::uint8_t> RecordBytes() { return Record().bytes; }
std::string& ListOutputName() { return BookingTexts().listOutputName; }

// "Alt-" and the letter: the key that fetches the proposal elsewhere.
std::string AltKey(const BookingTextRecord& rec) { return "Alt-" + std::string(1, static_cast<char>(rec.bytes[0])); }

// The entry screen (mask 3): the letter and the text of one proposal, saved
// on F2, Ctrl-Enter or Enter in the text. The list never asks for a new
// proposal or a copy.
enum Field : std::int16_t { kLetterField = 1, kTextField };

// Binds the record's own bytes, so input reaches the buffer that LetterGiven checks and the form
// hands out.
void BindFields() {
  mask::BindField(kLetterField, Record().Area(BookingTextRecord::kLetter));
  mask::BindField(kTextField, Record().Area(BookingTextRecord::kText));
}

// The letter must not be blank (nor below a blank).
bool LetterGiven() { return Record().Text(BookingTextRecord::kLetter) > "  "; }

constexpr entryform::Check kChecks[] = {{kLetterField, LetterGiven}};

// Editing starts in the text field, which is also the last one.
const entryform::EntryForm kForm{.unit = records::AsFileUnit<records::BookingTextUnit>,
                                 .record = RecordBytes,
                                 .bind = BindFields,
                                 .lastField = kTextField,
                                 .startField = kTextField,
                                 .checks = kChecks,
                                 .listOutputName = ListOutputName,
                                 .prepareNew = [] { Record().Clear(); },
                                 .hardcopy = {.oneBlankMargin = true}};

// F5: every proposal in letter order, 56 a page.
constexpr std::int16_t kPageLines = 59;
const std::string kRule(78, '\xC4');

void Header(tools::PrintPage& page) {
  page.Line("Buchungstexte (Vorschl\x84ge) " + tools::FitText(tools::CompanyName(), 30) + std::string(13, ' ') +
            "Seite " + tools::IntToText(page.PageNumber(), 2));
  page.Line(kRule, false);
  page.Line("Taste  Text");
  page.Line(kRule);
}

// Uses a local record so that printing leaves the buffer of the list and the entry screen alone.
// PrintFileList fills rec.bytes and printRecord reads the same rec, so both must refer to this one
// object.
void PrintProposals(tools::PrintPage& page) {
  BookingTextRecord rec;
  rec.Clear();
  page.EndFinishedPagesWithLineEnd();
  reports::PrintFileList(
      page, {.unit = records::BookingTextUnit(),
             .record = rec.bytes,
             .emptyLine = "Keine Eintr\x84ge gefunden ",
             .header = Header,
             .foot = [](tools::PrintPage& p) { p.Line(kRule, false); },
             .printRecord = [&] { page.Line(AltKey(rec) + "  " + rec.Text(BookingTextRecord::kText)); }});
}

// The list: "Alt-", the letter and the text of each proposal.
struct BookingTextListRow {
  std::int32_t position;  // 0 = empty row
  char label[6];          // "Alt-", the letter, a blank
  char text[60];
};

// Takes its data from the shared record, which must already hold the proposal of this row. "Alt-B"
// has five characters and is padded to the six of the label. The row's position is not set here.
void FillRow(BookingTextListRow& row) {
  tools::CopyPadded(row.label, AltKey(Record()));
  tools::CopyPadded(row.text, Record().Area(BookingTextRecord::kText));
}

// Binds two consecutive fields, for example 3 and 4 when first is 3; fieldsPerRow in Program()
// must agree with this number.
void BindRow(BookingTextListRow& row, std::int16_t first) {
  mask::BindField(first, std::span<char>(row.label));
  mask::BindField(static_cast<std::int16_t>(first + 1), std::span<char>(row.text));
}

constexpr program::ProgramFile kFiles[] = {
    {records::OpenFileOf<records::BookingTextUnit>, records::CloseFileOf<records::BookingTextUnit>, "Buchungstext"},
};

constexpr program::ProgramDescription kProgram{.maskFile = "QDMODBT.MSK",
                                               .parameterBase = params::kSmallMasterParameterBase,
                                               .files = kFiles,
                                               .maskFileTexts = &program::kMaskFileTextsMixedCase};

// Declared ahead because Program() hands it to the list, and its body in turn calls Program().
bool ListKey(mask::KeyCode k);

// Built on the first call and kept until the program ends, so each caller gets the same list with
// its state.
program::ListProgram<BookingTextListRow>& Program() {
  static program::ListProgram<BookingTextListRow> program({
      .program = &kProgram,
      .rows = {.unit = records::AsFileUnit<records::BookingTextUnit>, .record = RecordBytes, .fill = FillRow},
      .layout = {.fieldsPerRow = 2, .bindRow = BindRow},
      .form = &kForm,
      .print = PrintBookingTextList,
      .key = ListKey,
      .listOutputName = ListOutputName,
      .prepare = [] { Record().Clear(); },
  });
  return program;
}

// A letter typed on the list: the first proposal from that letter on.
bool ListKey(mask::KeyCode k) {
  // Only the plain letters A to Z in either case cause a jump; other keys change nothing here.
  if ((k < 'A' || k > 'Z') && (k < 'a' || k > 'z')) return true;
  mask::PushScreen();
  // The letter is made a capital before the search, so "k" and "K" find the same place: with
  // proposals A, F and M both lead to M.
  Record().bytes[0] = static_cast<std::uint8_t>(mask::UpCaseChar(static_cast<std::uint8_t>(k)));
  // The result is dropped on purpose: the list is scrolled from the current place whether or not a
  // proposal was found.
  tools::DiscardFlag(records::BookingTextUnit().GetRecord(records::kGetGreaterOrEqual, Record()));
  Program().List().ScrollList(listwindow::kFromCurrent);
  mask::PopScreen();
  return true;
}

}  // namespace

BookingTextState& BookingTexts() {
  static BookingTextState state;
  return state;
}

void PrintBookingTextList() { reports::PrintToListOutput(ListOutputName(), kPageLines, PrintProposals); }

// Assigns into the existing state object, so references to it stay valid. The record is cleared
// after that, since the assignment would overwrite an earlier clearing.
void ResetBookingTextProgram() {
  BookingTexts() = BookingTextState{};
  Record().Clear();
  Program().Reset();
}

int RunBookingTextProgram() { return Program().Run(); }

}  // namespace programs::smallmasters
