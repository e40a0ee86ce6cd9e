// Numbers are edited at the left edge of their field and put back
// right-aligned; a real is rewritten with the field's decimals.
#include <algorithm>
#include <cstdint>

#include "shared/mask/field_binding.h"
#include "shared/mask/field_cells.h"
#include "shared/mask/field_editors.h"
#include "shared/mask/field_format.h"
#include "shared/mask/fields.h"
#include "shared/mask/keys.h"
#include "shared/mask/mask_state.h"
#include "shared/mask/settings.h"

namespace mask {
namespace {

constexpr std::int16_t kInvalidTone = 440;  // the tone of a value that is not taken

std::string PadRight(std::string text, int length) {
  text.resize(static_cast<std::size_t>(std::max(length, 0)), ' ');
  return text;
}

std::string WithoutLeadingBlanks(const std::string& text) {
  const std::size_t start = text.find_first_not_of(' ');
  return start == std::string::npos ? std::string() : text.substr(start);
}

// The first run of non-blank characters.
std::string FirstRun(const std::string& text) {
  const std::string rest = WithoutLeadingBlanks(text);
  return rest.substr(0, rest.find(' '));
}

// For typing digits only: no points, no zeros in front.
std::string FixedPointText(std::string text) {
  std::erase(text, '.');
  return text.substr(std::min(text.find_first_not_of('0'), text.size()));
}

// Digits typed with FixedPointEntry: the last `decimals` of them are the
// decimals. Fewer digits than that are filled with zeros in front, so 5
// with two decimals is 0.05 (and a value passed through unchanged keeps
// its value).
std::string PlaceFixedPoint(std::string run, int length, int decimals) {
  if (static_cast<int>(run.size()) > length - 1 && !run.empty()) run.pop_back();
  if (decimals <= 0) return run;
  const std::size_t digitsFrom = !run.empty() && (run[0] == '-' || run[0] == '+') ? 1 : 0;
  const auto wanted = static_cast<std::size_t>(decimals) + 1;
  if (run.size() - digitsFrom < wanted) run.insert(digitsFrom, wanted - (run.size() - digitsFrom), '0');
  run.insert(run.size() - static_cast<std::size_t>(decimals), 1, '.');
  return run;
}

// A real's text after editing, as the value it reads as with the field's
// decimals.
std::string RewriteReal(const format::FieldDef& f, std::string text) {
  const std::size_t point = text.find('.');
  if (point != std::string::npos) std::replace(text.begin() + static_cast<std::ptrdiff_t>(point) + 1, text.end(), '.', ' ');
  std::string run = FirstRun(text);
  // The overflow marker of a value too wide for the field stays as it is,
  // so that passing through the field does not turn the value into 0.
  if (internal::IsOverflowMarker(text)) return text;
  if (internal::FixedPointEntryOn()) run = PlaceFixedPoint(run, f.length, f.decimals);
  double value = 0;
  if (!internal::ParseDecimalNumber(run, value)) value = 0;
  return internal::RealNumberText(value, f.length, f.decimals);
}

// A whole-number field holding a number its variable cannot hold.
bool OutOfRange(const format::FieldDef& f, const std::string& text) {
  std::int64_t value = 0;
  if (!internal::ParseWholeNumber(text, value)) return false;
  if (f.type == fieldtype::kInt16) return value < INT16_MIN || value > INT16_MAX;
  if (f.type == fieldtype::kInt32) return value < INT32_MIN || value > INT32_MAX;
  return false;
}

void ToLeftEdge(const format::FieldDef& field, std::string text) {
  internal::WriteFieldChars(field, PadRight(WithoutLeadingBlanks(text), field.length));
}

// A real's text after editing in a build that does not rewrite reals: a
// point where the decimals begin unless one was typed before that column,
// every later point blanked.
std::string PlacePoint(const format::FieldDef& f, std::string text) {
  const std::size_t nonBlank = text.find_first_not_of(' ');
  const int s = nonBlank == std::string::npos ? 0 : static_cast<int>(nonBlank);
  const int t = std::min(s + f.length - f.decimals - 1, f.length - 1);
  if (t < 0 || t >= static_cast<int>(text.size())) return text;
  const std::size_t typed = text.find('.', static_cast<std::size_t>(s));
  const std::size_t kept = typed != std::string::npos && static_cast<int>(typed) < t ? typed : static_cast<std::size_t>(t);
  text[kept] = '.';
  for (std::size_t i = kept + 1; i < text.size(); ++i)
    if (text[i] == '.') text[i] = ' ';
  return text;
}

// A real typed that the field cannot show with its decimals (100 typed
// over the 19.00 of a six-cell field reads 10000, 10000.00): the rewrite
// gives the overflow marker where the typed text was none.
bool TooWide(const std::string& typed, const std::string& rewritten) {
  return internal::IsOverflowMarker(FirstRun(rewritten)) && !internal::IsOverflowMarker(FirstRun(typed));
}

// The editing itself and the right-aligned text afterwards. A number that
// does not fit the field is left at the left edge as typed, and refused
// is set.
KeyCode EditOnce(const format::FieldDef& field, bool& refused) {
  const KeyCode key = EditTextField(field);
  std::string text = internal::FieldText(field);
  refused = false;
  if (internal::IsRealType(field.type) && internal::State().profile.reformatReals) {
    const std::string typed = text;
    text = RewriteReal(field, text);
    if (key != key::kEsc && TooWide(typed, text)) {
      refused = true;
      ToLeftEdge(field, typed);
      return key;
    }
  } else if (internal::IsRealType(field.type)) {
    text = PlacePoint(field, text);
  }
  const std::string run = FirstRun(text);
  internal::WriteFieldChars(
      field, std::string(static_cast<std::size_t>(std::max(0, field.length - static_cast<int>(run.size()))), ' ') + run);
  if (key != key::kEsc && OutOfRange(field, internal::FieldText(field))) {
    refused = true;
    ToLeftEdge(field, internal::FieldText(field));
  }
  return key;
}

// A real that shows as zero: typing over "0.00" would keep its tail (119
// typed becomes 1190), so such a field is edited from empty.
bool ShowsZero(const format::FieldDef& field, const std::string& text) {
  double value = 0;
  return internal::IsRealType(field.type) && !text.empty() && !internal::IsOverflowMarker(text) &&
         internal::ParseDecimalNumber(FirstRun(text), value) && value == 0;
}

}  // namespace

KeyCode EditNumberField(const format::FieldDef& field) {
  std::string text = WithoutLeadingBlanks(internal::FieldText(field));
  if (internal::FixedPointEntryOn() && internal::IsNumberType(field.type)) text = FixedPointText(text);
  if (ShowsZero(field, text)) text.clear();
  ToLeftEdge(field, text);
  for (;;) {
    // A number that does not fit (too large for the field's variable, or
    // too wide to show with the field's decimals) is not taken: it would
    // wrap or be lost. The field stays open for correction with a beep,
    // whatever its flags, so the refusal is never silent; Esc still leaves.
    bool refused = false;
    const KeyCode key = EditOnce(field, refused);
    if (!refused) return key;
    Beep(kInvalidTone);
  }
}

}  // namespace mask
