// F5 in the list: every address on one line, in the list's current order,
// to the printer or a file ("Kundenbestand", "Lieferantenbestand").
#pragma once

#include <cstdint>

namespace programs::addresses {

// The result of opening the output (0 printed or stopped, 1 Esc at the
// prompt, 2 printer not ready, 3 output not created).
std::int16_t PrintAddressList();

}  // namespace programs::addresses
