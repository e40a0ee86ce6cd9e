// Binding fields to program variables, refused when the variable's kind or
// size does not fit the field.
#include "shared/mask/field_binding.h"

#include <algorithm>
#include <array>

#include "shared/mask/fields.h"
#include "shared/mask/mask_file.h"

namespace mask {
namespace internal {
namespace {

// Entry i is the shown column of stored character i: the stored "251231" has its year at columns 6
// and 7, its month at 3 and 4 and its day at 0 and 1, which gives "31.12.25".
constexpr DateTimeLayout kDate6 = {6, 8, '.', {6, 7, 3, 4, 0, 1}};
constexpr DateTimeLayout kDate8 = {8, 10, '.', {6, 7, 8, 9, 3, 4, 0, 1}};
constexpr DateTimeLayout kTime4 = {4, 5, ':', {0, 1, 3, 4}};
constexpr DateTimeLayout kTime6 = {6, 8, ':', {0, 1, 3, 4, 6, 7}};

// Room a character binding needs for a field.
std::size_t CharsNeeded(const format::FieldDef& def) {
  // Dates and times are measured by what they store, not by what they show: a kDate8 field covers
  // 10 cells but needs storage for only 8 characters.
  if (const DateTimeLayout* layout = LayoutOf(def.type)) return static_cast<std::size_t>(layout->storedLength);
  // A negative length counts as 0, since the cast to an unsigned size would otherwise turn it into
  // a huge requirement.
  return static_cast<std::size_t>(std::max<std::int16_t>(def.length, 0));
}

}  // namespace

bool IsTextType(std::int16_t type) {
  return type == fieldtype::kText || type == fieldtype::kUpperText || type == fieldtype::kLowerText;
}
bool IsRealType(std::int16_t type) { return type == fieldtype::kReal || type == fieldtype::kReal2; }
bool IsNumberType(std::int16_t type) {
  return type == fieldtype::kInt16 || type == fieldtype::kInt32 || IsRealType(type);
}
bool IsDateTimeType(std::int16_t type) { return LayoutOf(type) != nullptr; }

// The result points to constants that live as long as the program, so it may be kept. A new date
// or time type needs its case here, because IsDateTimeType, BindingFits and the display code all
// go by this answer.
const DateTimeLayout* LayoutOf(std::int16_t type) {
  switch (type) {
    case fieldtype::kDate6: return &kDate6;
    case fieldtype::kDate8: return &kDate8;
    case fieldtype::kTime4: return &kTime4;
    case fieldtype::kTime6: return &kTime6;
    default: return nullptr;
  }
}

// The text starts out full of separators, and the stored characters then overwrite their own
// columns. A stored text that is too short leaves blanks: with kTime4, "1230" gives "12:30" and
// "12" gives "12:" followed by two blanks.
std::string ShowDateTime(const DateTimeLayout& layout, std::string_view stored) {
  std::string shown(static_cast<std::size_t>(layout.shownLength), layout.separator);
  for (int i = 0; i < layout.storedLength; ++i) {
    const auto at = static_cast<std::size_t>(i);
    shown[static_cast<std::size_t>(layout.columns[i])] = at < stored.size() ? stored[at] : ' ';
  }
  return shown;
}

bool BindingFits(const MaskField& field) {
  const std::int16_t type = field.def.type;
  if (type == fieldtype::kInt16) return std::holds_alternative<std::int16_t*>(field.binding);
  if (type == fieldtype::kInt32) return std::holds_alternative<std::int32_t*>(field.binding);
  if (IsRealType(type)) return std::holds_alternative<platform::real48::Real48*>(field.binding);
  // Number types have been answered above, so a type that is neither text nor date or time is
  // unknown and takes no variable at all.
  if (!IsTextType(type) && !IsDateTimeType(type)) return false;
  // A string fits whatever its size, because BoundChars pads it when shown and StoreChars replaces
  // it when read. Fixed storage cannot grow, so its size is checked below.
  if (std::holds_alternative<std::string*>(field.binding)) return true;
  const auto* storage = std::get_if<std::span<std::uint8_t>>(&field.binding);
  return storage != nullptr && storage->size() >= CharsNeeded(field.def);
}

// The result has exactly n characters. Longer contents are cut, and a binding that holds no
// characters gives n blanks.
std::string BoundChars(const FieldBinding& binding, std::size_t n) {
  std::string chars(n, ' ');
  if (const auto* storage = std::get_if<std::span<std::uint8_t>>(&binding)) {
    std::copy_n(storage->begin(), std::min(n, storage->size()), chars.begin());
  } else if (const auto* s = std::get_if<std::string*>(&binding)) {
    std::copy_n((*s)->begin(), std::min(n, (*s)->size()), chars.begin());
  }
  return chars;
}

void StoreChars(const FieldBinding& binding, std::string_view text) {
  if (const auto* storage = std::get_if<std::span<std::uint8_t>>(&binding)) {
    // Storage longer than the text keeps its old bytes behind the copied part; nothing is padded
    // here.
    std::copy_n(text.begin(), std::min(text.size(), storage->size()), storage->begin());
  } else if (const auto* s = std::get_if<std::string*>(&binding)) {
    (*s)->assign(text);
  }
}

void ForEachField(std::int16_t n, const std::function<void(MaskField&)>& fn) {
  // Fields count from 1, which leaves 0 free to mean all of them. fn receives the table's own
  // entry, so what it changes there stays changed.
  if (n != 0) {
    if (MaskField* field = FieldAt(n)) fn(*field);
    return;
  }
  for (int i = 1; i <= GetFieldCount(); ++i)
    if (MaskField* field = FieldAt(i)) fn(*field);
}

}  // namespace internal

namespace {

// Binds when the number is in range and the variable fits the field's type;
// bit 6 of the flags tells whether the binding is a string.
bool Bind(std::int16_t number, FieldBinding binding, bool isString) {
  MaskField* field = FieldAt(number);
  if (field == nullptr) return false;
  // The check runs on a copy with the new variable put in, as BindingFits weighs binding, type and
  // length together. A refused variable thus leaves the field's earlier binding and flags as they
  // were.
  MaskField candidate = *field;
  candidate.binding = binding;
  if (!internal::BindingFits(candidate)) return false;
  field->binding = binding;
  if (isString) {
    field->def.flags = static_cast<std::int16_t>(field->def.flags | format::kFlagStringBinding);
  } else {
    // Clearing matters when a field that was bound to a string is bound again to another kind of
    // variable; the old flag would otherwise remain.
    field->def.flags = static_cast<std::int16_t>(field->def.flags & ~format::kFlagStringBinding);
  }
  return true;
}

}  // namespace

// The field keeps a pointer to the variable, not a copy, so the variable must outlive the binding.
// This holds for the spans and the string below as well.
bool BindField(std::int16_t field, std::int16_t& variable) { return Bind(field, &variable, false); }
bool BindField(std::int16_t field, std::int32_t& variable) { return Bind(field, &variable, false); }
bool BindField(std::int16_t field, platform::real48::Real48& variable) { return Bind(field, &variable, false); }
bool BindField(std::int16_t field, std::span<std::uint8_t> storage) { return Bind(field, storage, false); }
// The bytes are the caller's own characters seen as unsigned, so reading the field back writes
// straight into that storage.
bool BindField(std::int16_t field, std::span<char> storage) {
  return Bind(field, std::span<std::uint8_t>(reinterpret_cast<std::uint8_t*>(storage.data()), storage.size()), false);
}
bool BindStringField(std::int16_t field, std::string& variable) { return Bind(field, &variable, true); }

}  // namespace mask
