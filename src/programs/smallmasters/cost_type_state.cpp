#include "programs/smallmasters/cost_type_state.h"

#include <algorithm>
#include <string_view>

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
  s.heading.fill(' ');
  std::copy_n(text.begin(), std::min(text.size(), s.heading.size()), s.heading.begin());
}

}  // namespace programs::smallmasters
