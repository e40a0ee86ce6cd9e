/*
 * Keeps the one cost-type state in a function-local static. SetCostTypesNet writes flag and
 * heading together, and the reset calls it because a fresh state has an empty heading.
 */
#include "programs/smallmasters/cost_type_state.h"

#include <string_view>

#include "shared/tools/text.h"

namespace programs::smallmasters {

CostTypeState& CostTypes() {
  static CostTypeState state;
  return state;
}

void ResetCostTypeState() {
  CostTypes() = CostTypeState{};
  CostTypes().record.Clear();
  SetCostTypesNet(true);
}

void SetCostTypesNet(bool net) {
  CostTypeState& s = CostTypes();
  s.net = net;
  // CP437: AEh and AFh are the guillemets.
  const std::string_view text = net ? "\xAENetto\xAF   " : "\xAE" "Brutto\xAF  ";
  tools::CopyPadded(s.heading, text);
}

}  // namespace programs::smallmasters
