// Showing bound values in their fields and reading the edited screen text
// back into the variables, with the small per-field operations.
#include <limits>

#include "shared/mask/field_binding.h"
#include "shared/mask/field_cells.h"
#include "shared/mask/field_format.h"
#include "shared/mask/fields.h"
#include "shared/mask/keys.h"
#include "shared/mask/mask_state.h"
#include "shared/mask/screen.h"

namespace mask {
namespace real48 = platform::real48;
using internal::FieldText;
using internal::WriteFieldChars;

namespace {

// Types other than the upper and lower case ones pass through unchanged, so plain text can be sent
// through here too.
std::string CaseOf(std::int16_t type, std::string text) {
  for (char& c : text) {
    const auto ch = static_cast<std::uint8_t>(c);
    if (type == fieldtype::kUpperText) c = static_cast<char>(UpCaseChar(ch));
    if (type == fieldtype::kLowerText) c = static_cast<char>(LowCaseChar(ch));
  }
  return text;
}

// The text a bound field shows for its variable's value.
std::string ShownText(const MaskField& f) {
  // Number bindings are told apart by the kind of variable. Dates and texts share the character
  // bindings, so there the field type decides, and the layout is asked for before the text is
  // taken as plain. Callers have checked BindingFits first.
  const format::FieldDef& d = f.def;
  if (const auto* v = std::get_if<std::int16_t*>(&f.binding)) return internal::WholeNumberText(**v, d.length);
  if (const auto* v = std::get_if<std::int32_t*>(&f.binding)) return internal::WholeNumberText(**v, d.length);
  if (const auto* v = std::get_if<real48::Real48*>(&f.binding))
    return internal::RealNumberText(**v, d.length, d.decimals);
  if (const internal::DateTimeLayout* layout = internal::LayoutOf(d.type))
    return internal::ShowDateTime(*layout, internal::BoundChars(f.binding, static_cast<std::size_t>(layout->storedLength)));
  // Only the shown copy changes case; the variable keeps its own spelling until the field is read
  // back.
  return CaseOf(d.type, internal::BoundChars(f.binding, static_cast<std::size_t>(d.length)));
}

// A whole number read back. The overflow marker and a number the variable
// cannot hold leave it unchanged (a wrapped or zeroed value would pass for
// a real entry); any other text that is not a number gives 0.
template <typename Int>
void ReadWhole(const std::string& text, Int& variable) {
  // This test must come before the parsing, since a marker such as "++++" is no number and would
  // set the variable to 0. A sign with blanks before it is not a marker, so it does give 0.
  if (internal::IsOverflowMarker(text)) return;
  std::int64_t value = 0;
  if (!internal::ParseWholeNumber(text, value)) {
    variable = 0;
    return;
  }
  // The text is parsed in 64 bits so that the range can be tested before narrowing: 40000 typed
  // for a 16-bit variable leaves the old value standing.
  if (value < std::numeric_limits<Int>::min() || value > std::numeric_limits<Int>::max()) return;
  variable = static_cast<Int>(value);
}

// A real read back. A text that is what the field shows for the value
// already (a value with more decimals than the field, the overflow marker)
// leaves the value exactly as it was.
void ReadReal(const MaskField& f, const std::string& text, real48::Real48& variable) {
  // A value of 1.234 in a field with two decimals shows as 1.23. Reading that unchanged text as a
  // number would cut the variable to 1.23, so equal text means no change.
  if (text == ShownText(f) || internal::IsOverflowMarker(text)) return;
  double value = 0;
  variable = internal::ParseDecimalNumber(text, value) ? real48::Real48::FromDouble(value) : real48::Real48{};
}

// The reverse of ShowDateTime: it collects the characters from their shown columns in stored
// order, so "31.12.25" becomes "251231". Separator columns are not looked at. Anything that is not
// a digit is stored as '0', so a blank six-digit date becomes "000000".
void ReadDateTime(const MaskField& f, const internal::DateTimeLayout& layout, const std::string& text) {
  std::string stored;
  for (int i = 0; i < layout.storedLength; ++i) {
    const auto at = static_cast<std::size_t>(layout.columns[i]);
    const char c = at < text.size() ? text[at] : ' ';
    stored += c >= '0' && c <= '9' ? c : '0';
  }
  internal::StoreChars(f.binding, stored);
}

void Display(MaskField& f) {
  // A field without a fitting variable is left as it stands on the screen, colour included.
  // ShownText relies on this check.
  if (!internal::BindingFits(f)) return;
  PaintAttr(f.def.row, f.def.column, f.def.length, f.def.normalAttr);
  WriteFieldChars(f.def, ShownText(f));
}

void Read(MaskField& f) {
  // Fields without the input flag are for showing only, so their screen text never reaches the
  // variable.
  if (!internal::BindingFits(f) || !TestFlags(f.def.flags, format::kFlagInput)) return;
  const std::string text = FieldText(f.def);
  if (auto* v = std::get_if<std::int16_t*>(&f.binding)) return ReadWhole(text, **v);
  if (auto* v = std::get_if<std::int32_t*>(&f.binding)) return ReadWhole(text, **v);
  if (auto* v = std::get_if<real48::Real48*>(&f.binding)) return ReadReal(f, text, **v);
  if (const internal::DateTimeLayout* layout = internal::LayoutOf(f.def.type)) return ReadDateTime(f, *layout, text);
  // The text has one character for each cell, so a bound string comes back with the field's full
  // length, trailing blanks included.
  internal::StoreChars(f.binding, text);
}

// SetFieldType lets only these types through; BindingFits refuses every other type, and such a
// field would be neither shown nor read.
bool IsFieldType(std::uint8_t type) {
  switch (type) {
    case fieldtype::kText: case fieldtype::kUpperText: case fieldtype::kLowerText:
    case fieldtype::kInt16: case fieldtype::kInt32: case fieldtype::kReal: case fieldtype::kReal2:
    case fieldtype::kDate6: case fieldtype::kDate8: case fieldtype::kTime4: case fieldtype::kTime6:
      return true;
    default:
      return false;
  }
}

}  // namespace

void DisplayFields(std::int16_t field) { internal::ForEachField(field, Display); }
void ReadFields(std::int16_t field) { internal::ForEachField(field, Read); }

void ClearFields(std::int16_t field) {
  internal::ForEachField(field, [](MaskField& f) {
    // Only the cells are blanked. The variable keeps its value until the field is read, and then a
    // blank number field gives 0.
    if (IsBound(f.binding) || !internal::State().profile.clearBoundFieldsOnly) WriteFieldChars(f.def, std::string(static_cast<std::size_t>(f.def.length), ' '));
  });
}

void DisplayUsedFields(std::int16_t used, std::int16_t last) {
  // Starting at 1 matters, because DisplayFields(0) would show all fields. With used 3 and last 5,
  // fields 1 to 3 are shown and 4 and 5 are blanked.
  for (std::int16_t field = 1; field <= used; ++field) DisplayFields(field);
  for (std::int16_t field = static_cast<std::int16_t>(used + 1); field <= last; ++field) ClearFields(field);
}

std::int16_t GetFieldLength(std::int16_t field) {
  const MaskField* f = FieldAt(field);
  return f != nullptr ? f->def.length : 0;
}

void SetFieldChars(std::int16_t field, const CharSet& chars) {
  if (FieldAt(field) == nullptr) return;
  AllowedChars* allowed = AllowedCharsAt(field);
  if (allowed == nullptr) return;
  allowed->chars = chars;
  // An empty set switches the restriction off instead of forbidding every character.
  allowed->on = chars.any();
}

void SetFieldType(std::int16_t field, std::uint8_t type) {
  if (!IsFieldType(type)) return;
  // The binding is not touched. If it does not fit the new type, showing and reading skip the
  // field until it is bound again or gets a fitting type.
  internal::ForEachField(field, [type](MaskField& f) { f.def.type = type; });
}

void SetFieldColour(std::int16_t field, std::uint8_t attribute, std::int16_t mode) {
  if (mode > 2) return;
  internal::ForEachField(field, [attribute, mode](MaskField& f) {
    // Mode 0 paints the cells only, mode 1 also keeps the colour as the field's normal one, and
    // mode 2 keeps it without painting. A colour from mode 0 lasts until the field is next
    // displayed, as Display paints normalAttr again.
    if (mode == 1 || mode == 2) f.def.normalAttr = attribute;
    if (mode <= 1) PaintAttr(f.def.row, f.def.column, f.def.length, attribute);
  });
}

void SetFieldInput(std::int16_t field, std::int16_t mode) {
  if (mode != 0 && mode != 1) return;
  internal::ForEachField(field, [mode](MaskField& f) {
    // With the flag off, ReadFields passes over the field; its binding stays and it can still be
    // displayed.
    f.def.flags = static_cast<std::int16_t>(mode == 1 ? f.def.flags | format::kFlagInput : f.def.flags & ~format::kFlagInput);
  });
}

void SetFieldStayAtEnd(std::int16_t field) {
  internal::ForEachField(field, [](MaskField& f) { f.def.flags = static_cast<std::int16_t>(f.def.flags | format::kFlagStayAtEnds); });
}

// All bits of mask must be set, not just one of them; a mask of 0 is met by any flags.
bool TestFlags(std::int16_t flags, std::int16_t mask) { return (flags & mask) == mask; }

std::string FormatDate6(std::string_view yymmdd) {
  // LayoutOf has a layout for each type named in these four functions, so its result needs no null
  // check. No field or binding is involved: "251231" gives "31.12.25", and missing characters show
  // as blanks.
  return internal::ShowDateTime(*internal::LayoutOf(fieldtype::kDate6), yymmdd);
}
std::string FormatDate8(std::string_view yyyymmdd) {
  return internal::ShowDateTime(*internal::LayoutOf(fieldtype::kDate8), yyyymmdd);
}
std::string FormatTime4(std::string_view hhmm) {
  return internal::ShowDateTime(*internal::LayoutOf(fieldtype::kTime4), hhmm);
}
std::string FormatTime6(std::string_view hhmmss) {
  return internal::ShowDateTime(*internal::LayoutOf(fieldtype::kTime6), hhmmss);
}

}  // namespace mask
