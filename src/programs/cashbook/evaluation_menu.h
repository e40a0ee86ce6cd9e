// The evaluation menu of the cash book (F9 in the list): quick evaluations
// and the printed reports. Called between PushScreen and PopScreen; the
// list sets its key number again afterwards.
#pragma once

namespace programs::cashbook {

void RunEvaluationMenu();

// The item chosen last (the menu starts on it), back to 1.
void ResetEvaluationMenu();

}  // namespace programs::cashbook
