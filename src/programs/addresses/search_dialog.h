// The search dialog (mask 16, Alt-S or a typed letter in the list) and the
// choice of the list order (mask 10, F7). Both change the list order for
// the rest of the run; neither writes it to QD.PRM.
#pragma once

namespace programs::addresses {

// True when a search was made: the address file then stands on the record
// found (or on the first record of the chosen order, after a beep, when
// nothing was found). False on Esc.
bool ShowAddressSearch();

// True when an order was chosen, which is then the file's key.
bool ChooseAddressSortOrder();

}  // namespace programs::addresses
