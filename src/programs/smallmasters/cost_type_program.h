// The cost-type program QDMODKA: the list of the cost types with the sums
// of the last evaluation, the evaluation and its print through the trial
// balance of the cash book, the totals, the choice of net or gross, the
// entry screen (cost_type_entry.cpp), the start-up and the shut-down.
#pragma once

#include <array>
#include <string>

#include "shared/entryform/entry_form.h"
#include "shared/records/shared_records.h"

namespace programs::smallmasters {

// The main routine; returns the exit code (always 0).
int RunCostTypeProgram();

// Everything the program keeps between runs back to the start, for tests.
void ResetCostTypeProgram();

// What the program keeps while it runs: net or gross amounts for the
// evaluation with the list heading, whether an evaluation is shown, the
// output of printed lists, the record buffer of the list and the entry
// screen, and the entry screen's message field.
struct CostTypeState {
  std::string listOutputName = "LPT1";
  bool net = true;
  std::array<char, 10> heading{};  // "«Netto»   " or "«Brutto»  "
  bool evaluationShown = false;
  records::CostTypeRecord record;
  std::array<char, 40> message{};
};
CostTypeState& CostTypes();

// The entry screen of one cost type.
const entryform::EntryForm& CostTypeForm();

}  // namespace programs::smallmasters
