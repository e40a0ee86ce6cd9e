/*
 * Describes the entry screen of one closing text and the checks on it. Kind, text and active mark
 * are edited directly in the shared record, but the number is edited in a separate variable of the
 * state, copied from the record when entry starts and back into it after the fields are read.
 */
#include "programs/smallmasters/closing_text_entry.h"

#include <algorithm>
#include <array>

#include "programs/smallmasters/closing_text_state.h"
#include "shared/entryform/entry_form.h"
#include "shared/mask/mask.h"
#include "shared/records/closing_text_file.h"

namespace programs::smallmasters {

using records::ClosingTextRecord;

namespace {

enum Field : std::int16_t { kKindField = 1, kNumberField, kTextField, kActiveField };

constexpr std::array<std::string_view, 5> kKinds = {"RE", "AB", "BE", "LS", "AN"};

ClosingTextRecord& Record() { return ClosingTexts().record; }

void BindFields() {
  ClosingTextState& s = ClosingTexts();
  mask::BindField(kKindField, s.record.Area(ClosingTextRecord::kKind));
  mask::BindField(kNumberField, s.number);
  mask::BindField(kTextField, s.record.Area(ClosingTextRecord::kText));
  // Only the first of the two characters can be typed; the second keeps the blank that PrepareNew
  // puts there.
  mask::BindField(kActiveField, s.record.Area(ClosingTextRecord::kActive).first(1));
  mask::SetFieldChars(kActiveField, mask::CharSetOf("JN"));
}

// A new text starts empty and active.
void PrepareNew() {
  Record().Clear();
  Record().SetText(ClosingTextRecord::kActive, "J ");
}

bool KindGiven() { return IsClosingTextKind(Record().Text(ClosingTextRecord::kKind)); }
// Tests the edited number, not the one in the record; zero and negative numbers are refused.
bool NumberGiven() { return ClosingTexts().number > 0; }
bool ActiveGiven() { return Record().Text(ClosingTextRecord::kActive) != "  "; }

constexpr entryform::Check kChecks[] = {
    {kKindField, KindGiven}, {kNumberField, NumberGiven}, {kActiveField, ActiveGiven}};

const entryform::EntryForm kForm{
    .unit = records::ClosingTextUnit,
    .record = []() -> std::span<std::uint8_t> { return Record().bytes; },
    .bind = BindFields,
    .lastField = kActiveField,
    .checks = kChecks,
    .listOutputName = []() -> std::string& { return ClosingTexts().listOutputName; },
    .prepareNew = PrepareNew,
    .started = [](bool) { ClosingTexts().number = Record().Get(ClosingTextRecord::kNumber); },
    .afterRead = [] { Record().Set(ClosingTextRecord::kNumber, ClosingTexts().number); },
    .deletes = true,
    .hardcopy = {.column1 = 0, .column2 = 79}};  // whole rows: the text line fills its row

}  // namespace

// Matches the two letters exactly: "RE" is a kind, "re" or "RE " is not.
bool IsClosingTextKind(std::string_view kind) { return std::ranges::find(kKinds, kind) != kKinds.end(); }

const entryform::EntryForm& ClosingTextForm() { return kForm; }

}  // namespace programs::smallmasters
