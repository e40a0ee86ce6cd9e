#include "programs/smallmasters/cost_type_program.h"

#include <array>
#include <span>
#include <string_view>

#include "shared/entryform/entry_form.h"
#include "shared/mask/mask.h"
#include "shared/records/cost_type_file.h"
#include "shared/tools/print_page.h"
#include "shared/tools/text.h"

namespace programs::smallmasters {

namespace key = mask::key;
using platform::real48::Real48;
using records::CostTypeRecord;

namespace {

// Mask 3: number and name, saved on F2, Ctrl-Enter or Enter in the name; F8
// deletes. The sums stay as they are (a copy starts with none).
enum Field : std::int16_t { kNumberField = 1, kNameField, kMessageField };
constexpr std::uint8_t kMessageAttribute = 0x9F;
constexpr std::uint8_t kQuietAttribute = 0x17;
constexpr std::string_view kNoNumber = "Kostenartennummer angegeben";

CostTypeRecord& Record() { return CostTypes().record; }

// The message field: blank, or the "no number" text right-aligned.
void SetMessage(bool shown) {
  std::array<char, 40>& text = CostTypes().message;
  tools::CopyPadded(text, tools::FitTextRight(shown ? kNoNumber : "", text.size()));
  mask::SetFieldColour(kMessageField, shown ? kMessageAttribute : kQuietAttribute, 1);
  if (shown) mask::Beep(0);
}

void BindFields() {
  mask::BindField(kNumberField, Record().Area(CostTypeRecord::kNumber));
  mask::BindField(kNameField, Record().Area(CostTypeRecord::kName));
  mask::BindField(kMessageField, std::span<char>(CostTypes().message));
  mask::SetFieldChars(kNumberField, mask::CharSetOf(" 0123456789"));
  SetMessage(false);
}

// A copy starts without the sums of its source.
void Started(bool copy) {
  if (!copy) return;
  Record().Set(CostTypeRecord::kIncomeSum, Real48{});
  Record().Set(CostTypeRecord::kExpenseSum, Real48{});
  mask::WriteText(5, 68, 0, " Kopiert ");
}

bool NumberGiven() { return Record().Text(CostTypeRecord::kNumber) > "    "; }

constexpr entryform::Check kChecks[] = {{kNumberField, NumberGiven}};

// PgUp and PgDn go to the first and the last field.
bool PageKey(mask::KeyCode k, std::int16_t /*edited*/, std::int16_t& field, bool& /*ends*/) {
  if (k != key::kPgUp && k != key::kPgDn) return false;
  field = k == key::kPgUp ? kNumberField : kNameField;
  return true;
}

// The update keeps the sums the screen read; sums that an evaluation has
// rewritten since are a change by another program (80), not overwritten.
const entryform::EntryForm kForm{.unit = records::AsFileUnit<records::CostTypeUnit>,
                                 .record = []() -> std::span<std::uint8_t> { return Record().bytes; },
                                 .bind = BindFields,
                                 .lastField = kNameField,
                                 .checks = kChecks,
                                 .listOutputName = []() -> std::string& { return CostTypes().listOutputName; },
                                 .prepareNew = [] { Record().Clear(); },
                                 .started = Started,
                                 .afterRead = [] { SetMessage(false); },
                                 .showFault = [](std::int16_t) { SetMessage(true); },
                                 .ownKey = PageKey,
                                 .deletes = true,
                                 .hardcopy = {.oneBlankMargin = true}};

}  // namespace

const entryform::EntryForm& CostTypeForm() { return kForm; }

}  // namespace programs::smallmasters
