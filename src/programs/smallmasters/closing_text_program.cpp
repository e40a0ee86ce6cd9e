/*
 * Runs the closing-text list, its entry form and its printout on one shared state object. The list
 * reads a record into the buffer and FillRow copies it into a row, while the entry form edits the
 * same buffer. The number is the exception: it is edited in a separate integer, copied out of the
 * record when the form starts and back into it after the fields are read. Printing walks the file
 * with a record of its own. ResetClosingTextProgram must put both the state and the list object
 * back, because both outlive a run.
 */
#include "programs/smallmasters/closing_text_program.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "shared/entryform/entry_form.h"
#include "shared/mask/mask.h"
#include "shared/params/parameter_numbers.h"
#include "shared/program/list_program.h"
#include "shared/records/closing_text_file.h"
#include "shared/reports/report_helpers.h"
#include "shared/reports/walk_reads.h"
#include "shared/tools/numbers.h"
#include "shared/tools/print_page.h"
#include "shared/tools/print_settings.h"
#include "shared/tools/text.h"

namespace programs::smallmasters {

using records::ClosingTextRecord;

namespace {

ClosingTextRecord& Record() { return ClosingTexts().record; }
std::span<std::uint8_t> RecordBytes() { return Record().bytes; }
std::string& ListOutputName() { return ClosingTexts().listOutputName; }

// The entry screen (mask 3): kind, number, text and active mark, checked
// and saved on F2, Ctrl-Enter or Enter in the active mark; F8 deletes.
enum Field : std::int16_t { kKindField = 1, kNumberField, kTextField, kActiveField };

// The kinds of document a closing text belongs to.
constexpr std::array<std::string_view, 5> kKinds = {"RE", "AB", "BE", "LS", "AN"};

// Only the first of the active mark's two characters is bound, so typing changes that one and
// leaves the second as the record holds it.
void BindFields() {
  ClosingTextState& s = ClosingTexts();
  mask::BindField(kKindField, s.record.Area(ClosingTextRecord::kKind));
  mask::BindField(kNumberField, s.number);
  mask::BindField(kTextField, s.record.Area(ClosingTextRecord::kText));
  mask::BindField(kActiveField, s.record.Area(ClosingTextRecord::kActive).first(1));
  mask::SetFieldChars(kActiveField, mask::CharSetOf("JN"));
}

// A new text starts empty and active.
void PrepareNew() {
  // Clear must come first, or it would wipe the mark. The "J" is followed by a blank because the
  // mark is compared and copied as two characters.
  Record().Clear();
  Record().SetText(ClosingTextRecord::kActive, "J ");
}

// An exact match of both characters: "RE" passes, while "re" or a blank kind is refused.
bool KindGiven() { return std::ranges::find(kKinds, Record().Text(ClosingTextRecord::kKind)) != kKinds.end(); }
bool NumberGiven() { return ClosingTexts().number > 0; }
bool ActiveGiven() { return Record().Text(ClosingTextRecord::kActive) != "  "; }

// The text field has no check, so a closing text may be saved empty.
constexpr entryform::Check kChecks[] = {
    {kKindField, KindGiven}, {kNumberField, NumberGiven}, {kActiveField, ActiveGiven}};

// The number makes a round trip: started takes it from the record into the integer the field is
// bound to, and afterRead puts the typed value back. Without afterRead the record would keep its
// old number. started ignores its flag, so each kind of start takes the same path.
const entryform::EntryForm kForm{
    .unit = records::AsFileUnit<records::ClosingTextUnit>,
    .record = RecordBytes,
    .bind = BindFields,
    .lastField = kActiveField,
    .checks = kChecks,
    .listOutputName = ListOutputName,
    .prepareNew = PrepareNew,
    .started = [](bool) { ClosingTexts().number = Record().Get(ClosingTextRecord::kNumber); },
    .afterRead = [] { Record().Set(ClosingTextRecord::kNumber, ClosingTexts().number); },
    .deletes = true,
    .hardcopy = {.column1 = 0, .column2 = 79}};  // whole rows: the text line fills its row

// F5: every text in kind and number order, 56 a page, indented by 5 and
// each page ended by a form feed.
constexpr std::int16_t kPageLines = 59;
// Must stay above kRule, which is built from it: constants of one file are initialised in the
// order they stand.
const std::string kIndent(5, ' ');
const std::string kRule = kIndent + std::string(70, '\xC4');

// The text bytes are CP437, where E1h is the sharp s.
void Header(tools::PrintPage& page) {
  page.Line(kIndent + "Abschlu\xE1texte" + tools::FitText(tools::CompanyName(), 30) + "Stand: " +
            reports::LongDate(reports::TodayText()) + "  Seite " + tools::IntToText(page.PageNumber(), 2));
  page.Line(kRule, false);
  page.Line(kIndent + "Kz  Nummer  Text" + std::string(49, ' ') + "Aktiv");
  page.Line(kRule);
}

// Kind 2, number 6, text 54 and mark 2 with three gaps of 2 make 70 columns, the length of the
// rule. A longer text is cut to 54, so widening one column means changing the rule and the heading
// too.
std::string TextLine(const ClosingTextRecord& rec) {
  return kIndent + rec.Text(ClosingTextRecord::kKind) + "  " +
         tools::IntToText(rec.Get(ClosingTextRecord::kNumber), 6) + "  " +
         rec.Text(ClosingTextRecord::kText).substr(0, 54) + "  " + rec.Text(ClosingTextRecord::kActive);
}

// The walk fills rec through the span in .record, and printRecord reads the same rec by reference.
// Using a local record leaves the buffer of the list and the entry form untouched.
void PrintTexts(tools::PrintPage& page) {
  ClosingTextRecord rec;
  rec.Clear();
  page.SetPageEnd("\x0C");
  reports::PrintFileList(page, {.unit = records::ClosingTextUnit(),
                                .record = rec.bytes,
                                .emptyLine = "Keine Eintr\x84ge gefunden ",
                                .header = Header,
                                .foot = [](tools::PrintPage& p) { p.Line(kRule, false); },
                                .printRecord = [&] { page.Line(TextLine(rec)); }});
}

// The list: kind, number, text and active mark of each text.
struct ClosingTextListRow {
  std::int32_t position;  // 0 = empty row
  // The character arrays have no terminating zero; they are filled to their full width and must be
  // handled with their length.
  char kind[2];
  std::int32_t number;
  char text[80];
  char active[2];
};

// Reads the shared buffer, so the record wanted must already be in it. The position is not set
// here.
void FillRow(ClosingTextListRow& row) {
  tools::CopyPadded(row.kind, Record().Area(ClosingTextRecord::kKind));
  row.number = Record().Get(ClosingTextRecord::kNumber);
  tools::CopyPadded(row.text, Record().Area(ClosingTextRecord::kText));
  tools::CopyPadded(row.active, Record().Area(ClosingTextRecord::kActive));
}

// Takes four consecutive fields, matching fieldsPerRow in Program(): with first = 6 the row uses
// 6, 7, 8 and 9.
void BindRow(ClosingTextListRow& row, std::int16_t first) {
  mask::BindField(first, std::span<char>(row.kind));
  mask::BindField(static_cast<std::int16_t>(first + 1), row.number);
  mask::BindField(static_cast<std::int16_t>(first + 2), std::span<char>(row.text));
  mask::BindField(static_cast<std::int16_t>(first + 3), std::span<char>(row.active));
}

// The unit shows its own message when QDAT.000 does not open.
constexpr program::ProgramFile kFiles[] = {
    {records::OpenFileOf<records::ClosingTextUnit>, records::CloseFileOf<records::ClosingTextUnit>, ""},
};

constexpr program::ProgramDescription kProgram{.maskFile = "QDMODAT.MSK",
                                               .parameterBase = params::kSmallMasterParameterBase,
                                               .files = kFiles,
                                               .maskFileTexts = &program::kMaskFileTextsMixedCase};

// Built at the first call and then kept, so later runs meet the same list object until it is
// reset.
program::ListProgram<ClosingTextListRow>& Program() {
  static program::ListProgram<ClosingTextListRow> program({
      .program = &kProgram,
      .rows = {.unit = records::AsFileUnit<records::ClosingTextUnit>, .record = RecordBytes, .fill = FillRow},
      .layout = {.fieldsPerRow = 4, .bindRow = BindRow},
      .form = &kForm,
      .makesRecords = true,
      .print = PrintClosingTextList,
      .listOutputName = ListOutputName,
      .prepare = [] { Record().Clear(); },
  });
  return program;
}

}  // namespace

ClosingTextState& ClosingTexts() {
  static ClosingTextState state;
  return state;
}

void PrintClosingTextList() { reports::PrintToListOutput(ListOutputName(), kPageLines, PrintTexts); }

// Assigning a new state replaces the record as well, so the record is cleared after it. The state
// object itself stays in place, and references to it remain valid.
void ResetClosingTextProgram() {
  ClosingTexts() = ClosingTextState{};
  Record().Clear();
  Program().Reset();
}

int RunClosingTextProgram() { return Program().Run(); }

}  // namespace programs::smallmasters
