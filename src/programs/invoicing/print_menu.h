// F5 in the invoice entry screen: the menu of the six documents of the
// invoice; Enter prints the chosen one, F2 opens its form in the editor
// window. The chosen item stays chosen for the rest of the run.
#pragma once

#include <cstdint>

namespace programs::invoicing {

void RunPrintMenu(std::int32_t invoiceNumber);

// The menu's item back to "Rechnung", for tests.
void ResetPrintMenu();

}  // namespace programs::invoicing
