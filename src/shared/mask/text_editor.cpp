// The text editor under every field editor: cursor keys, deleting, insert
// and overwrite, and the rules for what may be typed where.
#include <optional>

#include "shared/mask/field_binding.h"
#include "shared/mask/field_cells.h"
#include "shared/mask/field_editors.h"
#include "shared/mask/fields.h"
#include "shared/mask/keys.h"
#include "shared/mask/mask_state.h"
#include "shared/mask/screen.h"
#include "shared/mask/settings.h"

namespace mask {
namespace {

using internal::CellChar;
using Step = std::optional<KeyCode>;  // a key ends the editor; nullopt goes on

struct TextEditor {
  const format::FieldDef& f;
  int row, first, last;  // the cells first .. last of the row
  bool part;             // one part of a date or time
  const AllowedChars* filter;
  int c;                 // cursor column

  bool Flag(std::int16_t bit) const { return TestFlags(f.flags, bit); }
  bool FilterOn() const { return filter != nullptr && filter->on; }
  bool FilterHolds(std::uint8_t ch) const { return FilterOn() && Contains(filter->chars, ch); }

  void BeepOnError() const {
    if (Flag(format::kFlagBeepOnRefused)) Beep(0);
  }

  bool AnyBefore(std::uint8_t wanted, bool anyNonBlank) const {
    for (int col = first; col < c; ++col) {
      const std::uint8_t ch = CellChar(row, col);
      if (anyNonBlank ? ch != ' ' : ch == wanted) return true;
    }
    return false;
  }

  Step ExtendedKey(KeyCode key);
  Step OrdinaryKey(std::uint8_t byte);
  bool Accepts(std::uint8_t& ch) const;
  bool AcceptsInNumber(std::uint8_t ch) const;
  Step Type(std::uint8_t ch);
};

std::uint8_t NextByte() { return PendingKeys().empty() ? ReadRawKey() : TakePendingKey(); }

// The key of an extended key's second byte: written already mapped in
// PendingKeys, a scan code from the keyboard.
KeyCode ExtendedCode() { return PendingKeys().empty() ? MapExtendedKey(ReadRawKey()) : TakePendingKey(); }

Step TextEditor::ExtendedKey(KeyCode key) {
  switch (key) {
    case key::kHome:
      if (part) return key;
      c = first;
      return {};
    case key::kEnd:
      if (part) return key;
      c = internal::FindTextEnd(row, first, last, c);
      return {};
    case key::kDel:
      if (!FilterOn() || FilterHolds(' ')) internal::DeleteCharInRow(row, c, last);
      return {};
    case key::kIns:
      InsertMode() = !InsertMode();
      return {};
    case key::kLeft:
      if (part && c == first) return key;
      if (c > first) --c;
      return {};
    case key::kRight:
      if (part && c == last) return key;
      if (c < last) ++c;
      return {};
    case key::kShiftTab:
      if (c - 10 > first) {
        c -= 10;
      } else if (part) {
        return key;
      } else if (Flag(format::kFlagStayAtEnds)) {
        c = first;
      } else {
        return key::kUp;
      }
      return {};
    default:
      return key;
  }
}

Step TextEditor::OrdinaryKey(std::uint8_t byte) {
  switch (byte) {
    case key::kTab:
      if (c + 10 <= last) {
        c += 10;
      } else if (part) {
        return byte;
      } else if (Flag(format::kFlagStayAtEnds)) {
        c = last;
      } else {
        return key::kDown;
      }
      return {};
    case key::kBackspace:
      if (c > first) {
        internal::DeleteCharInRow(row, c - 1, last);
        --c;
      } else if (part) {
        return byte;
      }
      return {};
    case key::kEnter:
    case key::kEsc:
    case key::kCtrlEnter:
      return byte;
    case key::kCtrlBackspace:
      c = first;
      internal::BlankToEnd(row, first, last);
      return {};
    case 1:  // Ctrl-A: blank up to the cursor
      internal::BlankToStart(row, c, first);
      return {};
    case 5:  // Ctrl-E: blank from the cursor on
      internal::BlankToEnd(row, c, last);
      return {};
    default:
      return Type(byte);
  }
}

// Signs, points and digits in number, date and time fields.
bool TextEditor::AcceptsInNumber(std::uint8_t ch) const {
  const bool real = internal::IsRealType(f.type);
  const bool fixedPoint = internal::FixedPointEntryOn();
  const int pointColumn = last - f.decimals;
  if (ch == '+' || ch == '-') return !internal::IsDateTimeType(f.type) && !AnyBefore(0, true);
  if (ch == ',' || ch == '.') return real && !fixedPoint && !AnyBefore('.', false) && c <= pointColumn;
  if (ch >= '0' && ch <= '9') return !(real && !fixedPoint && c >= pointColumn) || AnyBefore('.', false);
  if (ch == ' ') return true;
  return FilterHolds(ch);
}

// Whether ch may be typed at the cursor; turns it into the field's case.
bool TextEditor::Accepts(std::uint8_t& ch) const {
  // A control byte that is no exit key and no editing key is never text.
  if (ch < 0x20) return false;
  if (f.type == fieldtype::kUpperText) ch = UpCaseChar(ch);
  if (f.type == fieldtype::kLowerText) ch = LowCaseChar(ch);
  if (internal::IsNumberType(f.type) || internal::IsDateTimeType(f.type)) {
    if (!AcceptsInNumber(ch)) return false;
    if (ch == ',') ch = '.';
  }
  return !FilterOn() || Contains(filter->chars, ch);
}

Step TextEditor::Type(std::uint8_t ch) {
  if (!Accepts(ch)) {
    BeepOnError();
    return {};
  }
  if (InsertMode()) internal::InsertCharInRow(row, c, last);
  // The four-digit year of a date is typed afresh from its first cell, so
  // that two digits typed there do not run into the old year's last two.
  else if (part && f.type == fieldtype::kDate8 && f.length == 4 && c == first)
    internal::BlankToEnd(row, first + 1, last);
  internal::SetCellChar(row, c, ch);
  if (c < last) {
    ++c;
    return {};
  }
  if (part) return key::kRight;
  if (Flag(format::kFlagStayAtEnds)) return {};
  return key::kDown;
}

}  // namespace

KeyCode EditTextField(const format::FieldDef& field) {
  if (field.length <= 0) return key::kDown;  // nothing to edit
  const bool part = internal::IsDateTimeType(field.type);
  const int first = field.column, last = field.column + field.length - 1;
  int c = first;
  if (part) {
    std::int16_t row = 0, column = 0;
    GetRowCol(row, column);
    c = column < first ? first : column > last ? last : column;
  }
  TextEditor editor{field, field.row, first, last, part, AllowedCharsAt(field.number), c};
  for (;;) {
    if (InsertMode()) {
      SetInsertCursor();
    } else {
      SetNormalCursor();
    }
    GotoRowCol(field.row, static_cast<std::int16_t>(editor.c));
    const std::uint8_t byte = NextByte();
    if (Contains(ExitKeys(), byte)) return byte;
    const Step step = byte == 0 ? editor.ExtendedKey(ExtendedCode()) : editor.OrdinaryKey(byte);
    if (step) return *step;
  }
}

}  // namespace mask
