// An entry mask over the whole screen with the fields a test asks for,
// shown on the headless console.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/console/console.h"
#include "shared/mask/field_editors.h"
#include "shared/mask/field_loop.h"
#include "shared/mask/fields.h"
#include "shared/mask/mask_fixture.h"

namespace fieldstest {

namespace fmt = mask::format;
namespace headless = platform::console::headless;
using platform::real48::Real48;

inline constexpr std::int16_t kInput = fmt::kFlagInput;
inline constexpr std::int16_t kBeep = fmt::kFlagBeepOnRefused;
inline constexpr std::int16_t kStay = fmt::kFlagStayAtEnds;
inline constexpr std::int16_t kEndAfter = fmt::kFlagEndAfter;

// Field n on row n + 1 (so fields never share a row), column 10.
inline fmt::FieldDef Def(std::int16_t number, std::int16_t type, std::int16_t length, std::int16_t decimals = 0,
                         std::int16_t flags = kInput) {
  fmt::FieldDef f = masktest::Field(number, static_cast<std::int16_t>(number + 1), 10, length, flags);
  f.type = type;
  f.decimals = decimals;
  return f;
}

class FieldsTest : public masktest::MaskTest {
 protected:
  // Opens a file with one entry mask (number 1) holding the fields and
  // shows it.
  void ShowFields(const std::vector<fmt::FieldDef>& fields) {
    maskc::MaskModel m = masktest::Window(1, 0, 0, 24, 79, ' ', 0x07);
    m.kind = fmt::kEntryMask;
    m.fields = fields;
    maskc::MaskFileModel model;
    model.masks.push_back(m);
    ASSERT_EQ(Open(model), mask::kMaskFileOpened);
    mask::ShowMask(1);
    ASSERT_EQ(mask::GetFieldCount(), static_cast<std::int16_t>(fields.size()));
  }

  static const fmt::FieldDef& DefOf(std::int16_t n) { return mask::FieldAt(n)->def; }
  // The characters of field n's cells.
  static std::string Cells(std::int16_t n) {
    const fmt::FieldDef& d = DefOf(n);
    return mask::ReadScreenText(d.row, d.column, d.length);
  }
  static void SetCells(std::int16_t n, const std::string& text) {
    const fmt::FieldDef& d = DefOf(n);
    mask::WriteText(d.row, d.column, 0, text);
  }
  // The cursor column relative to field n's first cell.
  static int CursorOffset(std::int16_t n) {
    std::int16_t row = 0, column = 0;
    mask::GetRowCol(row, column);
    return column - DefOf(n).column;
  }
  static std::size_t BeepCount() { return headless::Tones().size(); }
};

}  // namespace fieldstest
