#include "programs/smallmasters/closing_text_program.h"

#include <cstdint>
#include <span>

#include "programs/smallmasters/closing_text_entry.h"
#include "programs/smallmasters/closing_text_print.h"
#include "programs/smallmasters/closing_text_state.h"
#include "shared/mask/mask.h"
#include "shared/params/parameter_numbers.h"
#include "shared/program/list_program.h"
#include "shared/records/closing_text_file.h"
#include "shared/tools/text.h"

namespace programs::smallmasters {

using records::ClosingTextRecord;

namespace {

struct ClosingTextListRow {
  std::int32_t position;  // 0 = empty row
  char kind[2];
  std::int32_t number;
  char text[80];
  char active[2];
};

void FillRow(ClosingTextListRow& row) {
  const ClosingTextRecord& rec = ClosingTexts().record;
  tools::CopyPadded(row.kind, rec.Area(ClosingTextRecord::kKind));
  row.number = rec.Get(ClosingTextRecord::kNumber);
  tools::CopyPadded(row.text, rec.Area(ClosingTextRecord::kText));
  tools::CopyPadded(row.active, rec.Area(ClosingTextRecord::kActive));
}

void BindRow(ClosingTextListRow& row, std::int16_t first) {
  mask::BindField(first, std::span<char>(row.kind));
  mask::BindField(static_cast<std::int16_t>(first + 1), row.number);
  mask::BindField(static_cast<std::int16_t>(first + 2), std::span<char>(row.text));
  mask::BindField(static_cast<std::int16_t>(first + 3), std::span<char>(row.active));
}

// The unit shows its own message when QDAT.000 does not open.
constexpr program::ProgramFile kFiles[] = {
    {records::OpenClosingTextFile, records::CloseClosingTextFile, ""},
};

constexpr program::ProgramDescription kProgram{.maskFile = "QDMODAT.MSK",
                                               .parameterBase = params::kSmallMasterParameterBase,
                                               .files = kFiles,
                                               .maskFileTexts = &program::kMaskFileTextsMixedCase};

listwindow::ProgramList<ClosingTextListRow>& ClosingTextList() {
  static listwindow::ProgramList<ClosingTextListRow> list(
      {.unit = records::ClosingTextUnit,
       .record = []() -> std::span<std::uint8_t> { return ClosingTexts().record.bytes; },
       .fill = FillRow});
  return list;
}

program::ListProgram<ClosingTextListRow>& Program() {
  static program::ListProgram<ClosingTextListRow> program({
      .program = &kProgram,
      .list = ClosingTextList,
      .layout = {.fieldsPerRow = 4, .bindRow = BindRow},
      .form = &ClosingTextForm(),
      .makesRecords = true,
      .print = PrintClosingTextList,
      .listOutputName = []() -> std::string& { return ClosingTexts().listOutputName; },
      .prepare = [] { ClosingTexts().record.Clear(); },
  });
  return program;
}

}  // namespace

void ResetClosingTextProgram() {
  ResetClosingTextState();
  Program().Reset();
}

int RunClosingTextProgram() { return Program().Run(); }

}  // namespace programs::smallmasters
