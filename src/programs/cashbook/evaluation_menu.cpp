#include "programs/cashbook/evaluation_menu.h"

#include "programs/cashbook/notice.h"

namespace programs::cashbook {

// Until the evaluations are built, the menu says so and waits for a key.
void RunEvaluationMenu() {
  ShowNotice(" Auswertungen sind noch nicht verf\x81gbar - bitte eine Taste dr\x81" "cken ");
}

void ResetEvaluationMenu() {}

}  // namespace programs::cashbook
