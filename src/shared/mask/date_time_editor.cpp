// Dates and times are edited part by part (day, month, year; hours,
// minutes, seconds), each part as a small number field of its own.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/dos/clock.h"
#include "shared/mask/field_cells.h"
#include "shared/mask/field_editors.h"
#include "shared/mask/field_format.h"
#include "shared/mask/fields.h"
#include "shared/mask/keys.h"
#include "shared/mask/screen.h"

namespace mask {
namespace {

constexpr std::int16_t kInvalidTone = 440;

struct Part {
  int offset, length;
};

// The parts of a date or time field that lie inside its cells.
std::vector<Part> PartsOf(const format::FieldDef& f) {
  const int lastLength = f.type == fieldtype::kDate8 ? 4 : 2;
  const int count = f.type == fieldtype::kTime4 ? 2 : 3;
  std::vector<Part> parts;
  for (int i = 0; i < count; ++i) {
    const int offset = 3 * i;
    const int length = std::min(i == 2 ? lastLength : 2, f.length - offset);
    if (length > 0) parts.push_back({offset, length});
  }
  return parts;
}

// The whole number in `length` cells from `offset` of the field; 0 when
// they do not read as one.
int PartValue(const format::FieldDef& f, int offset, int length) {
  std::string text;
  for (int i = 0; i < length; ++i) text += static_cast<char>(internal::CellChar(f.row, f.column + offset + i));
  std::int64_t value = 0;
  return internal::ParseWholeNumber(text, value) ? static_cast<int>(value) : 0;
}

bool IsLeapYear(int year) { return year % 400 == 0 || (year % 4 == 0 && year % 100 != 0); }

int DaysInMonth(int month, int year) {
  constexpr std::array<int, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month == 2 && IsLeapYear(year)) return 29;
  return kDays[static_cast<std::size_t>(month - 1)];
}

// A year of two digits in an eight-digit date (typed 010125, the part
// right-aligned as every number part) takes the century of today:
// 01.01.2025.
void CompleteCentury(const format::FieldDef& f) {
  if (f.type != fieldtype::kDate8 || f.length < 10) return;
  const int row = f.row, year = f.column + 6;
  std::string digits;
  for (int col = year; col < year + 4; ++col) {
    const std::uint8_t ch = internal::CellChar(row, col);
    if (ch == ' ') continue;
    if (ch < '0' || ch > '9') return;
    digits += static_cast<char>(ch);
  }
  if (digits.size() != 2) return;
  const int century = platform::dos::CurrentDateTime().year / 100 % 100;
  const std::string full = std::to_string(century / 10) + std::to_string(century % 10) + digits;
  for (int i = 0; i < 4; ++i) internal::SetCellChar(row, year + i, static_cast<std::uint8_t>(full[static_cast<std::size_t>(i)]));
}

// Where the cursor goes for a key that moves between parts; false when the
// key does not move.
bool MovePart(KeyCode key, int count, int lastColumn, std::size_t& part, int& column, int first) {
  const auto partStart = [first](std::size_t p) { return first + 3 * static_cast<int>(p); };
  const std::size_t lastPart = static_cast<std::size_t>(count - 1);
  if (key == key::kHome) {
    part = 0;
    column = first;
  } else if (key == key::kEnd) {
    part = lastPart;
    column = lastColumn;
  } else if ((key == key::kRight || key == key::kTab) && part < lastPart) {
    column = key == key::kTab || part == 0 ? partStart(part + 1) : column + 2;
    ++part;
  } else if ((key == key::kBackspace || key == key::kLeft) && part > 0) {
    --part;
    column -= 2;
  } else if (key == key::kShiftTab && part > 0) {
    --part;
    column = partStart(part);
  } else {
    return false;
  }
  return true;
}

bool StaysInField(KeyCode key) {
  switch (key) {
    case key::kBackspace: case key::kTab: case key::kShiftTab: case key::kHome:
    case key::kLeft: case key::kRight: case key::kEnd:
      return true;
    default:
      return false;
  }
}

KeyCode EditParts(const format::FieldDef& field, bool (*check)(const format::FieldDef&)) {
  const std::vector<Part> parts = PartsOf(field);
  if (parts.empty()) return key::kDown;
  std::size_t part = 0;
  GotoRowCol(field.row, field.column);
  for (;;) {
    format::FieldDef partDef = field;
    partDef.column = static_cast<std::int16_t>(field.column + parts[part].offset);
    partDef.length = static_cast<std::int16_t>(parts[part].length);
    const KeyCode key = EditNumberField(partDef);
    std::int16_t row = 0, column = 0;
    GetRowCol(row, column);
    int target = column;
    if (MovePart(key, static_cast<int>(parts.size()), field.column + field.length - 1, part, target, field.column))
      GotoRowCol(field.row, static_cast<std::int16_t>(target));
    if (key == key::kEsc) return key;
    if (StaysInField(key)) continue;
    CompleteCentury(field);
    if (check(field)) return key;
    if (TestFlags(field.flags, format::kFlagBeepOnRefused)) Beep(kInvalidTone);
  }
}

}  // namespace

bool CheckTime(const format::FieldDef& field) {
  const int hours = PartValue(field, 0, 2), minutes = PartValue(field, 3, 2);
  const int seconds = field.type == fieldtype::kTime6 ? PartValue(field, 6, 2) : 0;
  if (hours == 24) return minutes == 0 && seconds == 0;
  return hours >= 0 && hours <= 23 && minutes >= 0 && minutes <= 59 && seconds >= 0 && seconds <= 59;
}

bool CheckDate(const format::FieldDef& field) {
  const int day = PartValue(field, 0, 2), month = PartValue(field, 3, 2);
  const int year = PartValue(field, 6, field.type == fieldtype::kDate8 ? 4 : 2);
  if (month == 0) return day == 0 && year == 0;
  // An eight-digit date has its year in four digits.
  if (field.type == fieldtype::kDate8 && year < 1000) return false;
  if (month < 1 || month > 12) return false;
  return day >= 1 && day <= DaysInMonth(month, year);
}

KeyCode EditDateField(const format::FieldDef& field) { return EditParts(field, CheckDate); }
KeyCode EditTimeField(const format::FieldDef& field) { return EditParts(field, CheckTime); }

}  // namespace mask
