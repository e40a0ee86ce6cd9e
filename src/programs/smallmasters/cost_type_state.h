// What the cost-type program keeps while it runs: net or gross amounts for
// the evaluation with the list heading, whether an evaluation is shown, the
// output of printed lists, the copy flag and the list's record buffer.
#pragma once

#include <array>
#include <string>

#include "shared/records/shared_records.h"

namespace programs::smallmasters {

struct CostTypeState {
  std::string listOutputName = "LPT1";
  bool net = true;
  std::array<char, 10> heading{};  // "«Netto»   " or "«Brutto»  "
  bool evaluationShown = false;
  records::CostTypeRecord record;   // the list's and the entry screen's buffer
  std::array<char, 40> message{};  // the entry screen's message field
};

CostTypeState& CostTypes();
void ResetCostTypeState();
void SetCostTypesNet(bool net);

}  // namespace programs::smallmasters
