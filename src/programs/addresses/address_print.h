// F5 in the list: every address on one line, in the list's current order,
// to the printer or a file ("Kundenbestand", "Lieferantenbestand").
#pragma once

namespace programs::addresses {

// The output is asked for first; nothing is printed when it cannot be
// opened.
void PrintAddressList();

}  // namespace programs::addresses
