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
  bool copyNext = false;
  records::CostTypeRecord record;  // the list's record buffer
};

CostTypeState& CostTypes();
void ResetCostTypeState();
void SetCostTypesNet(bool net);

}  // namespace programs::smallmasters
