// The customer program QDMODKU and the supplier program QDMODLI: start-up
// with the return to the address a letter was written to, the list loop
// with its keys, and the shut-down.
#pragma once

#include "programs/addresses/address_kind.h"

namespace programs::addresses {

// The main routine of the program `kind`; returns the exit code.
int RunAddressProgram(const AddressKind& kind);
inline int RunCustomerProgram() { return RunAddressProgram(kCustomerProgram); }
inline int RunSupplierProgram() { return RunAddressProgram(kSupplierProgram); }

// Closes the address and cash-book files, stops the clock and clears the
// screen.
void ShutDownAddresses();

// Everything the program keeps between runs back to the start, for tests.
void ResetAddressProgram();

}  // namespace programs::addresses
