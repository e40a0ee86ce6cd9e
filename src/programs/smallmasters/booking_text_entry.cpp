/*
 * Describes the entry screen of one booking text as a constant form. Its fields are bound straight
 * to the record in the shared program state, the same buffer the form hands out as bytes, so
 * checks and input work on one copy.
 */
#include "programs/smallmasters/booking_text_entry.h"

#include "programs/smallmasters/booking_text_state.h"
#include "shared/entryform/entry_form.h"
#include "shared/mask/mask.h"
#include "shared/records/booking_text_file.h"

namespace programs::smallmasters {

using records::BookingTextRecord;

namespace {

constexpr std::int16_t kLetterField = 1;
constexpr std::int16_t kTextField = 2;

BookingTextRecord& Record() { return BookingTexts().record; }

void BindFields() {
  mask::BindField(kLetterField, Record().Area(BookingTextRecord::kLetter));
  mask::BindField(kTextField, Record().Area(BookingTextRecord::kText));
}

// The letter must not be blank (nor below a blank).
bool LetterGiven() { return Record().Text(BookingTextRecord::kLetter) > "  "; }

// Ties the check to the letter field it is about.
constexpr entryform::Check kChecks[] = {{kLetterField, LetterGiven}};

// Editing starts in the text, not in the letter. The state is looked up inside functions, so it is
// not touched while this constant is being set up.
const entryform::EntryForm kForm{.unit = records::BookingTextUnit,
                                 .record = []() -> std::span<std::uint8_t> { return Record().bytes; },
                                 .bind = BindFields,
                                 .lastField = kTextField,
                                 .startField = kTextField,
                                 .checks = kChecks,
                                 .listOutputName = []() -> std::string& { return BookingTexts().listOutputName; },
                                 .prepareNew = [] { Record().Clear(); },
                                 .hardcopy = {.oneBlankMargin = true}};

}  // namespace

const entryform::EntryForm& BookingTextForm() { return kForm; }

}  // namespace programs::smallmasters
