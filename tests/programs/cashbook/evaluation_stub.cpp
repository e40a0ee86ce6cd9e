// The tests of the list, the entry screen and the range delete run without
// the evaluations: F9 only has to reach this.
#include "programs/cashbook/evaluation_menu.h"

namespace programs::cashbook {

void RunEvaluationMenu() {}

}  // namespace programs::cashbook
