// The evaluation menu of the cash book (F9 in the list): quick evaluations
// and the printed reports. Called between PushScreen and PopScreen; the
// list's key is set again after every item that changes it.
#pragma once

#include <cstdint>

namespace programs::cashbook {

void RunEvaluationMenu();

// The item chosen last (the menu starts on it), back to 1.
void ResetEvaluationMenu();

}  // namespace programs::cashbook
