/*
 * Connects the parameter file to the list window and the window's rows to the mask fields. The
 * window fetches records through ListedParameters, which skips those that are not listed, and
 * FillRow copies the editor's current record into a row. All of it works on the one
 * ParameterEditor object behind Editor().
 */
#include "programs/paramedit/parameter_list.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "shared/mask/fields.h"
#include "shared/mask/screen.h"
#include "shared/tools/text.h"

namespace programs::paramedit {
namespace {

constexpr std::int16_t kListMask = 1;
constexpr std::int16_t kFirstCursorField = 46;
constexpr std::int16_t kFieldsPerLine = 4;

void FillRow(std::span<std::byte> bytes) {
  // The bytes must be exactly one element of the editor's rows array, which the constructor hands
  // to the window as raw bytes with this row size.
  auto& row = *reinterpret_cast<ParameterListRow*>(bytes.data());
  const ParameterRecord& rec = Editor().current;
  row.Number = rec.Number;
  row.ValueType = rec.ValueType;
  const TypeNameText name = ParameterTypeNameText(rec.ValueType);
  std::copy(name.begin(), name.end(), row.TypeName);
  std::copy(rec.Description.begin(), rec.Description.end(), row.Description);
  std::copy(rec.Value.begin(), rec.Value.end(), row.Value);
}

void ClearRow(std::span<std::byte> bytes) { reinterpret_cast<ParameterListRow*>(bytes.data())->ValueType = 0; }

std::unique_ptr<ParameterEditor>& Instance() {
  // Built on first use. The constructor runs inside this initialisation, so nothing it calls may
  // go through Editor().
  static std::unique_ptr<ParameterEditor> editor = std::make_unique<ParameterEditor>();
  return editor;
}

}  // namespace

TypeNameText ParameterTypeNameText(std::int16_t type) {
  TypeNameText text;
  tools::CopyPadded(text, params::ParameterTypeName(type));
  return text;
}

bool ListedParameters::Get(std::int16_t op, std::span<std::uint8_t>) {
  // First and last only position; skipping goes on with next or previous, because repeating first
  // would read the same unlisted record for ever. Any other operation repeats itself.
  const std::int16_t onward = op == kPrmFirst ? kPrmNext : op == kPrmLast ? kPrmPrevious : op;
  bool found = file_.Step(op, current_);
  while (found && !IsListed(current_)) found = file_.Step(onward, current_);
  return found;
}

// Reads by number without the listed test that Get applies.
bool ListedParameters::GetAt(std::int32_t position, std::span<std::uint8_t>) {
  return file_.GetByNumber(position, current_);
}

ParameterEditor::ParameterEditor()
    : window(std::as_writable_bytes(std::span(rows)), sizeof(ParameterListRow), records, {},
             listwindow::kAscending, listwindow::RowSource{FillRow, ClearRow, {}}) {
  window.SetFieldPlan({1, kFieldsPerLine, kFirstCursorField});
  window.ClearList();
}

ParameterEditor& Editor() { return *Instance(); }

// References taken from Editor() and field bindings to the old rows are invalid afterwards, so
// BindParameterList must run again before the mask is used.
void ResetParameterEditor() { Instance() = std::make_unique<ParameterEditor>(); }

void BindParameterList() {
  mask::ShowMask(kListMask);
  ParameterEditor& e = Editor();
  for (int k = 1; k <= kListLines; ++k) {
    ParameterListRow& row = e.rows[static_cast<std::size_t>(k - 1)];
    const auto first = static_cast<std::int16_t>(kFieldsPerLine * k - 2);
    mask::BindField(first, row.Number);
    mask::BindField(static_cast<std::int16_t>(first + 1), std::span<char>(row.TypeName));
    mask::BindField(static_cast<std::int16_t>(first + 2), std::span<char>(row.Description));
    mask::BindField(static_cast<std::int16_t>(first + 3), std::span<char>(row.Value));
  }
}

// Builds the row from the editor's current record, so the caller sets that first, as EditParameter
// does after a store.
void FillParameterListRow(int k) { Editor().window.FillListRow(k); }

}  // namespace programs::paramedit
